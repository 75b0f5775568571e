/*
 * Binds an optional shared library by absolute path on the first announce and hands each text,
 * converted to code page 1250, to its HookMessage function. The handle and the function pointer
 * always travel together: moves hand both over and null the source, and close clears both, so a
 * moved-from object never calls dlclose.
 */
#include "platform/system/announcer.h"

#include "platform/system/codepage.h"

#include <QDir>
#include <dlfcn.h>
#include <utility>

namespace platform::system {

Announcer::Announcer(QString libraryPath)
    : m_path(std::move(libraryPath))
{
}

Announcer::~Announcer()
{
    close();
}

Announcer::Announcer(Announcer &&other) noexcept
    : m_path(std::move(other.m_path))
    , m_handle(std::exchange(other.m_handle, nullptr))
    , m_hook(std::exchange(other.m_hook, nullptr))
{
}

Announcer &Announcer::operator=(Announcer &&other) noexcept
{
    if (this != &other) {
        close();
        m_path = std::move(other.m_path);
        m_handle = std::exchange(other.m_handle, nullptr);
        m_hook = std::exchange(other.m_hook, nullptr);
    }
    return *this;
}

void Announcer::close()
{
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
    m_hook = nullptr;
}

void Announcer::load()
{
    // A relative path would let dlopen search the library path: refuse it.
    if (m_path.isEmpty() || !QDir::isAbsolutePath(m_path))
        return;
    m_handle = dlopen(QFile::encodeName(m_path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        return;
    // A library without the function keeps its handle, so later announce calls skip load and drop
    // every text.
    m_hook = reinterpret_cast<Hook>(dlsym(m_handle, "HookMessage"));
}

void Announcer::announce(const QString &text)
{
    if (!m_handle)
        load();
    if (!m_hook)
        return;
    const QByteArray bytes = encodeCp1250(text);
    m_hook(bytes.constData());
}

}
