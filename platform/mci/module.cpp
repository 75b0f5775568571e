#include "platform/mci/module.h"

#include "platform/mci/qtbackend.h"
#include "platform/mci/soundbackend.h"

extern "C" Q_DECL_EXPORT platform::mci::MediaBackend *vesk_media_make(int kind)
{
    using namespace platform::mci;
    if (kind == int(PlayerKind::Sound))
        return new SoundBackend;
    return new QtBackend;
}
