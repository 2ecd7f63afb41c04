// The system calls that write and sync files, behind one table so that tests
// can make them fail (a full disk after some bytes, a sync that reports an
// input/output error) without root. The program never changes the table.
#pragma once

#include <sys/types.h>

struct ChiamateSistema {
    ssize_t (*scrivi)(int fd, const void* dati, size_t n);
    ssize_t (*scriviIn)(int fd, const void* dati, size_t n, off_t posizione);
    int (*sincronizzaDati)(int fd);     // fdatasync
    int (*sincronizzaCartella)(int fd); // fsync of a folder
    int (*rinomina)(const char* da, const char* a);
};

// The table in use; its entries start as the real system calls.
ChiamateSistema& ChiamateDiSistema();

// The real system calls.
const ChiamateSistema& ChiamateReali();
