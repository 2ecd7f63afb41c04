// Program start up to the first shown window.
//
// PrimaFinestraAccantoAllaVuota runs, in turn, an empty Qt window and the
// program as separate processes and takes the time from the start of each
// process to its first painted window; the figures are medians, and the ratio
// is the median of the ratios of each pair. Run it on a real display (for
// instance Xvfb with a window manager, DISPLAY set); without one it runs on
// the offscreen platform. Only a fresh process shows what start-up costs:
// inside one process the caches of pictures, icons and fonts are warm after
// the first start. For an instruction count, run the helper itself under
// valgrind --tool=callgrind.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

long long AdessoNs() {
    timespec adesso{};
    clock_gettime(CLOCK_MONOTONIC, &adesso);
    return static_cast<long long>(adesso.tv_sec) * 1000000000LL + adesso.tv_nsec;
}

// Starts the helper and returns the seconds from just before its start to its
// first painted window, which it writes on its standard output; nothing when
// it does not get there.
std::optional<double> PrimoDisegno(const char* eseguibile) {
    int tubo[2];
    if (pipe(tubo) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    posix_spawn_file_actions_addclose(&azioni, tubo[1]);
    char* argomenti[] = {const_cast<char*>(eseguibile), nullptr};
    pid_t figlio = 0;
    const long long inizio = AdessoNs();
    const int esitoAvvio = posix_spawn(&figlio, eseguibile, &azioni, nullptr, argomenti, environ);
    posix_spawn_file_actions_destroy(&azioni);
    close(tubo[1]);
    std::string uscita;
    if (esitoAvvio == 0) {
        char blocco[64];
        ssize_t letti = 0;
        while ((letti = read(tubo[0], blocco, sizeof blocco)) > 0 ||
               (letti < 0 && errno == EINTR)) {
            uscita.append(blocco, static_cast<std::size_t>(std::max<ssize_t>(letti, 0)));
        }
    }
    close(tubo[0]);
    int stato = 0;
    if (esitoAvvio != 0 || waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato) ||
        WEXITSTATUS(stato) != 0 || uscita.empty()) {
        return std::nullopt;
    }
    return static_cast<double>(std::stoll(uscita) - inizio) / 1e9;
}

double Mediana(std::vector<double> valori) {
    std::sort(valori.begin(), valori.end());
    const std::size_t meta = valori.size() / 2;
    return valori.size() % 2 != 0 ? valori[meta] : (valori[meta - 1] + valori[meta]) / 2;
}

void PrimaFinestraAccantoAllaVuota(benchmark::State& stato) {
    // One pair first, not counted: it brings the libraries and fonts into the
    // page cache.
    if (!PrimoDisegno(FINESTRA_VUOTA) || !PrimoDisegno(PROGRAMMA_PRIMO_DISEGNO)) {
        stato.SkipWithError("a helper did not reach its first painted window");
        return;
    }
    std::vector<double> vuota;
    std::vector<double> programma;
    std::vector<double> rapporti;
    for (auto _ : stato) {
        // The order changes every pair, so that neither is always the second.
        const bool vuotaPrima = vuota.size() % 2 == 0;
        const auto primo = PrimoDisegno(vuotaPrima ? FINESTRA_VUOTA : PROGRAMMA_PRIMO_DISEGNO);
        const auto secondo = PrimoDisegno(vuotaPrima ? PROGRAMMA_PRIMO_DISEGNO : FINESTRA_VUOTA);
        if (!primo || !secondo) {
            stato.SkipWithError("a helper did not reach its first painted window");
            return;
        }
        vuota.push_back(vuotaPrima ? *primo : *secondo);
        programma.push_back(vuotaPrima ? *secondo : *primo);
        rapporti.push_back(programma.back() / vuota.back());
        stato.SetIterationTime(programma.back());
    }
    stato.counters["vuota_ms"] = Mediana(vuota) * 1e3;
    stato.counters["programma_ms"] = Mediana(programma) * 1e3;
    stato.counters["rapporto"] = Mediana(rapporti);
}
BENCHMARK(PrimaFinestraAccantoAllaVuota)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The helpers inherit the environment: the offscreen platform is chosen
    // only when there is no display to show windows on.
    const char* piattaforma = std::getenv("QT_QPA_PLATFORM");
    const char* schermo = std::getenv("DISPLAY");
    if ((piattaforma == nullptr || *piattaforma == '\0') &&
        (schermo == nullptr || *schermo == '\0')) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        piattaforma = "offscreen";
    }
    benchmark::AddCustomContext("piattaforma", piattaforma != nullptr && *piattaforma != '\0'
                                                   ? piattaforma
                                                   : std::string("xcb, DISPLAY=") + schermo);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
