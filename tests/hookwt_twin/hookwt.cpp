// Test twin of the announcement library: appends every text it is given,
// as the raw bytes followed by a zero byte, to the file named by
// VESK_HOOKWT_LOG. Without that variable it does nothing.
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" __attribute__((visibility("default"))) void HookMessage(const char *text)
{
    const char *log = std::getenv("VESK_HOOKWT_LOG");
    if (!log || !*log || !text)
        return;
    if (FILE *f = std::fopen(log, "ab")) {
        std::fwrite(text, 1, std::strlen(text) + 1, f);
        std::fclose(f);
    }
}
