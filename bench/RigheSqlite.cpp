/*
 * Turns the rows of an SQLite query into list lines and their record numbers. Column 0 of each row
 * is read as the number, and the following columns are read as texts into a record whose fields
 * are filled in a fixed order; that record then builds the line. Receipt lines keep the order of
 * the rows and can add up their amounts. Customer lines are then sorted by OrdinaElencate, which
 * moves lines and numbers together, so each line keeps its own number.
 */
#include "bench/RigheSqlite.h"

#include "common/nucleo/Numeri.h"
#include "common/nucleo/RigheElenco.h"
#include "common/nucleo/Testo.h"

#include <algorithm>
#include <numeric>
#include <vector>

Elencate RigheRicevute(Interrogazione& query, const QStringList& parametri, bool somma) {
    // The order here must match ColonneRigaRicevuta after "numero": field campi[i] is read from
    // column i + 1.
    static constexpr std::array campi{TRicevuta::Data,  TRicevuta::Cliente, TRicevuta::Veicolo,
                                      TRicevuta::Targa, TRicevuta::DaOre,   TRicevuta::DaMin,
                                      TRicevuta::AOre,  TRicevuta::AMin,    TRicevuta::Totale};
    Elencate elencate;
    // One record serves every row; each row overwrites all the fields in campi, so no value from
    // an earlier row is left in them.
    TRicevuta r;
    query.esegui(parametri, [&] {
        for (std::size_t i = 0; i < campi.size(); ++i) {
            r[campi[i]] = query.testo(static_cast<int>(i + 1));
        }
        elencate.righe.append(RigaRicevuta(r));
        elencate.numeri.append(query.intero(0));
        if (somma) {
            // An amount that LeggiDecimale cannot read adds 0 and does not stop the sum.
            elencate.totale += LeggiDecimale(r[TRicevuta::Totale]).value_or(0);
        }
    });
    return elencate;
}

Elencate RigheClienti(Interrogazione& query, const QStringList& parametri,
                      TSchedaCliente::Campo coda) {
    // Not static, unlike the receipt columns, because its last entry is the coda argument of each
    // call.
    const std::array campi{TSchedaCliente::Cliente, TSchedaCliente::Recapito,
                           TSchedaCliente::Veicolo, TSchedaCliente::Targa, coda};
    Elencate elencate;
    TSchedaCliente s;
    query.esegui(parametri, [&] {
        for (std::size_t i = 0; i < campi.size(); ++i) {
            s[campi[i]] = query.testo(static_cast<int>(i + 1));
        }
        elencate.righe.append(RigaElenco(s, coda));
        elencate.numeri.append(query.intero(0));
    });
    OrdinaElencate(elencate);
    return elencate;
}

void OrdinaElencate(Elencate& elencate) {
    // Sorts positions instead of lines, so that one permutation reorders both righe and numeri;
    // for lines "b", "A", "a" the order is 1, 2, 0.
    std::vector<qsizetype> ordine(static_cast<std::size_t>(elencate.righe.size()));
    std::iota(ordine.begin(), ordine.end(), qsizetype{0});
    std::stable_sort(ordine.begin(), ordine.end(), [&elencate](qsizetype a, qsizetype b) {
        return ConfrontaSenzaMaiuscole(elencate.righe[a], elencate.righe[b]) < 0;
    });
    Elencate ordinate;
    ordinate.righe.reserve(elencate.righe.size());
    ordinate.numeri.reserve(elencate.numeri.size());
    for (const qsizetype i : ordine) {
        // The lines are moved out because elencate is replaced by ordinate at the end.
        ordinate.righe.append(std::move(elencate.righe[i]));
        ordinate.numeri.append(elencate.numeri[i]);
    }
    elencate = std::move(ordinate);
}
