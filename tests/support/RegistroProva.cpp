/*
 * Installs a Qt message handler that keeps, under a mutex, the text of messages whose category
 * equals the chosen one and drops every other message. The destructor reinstalls the handler found
 * before.
 */
#include "tests/support/RegistroProva.h"

#include <QMutex>

#include <cstring>

namespace {

QMutex guardia;
QStringList raccolte;
const char* categoriaRaccolta = nullptr;

void Raccogli(QtMsgType, const QMessageLogContext& contesto, const QString& testo) {
    const QMutexLocker chiave(&guardia);
    if (contesto.category != nullptr && std::strcmp(contesto.category, categoriaRaccolta) == 0) {
        raccolte << testo;
    }
}

} // namespace

RegistroProva::RegistroProva(const char* categoria) {
    const QMutexLocker chiave(&guardia);
    raccolte.clear();
    categoriaRaccolta = categoria;
    precedente_ = qInstallMessageHandler(Raccogli);
}

RegistroProva::~RegistroProva() {
    qInstallMessageHandler(precedente_);
}

QStringList RegistroProva::righe() const {
    const QMutexLocker chiave(&guardia);
    return raccolte;
}
