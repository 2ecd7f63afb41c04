// The program's windows need a graphical session. Without one it says so in
// one Italian line on stderr and ends with an error code, never with Qt's
// abort and its core dump.
#pragma once

#include <QtGlobal>

// The line written on stderr when no graphical session is available.
inline constexpr const char* SenzaSessioneGrafica =
    "Quadrivello: il programma ha bisogno di una sessione grafica (nessuno schermo "
    "disponibile); avviarlo dal desktop.\n";

// The exit code of a start without a graphical session.
inline constexpr int EsitoSenzaSessioneGrafica = 1;

// Whether the environment names a place for the windows: a platform chosen
// with QT_QPA_PLATFORM, an X display or a Wayland display.
bool SessioneGraficaIndicata();

// Held while the application object is created. When the platform cannot
// start (a display that does not answer), the line above is written and the
// process ends with EsitoSenzaSessioneGrafica instead of Qt's abort; Qt's own
// messages of the start are held back meanwhile and passed on when the start
// succeeds.
class GuardiaAvvioGrafico {
public:
    GuardiaAvvioGrafico();
    ~GuardiaAvvioGrafico();
    GuardiaAvvioGrafico(const GuardiaAvvioGrafico&) = delete;
    GuardiaAvvioGrafico& operator=(const GuardiaAvvioGrafico&) = delete;

private:
    QtMessageHandler precedente_;
};
