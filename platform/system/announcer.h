// The optional announcement library: a shared object in the application
// folder whose C function HookMessage takes a text in code page 1250 (a
// screen reader's bridge, for instance). A missing library or function
// changes nothing; every text is then simply dropped.
#pragma once

#include <QString>

namespace platform::system {

class Announcer {
public:
    // libraryPath must be absolute: the library is never searched for.
    explicit Announcer(QString libraryPath);
    ~Announcer();
    Announcer(const Announcer &) = delete;
    Announcer &operator=(const Announcer &) = delete;
    Announcer(Announcer &&other) noexcept;
    Announcer &operator=(Announcer &&other) noexcept;

    // Binds the library on first use; until it is found, each call tries again.
    void announce(const QString &text);

    QString libraryPath() const { return m_path; }
    bool isLoaded() const { return m_handle != nullptr; }

private:
    using Hook = void (*)(const char *);
    void load();
    void close();

    QString m_path;
    void *m_handle = nullptr;
    Hook m_hook = nullptr;
};

}
