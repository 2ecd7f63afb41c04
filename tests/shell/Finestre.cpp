#include "tests/shell/Finestre.h"

#include "shell/ArchivioPassword.h"
#include "shell/Crypt.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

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

QString fuoco() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}
