/*
 * Gives the program's cups functions as wrappers that resolve the real libcups symbols on first
 * use and otherwise answer as if no print system were there. library opens libcups.so.2 once,
 * locally, and keeps the handle for the whole process; bound looks up one symbol in it; each
 * wrapper caches its pointer in a function-local static through VESK_CUPS, so each symbol is
 * looked up once. The fallbacks are chosen per function: null objects, zero counts, unchanged
 * option counts and error statuses.
 */
#include "platform/system/cupslibrary.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <dlfcn.h>

namespace {

// A failed dlopen is remembered as well: the static stays null and the library is not asked for
// again in this run.
void *library()
{
    // Local: nothing else in the process binds to its symbols by accident.
    static void *const handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    return handle;
}

// The library's own function `name`, of the type of its declaration here; null without it.
template <typename F> F *bound(const char *name)
{
    void *handle = library();
    return handle ? reinterpret_cast<F *>(dlsym(handle, name)) : nullptr;
}

}

namespace platform::system {

// RTLD_NOLOAD only finds a library already in the process and never loads one, so asking does not
// trigger the load; the successful dlopen raises the reference count, which the dlclose gives
// back.
bool cupsLibraryLoaded()
{
    // Asking takes a reference: given back at once.
    void *handle = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

}

// Each expansion declares a static f in the enclosing wrapper, initialised once on its first call
// and null when the symbol or the library is missing. The name is written once and serves both
// decltype and the string dlsym looks up.
#define VESK_CUPS(name) static auto *const f = bound<decltype(::name)>(#name)

// A driver queue's own paper names are only in its PPD, whose functions libcups marks as old.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace platform::system::cups {

// Without the library no connection is made and callers get null.
http_t *httpConnect2(const char *host, int port, http_addrlist_t *addrlist, int family,
    http_encryption_t encryption, int blocking, int msec, int *cancel)
{
    VESK_CUPS(httpConnect2);
    return f ? f(host, port, addrlist, family, encryption, blocking, msec, cancel) : nullptr;
}

void httpClose(http_t *http)
{
    VESK_CUPS(httpClose);
    if (f)
        f(http);
}

// With no library the local server name, and below the standard IPP port, stand in, so a caller
// building a connection still has values to pass.
const char *cupsServer(void)
{
    VESK_CUPS(cupsServer);
    return f ? f() : "localhost";
}

int ippPort(void)
{
    VESK_CUPS(ippPort);
    return f ? f() : IPP_PORT;
}

http_encryption_t cupsEncryption(void)
{
    VESK_CUPS(cupsEncryption);
    return f ? f() : HTTP_ENCRYPTION_IF_REQUESTED;
}

cups_dest_t *cupsGetNamedDest(http_t *http, const char *name, const char *instance)
{
    VESK_CUPS(cupsGetNamedDest);
    return f ? f(http, name, instance) : nullptr;
}

void cupsFreeDests(int num_dests, cups_dest_t *dests)
{
    VESK_CUPS(cupsFreeDests);
    if (f)
        f(num_dests, dests);
}

cups_dinfo_t *cupsCopyDestInfo(http_t *http, cups_dest_t *dest)
{
    VESK_CUPS(cupsCopyDestInfo);
    return f ? f(http, dest) : nullptr;
}

void cupsFreeDestInfo(cups_dinfo_t *dinfo)
{
    VESK_CUPS(cupsFreeDestInfo);
    if (f)
        f(dinfo);
}

int cupsGetDestMediaDefault(
    http_t *http, cups_dest_t *dest, cups_dinfo_t *dinfo, unsigned flags, cups_size_t *size)
{
    VESK_CUPS(cupsGetDestMediaDefault);
    return f ? f(http, dest, dinfo, flags, size) : 0;
}

// Without the library the options list is left as it was and its count is returned unchanged, so
// the option is simply not added.
int cupsAddOption(const char *name, const char *value, int num_options, cups_option_t **options)
{
    VESK_CUPS(cupsAddOption);
    return f ? f(name, value, num_options, options) : num_options;
}

void cupsFreeOptions(int num_options, cups_option_t *options)
{
    VESK_CUPS(cupsFreeOptions);
    if (f)
        f(num_options, options);
}

void httpSetTimeout(http_t *http, double timeout, http_timeout_cb_t cb, void *user_data)
{
    VESK_CUPS(httpSetTimeout);
    if (f)
        f(http, timeout, cb, user_data);
}

ipp_attribute_t *cupsFindDestDefault(http_t *http, cups_dest_t *dest, cups_dinfo_t *dinfo, const char *option)
{
    VESK_CUPS(cupsFindDestDefault);
    return f ? f(http, dest, dinfo, option) : nullptr;
}

const char *ippGetString(ipp_attribute_t *attr, int element, const char **language)
{
    VESK_CUPS(ippGetString);
    return f ? f(attr, element, language) : nullptr;
}

int cupsGetDestMediaByName(http_t *http, cups_dest_t *dest, cups_dinfo_t *dinfo, const char *media,
    unsigned flags, cups_size_t *size)
{
    VESK_CUPS(cupsGetDestMediaByName);
    return f ? f(http, dest, dinfo, media, flags, size) : 0;
}

// Each job step fails with a service-unavailable or generic error status, so a print attempt ends
// as a refused request.
ipp_status_t cupsCreateDestJob(http_t *http, cups_dest_t *dest, cups_dinfo_t *info, int *job_id,
    const char *title, int num_options, cups_option_t *options)
{
    VESK_CUPS(cupsCreateDestJob);
    return f ? f(http, dest, info, job_id, title, num_options, options)
             : IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

http_status_t cupsStartDestDocument(http_t *http, cups_dest_t *dest, cups_dinfo_t *info, int job_id,
    const char *docname, const char *format, int num_options, cups_option_t *options, int last_document)
{
    VESK_CUPS(cupsStartDestDocument);
    return f ? f(http, dest, info, job_id, docname, format, num_options, options, last_document)
             : HTTP_STATUS_ERROR;
}

http_status_t cupsWriteRequestData(http_t *http, const char *buffer, size_t length)
{
    VESK_CUPS(cupsWriteRequestData);
    return f ? f(http, buffer, length) : HTTP_STATUS_ERROR;
}

ipp_status_t cupsFinishDestDocument(http_t *http, cups_dest_t *dest, cups_dinfo_t *info)
{
    VESK_CUPS(cupsFinishDestDocument);
    return f ? f(http, dest, info) : IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

ipp_status_t cupsCancelDestJob(http_t *http, cups_dest_t *dest, int job_id)
{
    VESK_CUPS(cupsCancelDestJob);
    return f ? f(http, dest, job_id) : IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

const char *cupsGetOption(const char *name, int num_options, cups_option_t *options)
{
    VESK_CUPS(cupsGetOption);
    return f ? f(name, num_options, options) : nullptr;
}

int cupsGetDestMediaCount(http_t *http, cups_dest_t *dest, cups_dinfo_t *dinfo, unsigned flags)
{
    VESK_CUPS(cupsGetDestMediaCount);
    return f ? f(http, dest, dinfo, flags) : 0;
}

int cupsGetDestMediaByIndex(
    http_t *http, cups_dest_t *dest, cups_dinfo_t *dinfo, int n, unsigned flags, cups_size_t *size)
{
    VESK_CUPS(cupsGetDestMediaByIndex);
    return f ? f(http, dest, dinfo, n, flags, size) : 0;
}

pwg_media_t *pwgMediaForPWG(const char *pwg)
{
    VESK_CUPS(pwgMediaForPWG);
    return f ? f(pwg) : nullptr;
}

pwg_media_t *pwgMediaForLegacy(const char *legacy)
{
    VESK_CUPS(pwgMediaForLegacy);
    return f ? f(legacy) : nullptr;
}

pwg_media_t *pwgMediaForPPD(const char *ppd)
{
    VESK_CUPS(pwgMediaForPPD);
    return f ? f(ppd) : nullptr;
}

// Without the library nothing is written into buffer and the call reports not found.
http_status_t cupsGetPPD3(http_t *http, const char *name, time_t *modtime, char *buffer, size_t bufsize)
{
    VESK_CUPS(cupsGetPPD3);
    return f ? f(http, name, modtime, buffer, bufsize) : HTTP_STATUS_NOT_FOUND;
}

ppd_file_t *ppdOpenFile(const char *filename)
{
    VESK_CUPS(ppdOpenFile);
    return f ? f(filename) : nullptr;
}

ppd_size_t *ppdPageSize(ppd_file_t *ppd, const char *name)
{
    VESK_CUPS(ppdPageSize);
    return f ? f(ppd, name) : nullptr;
}

void ppdClose(ppd_file_t *ppd)
{
    VESK_CUPS(ppdClose);
    if (f)
        f(ppd);
}
}
