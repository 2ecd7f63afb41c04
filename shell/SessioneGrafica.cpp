#include "shell/SessioneGrafica.h"

#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's messages written while the platform starts, as they would have been
// printed.
QList<QString>& Trattenuti() {
    static QList<QString> messaggi;
    return messaggi;
}

void GestoreAvvio(QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio) {
    if (tipo == QtFatalMsg) {
        std::fputs(SenzaSessioneGrafica, stderr);
        std::fflush(stderr);
        // Half-built Qt objects are left alone: no destructor runs.
        std::_Exit(EsitoSenzaSessioneGrafica);
    }
    Trattenuti() << qFormatLogMessage(tipo, contesto, messaggio);
}

} // namespace

bool SessioneGraficaIndicata() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

GuardiaAvvioGrafico::GuardiaAvvioGrafico() : precedente_(qInstallMessageHandler(GestoreAvvio)) {}

GuardiaAvvioGrafico::~GuardiaAvvioGrafico() {
    qInstallMessageHandler(precedente_);
    for (const QString& messaggio : std::as_const(Trattenuti())) {
        std::fprintf(stderr, "%s\n", qPrintable(messaggio));
    }
    Trattenuti().clear();
}
