#include "tests/shell/Finestre.h"

#include "shell/ArchivioPassword.h"
#include "shell/Crypt.h"
#include "shell/Programma.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest>

Finestre::Finestre() {
    CreaFinestre();
}

Finestre::~Finestre() {
    DistruggiFinestre();
}

void memorizzaPassword(const QString& password) {
    ASSERT_TRUE(ArchivioPassword::scrivi(Encrypt(password)));
}

QString passwordMemorizzata() {
    return ArchivioPassword::leggi().value_or(QStringLiteral("<damaged>"));
}

void digita(QWidget* campo, const QString& testo) {
    for (const QChar c : testo) {
        QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void allaFinestraModale(std::function<void(QWidget*)> azione) {
    QTimer::singleShot(0, [azione = std::move(azione)] {
        QWidget* finestra = QApplication::activeModalWidget();
        if (finestra == nullptr) {
            ADD_FAILURE() << "no modal window is open";
            return;
        }
        azione(finestra);
        if (finestra == QApplication::activeModalWidget()) {
            finestra->close();
        }
    });
}

QString fuoco() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}
