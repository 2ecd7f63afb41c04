/*
 * Holds, for each of the seven list kinds, one fixed row of rules and one last key for the whole
 * run, both found by the enum's value, so the rows and keys must stay in the enum's order.
 * TrovaSuccessiva reads and then overwrites the last key the caller passes in.
 */
#include "common/nucleo/TrovaElenco.h"

#include "common/nucleo/ChiaveCampo.h"
#include "common/nucleo/Testo.h"

#include <array>

const RegoleElenco& Regole(TipoElenco tipo) {
    static const std::array<RegoleElenco, 7> regole{{
        {Svuotamento::AllaVisualizzazione, false, 1600}, // TrovaRicevute
        {Svuotamento::AllaVisualizzazione, false, 1600}, // TrovaClienti
        {Svuotamento::AllaVisualizzazione, false, 1600}, // Ricontatta
        {Svuotamento::AllaVisualizzazione, true, 1500},  // RiepAnnuale
        {Svuotamento::AllaCostruzione, true, 1500},      // RiepMensile
        {Svuotamento::AllaCostruzione, true, 1500},      // RiepTrimestrale
        {Svuotamento::Mai, false, 1600},                 // RiepLavoro
    }};
    return regole.at(static_cast<std::size_t>(tipo));
}

QString& UltimaChiave(TipoElenco tipo) {
    static std::array<QString, 7> chiavi;
    return chiavi.at(static_cast<std::size_t>(tipo));
}

void SvuotaUltimaChiave(TipoElenco tipo, Svuotamento momento) {
    if (Regole(tipo).svuotaChiave == momento) {
        UltimaChiave(tipo).clear();
    }
}

EsitoTrova TrovaSuccessiva(const VociElenco& righe, qsizetype selezionata, const QString& testo,
                           QString& ultimaChiave) {
    const qsizetype n = righe.size();
    if (n == 0) {
        return {true, -1};
    }
    // A selection out of range, -1 included, counts as the first line; it is also the row given
    // back when no line matches.
    if (selezionata < 0 || selezionata >= n) {
        selezionata = 0;
    }
    const QString chiave = MinuscoloAscii(testo);
    // A new key tests the lines from the first; the same key goes on after
    // the selected line, which it tests last.
    const qsizetype primo = chiave == ultimaChiave ? selezionata + 1 : 0;
    ultimaChiave = chiave;
    const ChiaveCampo cercata(testo);
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype riga = (primo + i) % n;
        if (cercata.in(righe.byte(riga))) {
            return {false, riga};
        }
    }
    return {false, selezionata};
}
