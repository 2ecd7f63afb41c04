// One row of the reading benchmarks: our reading, a plain read of the same
// file (the limit of the archive format, ArchiviGenerati.h) and, where there
// is one, the same query in SQLite, each run once in every iteration, one
// after the other, so that a load on the machine weighs on the three alike.
// The row's time is ours (manual time: register the row with
// UseManualTime()). After those runs, as many plain reads back to back and
// then as many of ours back to back, each series after one untimed run of
// its own: a reading repeated alone, as the program repeats one between two
// searches, with nothing run in between that could hand it memory or take
// it away. `dopo` runs after each of ours, untimed, in both. The counters:
//   x_lettura          ours ÷ the plain read, over the iterations of one run
//   x_sqlite           ours ÷ SQLite
//   ms_lettura         the plain read's own time per iteration
//   ms_sqlite          SQLite's
//   x_lettura_sola     ours ÷ the plain read, each repeated alone
//   ms_lettura_sola    the plain read repeated alone, per read
//   ms_nostra_sola     ours repeated alone, per reading
//   fault_nostra_sola  the page faults of ours repeated alone, per reading:
//                      fresh pages the system had to hand over
//   righe              the lines listed
// With --benchmark_repetitions every counter gets its median and spread.
#pragma once

#include "common/nucleo/VociElenco.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <functional>

// What a list shows: its lines, the record number of each where the list
// keeps one, and the sum of the amounts where it has one.
struct Elencate {
    QStringList righe;
    QList<qint64> numeri;
    double totale = 0;
};

// The lines of one of our lists, with their numbers.
Elencate ElencateDa(const VociElenco& voci, double totale = 0);

struct Confronto {
    // The file the plain read reads, and its record size.
    QString archivio;
    int dimensione = 0;
    // Our reading with the window's list filled, timed; the lines listed.
    std::function<qsizetype()> nostra = {};
    // Run after ours, not timed: the list emptied for the next run.
    std::function<void()> dopo = {};
    // The same query in SQLite, timed, building the same lines; none for a
    // row without SQLite.
    std::function<Elencate()> sqlite = {};
    // Our list read once before the runs, not timed: SQLite must give the
    // same lines, numbers and sum, or the row fails.
    std::function<Elencate()> elencateNostre = {};
};

void Confronta(benchmark::State& stato, const Confronto& confronto);
