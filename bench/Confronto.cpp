/*
 * Compares our reading with a plain read of the same file and, where given, with SQLite. Before
 * any timing it checks that SQLite lists the same lines, numbers and total as ours, and skips the
 * row if not. Each iteration then times the plain read, the SQLite query and our reading in that
 * order, with `dopo` left out of the timing. After the iterations it runs a back-to-back series of
 * plain reads, then one of ours, counting page faults, and derives the counters from all these
 * sums.
 */
#include "bench/Confronto.h"

#include "bench/ArchiviGenerati.h"

#include <chrono>
#include <cmath>
#include <sys/resource.h>

namespace {

using Orologio = std::chrono::steady_clock;

double Secondi(Orologio::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Lines and record numbers must match exactly; totals may differ by 1e-6 of the larger of 1 and
// |a.totale|, so a total of 1,000,000 tolerates 1.0 while totals near zero tolerate 1e-6.
bool Stesse(const Elencate& a, const Elencate& b) {
    return a.righe == b.righe && a.numeri == b.numeri &&
           std::abs(a.totale - b.totale) <= 1e-6 * std::max(1.0, std::abs(a.totale));
}

// The minor page faults of the calling thread so far: pages the system
// hands over the first time they are touched.
long FaultFinora() {
    rusage uso{};
    // RUSAGE_THREAD counts only this thread's faults, so work on other threads does not enter a
    // series.
    getrusage(RUSAGE_THREAD, &uso);
    return uso.ru_minflt;
}

struct Serie {
    double secondi = 0;
    long fault = 0;
};

// Runs passo once untimed, then `volte` times timed, back to back, with
// dopo (when given) untimed after each run; the time and the page faults
// of the timed runs.
Serie DiSeguito(qint64 volte, const std::function<void()>& passo,
                const std::function<void()>& dopo) {
    Serie serie;
    // The loop makes volte + 1 runs and counts only those with i > 0: with volte = 3, four runs
    // and three summed, the first only warming up.
    for (qint64 i = 0; i <= volte; ++i) {
        const long fault = FaultFinora();
        const auto inizio = Orologio::now();
        passo();
        const auto fine = Orologio::now();
        if (i > 0) {
            serie.secondi += Secondi(fine - inizio);
            serie.fault += FaultFinora() - fault;
        }
        // The fault count is taken before `dopo`, so pages touched while emptying the list are not
        // charged to the reading.
        if (dopo) {
            dopo();
        }
    }
    return serie;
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
    // elencateNostre runs before sqlite, both untimed, and only when both are given.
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
        // With no SQLite step, interrogato stays equal to letto, so SQLite's sum grows by zero.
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
    // On a skipped row the alone-series and counters are not produced.
    if (stato.error_occurred()) {
        return;
    }
    const Serie lettureSole =
        DiSeguito(stato.iterations(),
                  [&c] { benchmark::DoNotOptimize(LeggiTutto(c.archivio, c.dimensione)); }, {});
    const Serie nostreSole = DiSeguito(
        stato.iterations(), [&c] { c.nostra(); }, c.dopo);
    const double n = static_cast<double>(stato.iterations());
    stato.counters["righe"] = static_cast<double>(righe);
    // Ratios of totals over all iterations, not means of per-iteration ratios.
    stato.counters["x_lettura"] = nostra / lettura;
    stato.counters["ms_lettura"] = 1000 * lettura / n;
    stato.counters["x_lettura_sola"] = nostreSole.secondi / lettureSole.secondi;
    stato.counters["ms_lettura_sola"] = 1000 * lettureSole.secondi / n;
    stato.counters["ms_nostra_sola"] = 1000 * nostreSole.secondi / n;
    stato.counters["fault_nostra_sola"] = static_cast<double>(nostreSole.fault) / n;
    if (c.sqlite) {
        stato.counters["x_sqlite"] = nostra / sqlite;
        stato.counters["ms_sqlite"] = 1000 * sqlite / n;
    }
}
