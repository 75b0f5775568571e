// The print system's library (libcups), bound when the program first prints.
//
// The program does not link libcups: loading it with the dozen libraries it
// needs (TLS, Kerberos, service discovery) and running their initialisers
// cost every start some milliseconds before main(), for a print that most
// runs never make. The cups functions the program calls are given here, in a
// namespace of their own so that nothing else in the process is bound to
// them, with the library's names and signatures; the first call of any of
// them loads libcups.so.2 and each then calls the library's own. Without the
// library they answer as a print system that is not there: no server, no
// printer, no job.
#pragma once

#include <cups/cups.h>
#include <cups/ppd.h>

namespace platform::system {

// Whether libcups is loaded in this process (by these functions or otherwise).
bool cupsLibraryLoaded();

}

namespace platform::system::cups {

http_t *httpConnect2(const char *host, int port, http_addrlist_t *addrlist, int family,
    http_encryption_t encryption, int blocking, int msec, int *cancel);
void httpClose(http_t *http);
const char *cupsServer();
int ippPort();
http_encryption_t cupsEncryption();
cups_dest_t *cupsGetNamedDest(http_t *http, const char *name, const char *instance);
void cupsFreeDests(int num_dests, cups_dest_t *dests);
cups_dinfo_t *cupsCopyDestInfo(http_t *http, cups_dest_t *dest);
void cupsFreeDestInfo(cups_dinfo_t *dinfo);
int cupsGetDestMediaDefault(
    http_t *http, cups_dest_t *dest, cups_dinfo_t *dinfo, unsigned flags, cups_size_t *size);
int cupsAddOption(const char *name, const char *value, int num_options, cups_option_t **options);
void cupsFreeOptions(int num_options, cups_option_t *options);
void httpSetTimeout(http_t *http, double timeout, http_timeout_cb_t cb, void *user_data);
ipp_attribute_t *cupsFindDestDefault(
    http_t *http, cups_dest_t *dest, cups_dinfo_t *dinfo, const char *option);
const char *ippGetString(ipp_attribute_t *attr, int element, const char **language);
int cupsGetDestMediaByName(http_t *http, cups_dest_t *dest, cups_dinfo_t *dinfo, const char *media,
    unsigned flags, cups_size_t *size);
ipp_status_t cupsCreateDestJob(http_t *http, cups_dest_t *dest, cups_dinfo_t *info, int *job_id,
    const char *title, int num_options, cups_option_t *options);
http_status_t cupsStartDestDocument(http_t *http, cups_dest_t *dest, cups_dinfo_t *info, int job_id,
    const char *docname, const char *format, int num_options, cups_option_t *options, int last_document);
http_status_t cupsWriteRequestData(http_t *http, const char *buffer, size_t length);
ipp_status_t cupsFinishDestDocument(http_t *http, cups_dest_t *dest, cups_dinfo_t *info);
ipp_status_t cupsCancelDestJob(http_t *http, cups_dest_t *dest, int job_id);
const char *cupsGetOption(const char *name, int num_options, cups_option_t *options);
int cupsGetDestMediaCount(http_t *http, cups_dest_t *dest, cups_dinfo_t *dinfo, unsigned flags);
int cupsGetDestMediaByIndex(
    http_t *http, cups_dest_t *dest, cups_dinfo_t *dinfo, int n, unsigned flags, cups_size_t *size);
pwg_media_t *pwgMediaForPWG(const char *pwg);
pwg_media_t *pwgMediaForLegacy(const char *legacy);
pwg_media_t *pwgMediaForPPD(const char *ppd);
http_status_t cupsGetPPD3(http_t *http, const char *name, time_t *modtime, char *buffer, size_t bufsize);
ppd_file_t *ppdOpenFile(const char *filename);
ppd_size_t *ppdPageSize(ppd_file_t *ppd, const char *name);
void ppdClose(ppd_file_t *ppd);

}
