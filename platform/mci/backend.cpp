#include "platform/mci/backend.h"

#include "platform/mci/qtbackend.h"

namespace platform::mci {

static BackendFactory &factory()
{
    static BackendFactory f;
    return f;
}

void setBackendFactory(BackendFactory f)
{
    factory() = std::move(f);
}

std::unique_ptr<MediaBackend> createBackend()
{
    if (factory())
        return factory()();
    return std::make_unique<QtBackend>();
}

bool hasBackendFactory()
{
    return bool(factory());
}

}
