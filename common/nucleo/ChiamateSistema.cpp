#include "common/nucleo/ChiamateSistema.h"

#include <cstdio>
#include <unistd.h>

const ChiamateSistema& chiamateReali() {
    static const ChiamateSistema reali{::write, ::pwrite, ::fdatasync, ::fsync, ::rename};
    return reali;
}

ChiamateSistema& chiamateSistema() {
    static ChiamateSistema inUso = chiamateReali();
    return inUso;
}
