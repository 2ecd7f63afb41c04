#include "tests/support/Finestre.h"

#include "receipts/Ricevute.h"
#include "summaries/Statistiche.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace {

class NomiAccessibili : public Finestre {};

// What a screen reader says for a control.
QString Nome(QWidget* controllo) {
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
    return interfaccia != nullptr ? interfaccia->text(QAccessible::Name).trimmed() : QString();
}

// Whether a name says something: a word, not a symbol such as "◀" or ">>".
bool HaParole(const QString& nome) {
    return std::any_of(nome.cbegin(), nome.cend(), [](QChar c) { return c.isLetter(); });
}

// Every button, entry field and list of every window created at start has a
// name a screen reader can say (and an accessibility-driven test can find):
// its caption, its label, or for a picture button its hint's words; a name
// of symbols only says nothing.
TEST_F(NomiAccessibili, EveryControlAUserActsOnHasAName) {
    PreparaDisegniDialoghi();
    QStringList senzaNome;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        for (QWidget* controllo : finestra->findChildren<QWidget*>()) {
            const bool agisce = qobject_cast<QAbstractButton*>(controllo) != nullptr ||
                                qobject_cast<QLineEdit*>(controllo) != nullptr ||
                                qobject_cast<QComboBox*>(controllo) != nullptr ||
                                qobject_cast<QAbstractItemView*>(controllo) != nullptr;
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
            if (!HaParole(Nome(controllo))) {
                senzaNome << finestra->objectName() + u'.' + controllo->objectName() + u'"' +
                                 Nome(controllo) + u'"';
            }
        }
    }
    EXPECT_TRUE(senzaNome.isEmpty()) << senzaNome.join(u' ').toStdString();
}

// A control named by its own caption or hint, not by a heading or a sign
// that stands near it.
TEST_F(NomiAccessibili, ControlsAreNamedByTheirOwnCaptionOrHint) {
    PreparaDisegniDialoghi();
    const struct {
        QWidget* finestra;
        const char* controllo;
        QString nome;
    } casi[] = {
        {frmStatistiche, "txtAnno", "Indicare l'anno solare e premere Apri."},
        {frmRicevute, "impData", "Inserisci la data corrente."},
        {frmRicevute, "impDataInizio", "Inserisci la data corrente."},
        {frmRicevute, "impDataFine", "Inserisci la data corrente."},
        {frmRicevute, "impOraInizio", "Inserisci l'ora corrente."},
        {frmRicevute, "impOraFine", "Inserisci l'ora corrente."},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Nome(ControlloDi(c.finestra, c.controllo)), c.nome) << c.controllo;
    }
}

} // namespace
