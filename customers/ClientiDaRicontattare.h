// The customers to recontact: every card whose recontact flag reads "Sì",
// as customer lines ending with the pending issues, in the order of the
// sorted lists, each with its record number.
#pragma once

#include "common/nucleo/VociElenco.h"

#include <QString>

struct EsitoRicontatta {
    VociElenco voci;
    // False: the archive could not be opened or read to its end; the list
    // holds the customers read before, and no message is shown.
    bool accesso = true;
};

// Reads the archive once (a missing archive is created empty). A card is
// listed when its flag, trimmed, is "Sì" exactly, letter case included.
EsitoRicontatta LeggiClientiDaRicontattare(const QString& percorsoArchivio);
