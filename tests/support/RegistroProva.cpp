#include "tests/support/RegistroProva.h"

#include <QMutex>

#include <cstring>

namespace {

QMutex guardia;
QStringList raccolte;

void Raccogli(QtMsgType, const QMessageLogContext& contesto, const QString& testo) {
    if (contesto.category != nullptr && std::strcmp(contesto.category, "quadrivello.file") == 0) {
        const QMutexLocker chiave(&guardia);
        raccolte << testo;
    }
}

} // namespace

RegistroProva::RegistroProva() {
    const QMutexLocker chiave(&guardia);
    raccolte.clear();
    precedente_ = qInstallMessageHandler(Raccogli);
}

RegistroProva::~RegistroProva() {
    qInstallMessageHandler(precedente_);
}

QStringList RegistroProva::righe() const {
    const QMutexLocker chiave(&guardia);
    return raccolte;
}
