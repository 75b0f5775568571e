// The print system's library (libcups), bound when the program first prints.
//
// The program does not link libcups: loading it with the dozen libraries it
// needs (TLS, Kerberos, service discovery) and running their initialisers
// cost every start some milliseconds before main(), for a print that most
// runs never make. The cups functions the program calls are defined here with
// their own names and signatures (from <cups/cups.h>); the first call of any
// of them loads libcups.so.2 and each then calls the library's own. Without
// the library they answer as a print system that is not there: no server, no
// printer, no job.
#pragma once

namespace platform::system {

// Whether libcups is loaded in this process (by these functions or otherwise).
bool cupsLibraryLoaded();

}
