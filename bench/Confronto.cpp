#include "bench/Confronto.h"

#include "bench/ArchiviGenerati.h"

#include <chrono>
#include <cmath>

namespace {

using Orologio = std::chrono::steady_clock;

double Secondi(Orologio::duration d) {
    return std::chrono::duration<double>(d).count();
}

bool Stesse(const Elencate& a, const Elencate& b) {
    return a.righe == b.righe && a.numeri == b.numeri &&
           std::abs(a.totale - b.totale) <= 1e-6 * std::max(1.0, std::abs(a.totale));
}

} // namespace

Elencate ElencateDa(const VociElenco& voci, double totale) {
    Elencate elencate{{}, {}, totale};
    for (qsizetype i = 0; i < voci.size(); ++i) {
        elencate.righe.append(voci.riga(i));
        elencate.numeri.append(voci.numero(i));
    }
    return elencate;
}

void Confronta(benchmark::State& stato, const Confronto& c) {
    if (c.sqlite && c.elencateNostre && !Stesse(c.elencateNostre(), c.sqlite())) {
        stato.SkipWithError("SQLite does not list the same lines");
        return;
    }
    double nostra = 0;
    double lettura = 0;
    double sqlite = 0;
    qsizetype righe = 0;
    for (auto _ : stato) {
        const auto inizio = Orologio::now();
        if (LeggiTutto(c.archivio, c.dimensione) < 0) {
            stato.SkipWithError("the archive could not be read");
            break;
        }
        const auto letto = Orologio::now();
        auto interrogato = letto;
        if (c.sqlite) {
            // Its lines are freed after the timing, as our list is.
            const Elencate altre = c.sqlite();
            interrogato = Orologio::now();
        }
        const auto prima = Orologio::now();
        righe = c.nostra();
        const auto fine = Orologio::now();
        if (c.dopo) {
            c.dopo();
        }
        stato.SetIterationTime(Secondi(fine - prima));
        lettura += Secondi(letto - inizio);
        sqlite += Secondi(interrogato - letto);
        nostra += Secondi(fine - prima);
    }
    const double n = static_cast<double>(stato.iterations());
    stato.counters["righe"] = static_cast<double>(righe);
    stato.counters["x_lettura"] = nostra / lettura;
    stato.counters["ms_lettura"] = 1000 * lettura / n;
    if (c.sqlite) {
        stato.counters["x_sqlite"] = nostra / sqlite;
        stato.counters["ms_sqlite"] = 1000 * sqlite / n;
    }
}
