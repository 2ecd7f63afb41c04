/*
 * ChiamateReali holds the real calls. ChiamateDiSistema returns a changeable copy of them, made on
 * first use.
 */
#include "common/nucleo/ChiamateSistema.h"

#include <cstdio>
#include <unistd.h>

const ChiamateSistema& ChiamateReali() {
    static const ChiamateSistema reali{::write, ::pwrite, ::fdatasync, ::fsync, ::rename};
    return reali;
}

ChiamateSistema& ChiamateDiSistema() {
    static ChiamateSistema inUso = ChiamateReali();
    return inUso;
}
