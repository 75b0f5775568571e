// A library of the announcement library's name that lacks its function.
extern "C" __attribute__((visibility("default"))) int HookWtTwinWithoutMessage()
{
    return 0;
}
