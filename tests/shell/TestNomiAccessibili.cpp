#include "tests/support/Finestre.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {

class NomiAccessibili : public Finestre {};

// What a screen reader says for a control.
QString nome(QWidget* controllo) {
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
    return interfaccia != nullptr ? interfaccia->text(QAccessible::Name).trimmed() : QString();
}

// Every button and entry field of every window created at start has a name
// a screen reader can say (and an accessibility-driven test can find): its
// caption, its label, or for a picture button its hint's words.
TEST_F(NomiAccessibili, EveryControlAUserActsOnHasAName) {
    PreparaDisegniDialoghi();
    QStringList senzaNome;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        for (QWidget* controllo : finestra->findChildren<QWidget*>()) {
            const bool agisce = qobject_cast<QAbstractButton*>(controllo) != nullptr ||
                                qobject_cast<QLineEdit*>(controllo) != nullptr ||
                                qobject_cast<QComboBox*>(controllo) != nullptr;
            // Hidden helpers (labels kept for values, the focus parking
            // button) are never acted on.
            // Parts Qt builds inside its own controls have no name of ours.
            if (!agisce || controllo->objectName().isEmpty() ||
                controllo->objectName().startsWith(QLatin1String("qt_")) || controllo->isHidden() ||
                controllo->maximumWidth() == 0) {
                continue;
            }
            if (qobject_cast<QLineEdit*>(controllo) != nullptr &&
                qobject_cast<QComboBox*>(controllo->parentWidget()) != nullptr) {
                continue; // the edit inside a combo box: the box has the name
            }
            if (nome(controllo).isEmpty()) {
                senzaNome << finestra->objectName() + u'.' + controllo->objectName();
            }
        }
    }
    EXPECT_TRUE(senzaNome.isEmpty()) << senzaNome.join(u' ').toStdString();
}

} // namespace
