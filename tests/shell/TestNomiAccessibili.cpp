#include "tests/support/Finestre.h"

#include "receipts/Ricevute.h"
#include "summaries/Statistiche.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMultiHash>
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

// The controls of a window that a user acts on: buttons, entry fields and
// lists, shown. Hidden helpers (labels kept for values, the focus parking
// button) are never acted on, parts Qt builds inside its own controls have no
// name of ours, and the edit inside a combo box is named by the box.
QList<QWidget*> ControlliAttivi(QWidget* finestra) {
    QList<QWidget*> attivi;
    for (QWidget* controllo : finestra->findChildren<QWidget*>()) {
        const bool agisce = qobject_cast<QAbstractButton*>(controllo) != nullptr ||
                            qobject_cast<QLineEdit*>(controllo) != nullptr ||
                            qobject_cast<QComboBox*>(controllo) != nullptr ||
                            qobject_cast<QAbstractItemView*>(controllo) != nullptr;
        if (!agisce || controllo->objectName().isEmpty() ||
            controllo->objectName().startsWith(QLatin1String("qt_")) || controllo->isHidden() ||
            controllo->maximumWidth() == 0 ||
            (qobject_cast<QLineEdit*>(controllo) != nullptr &&
             qobject_cast<QComboBox*>(controllo->parentWidget()) != nullptr)) {
            continue;
        }
        attivi << controllo;
    }
    return attivi;
}

// Every button, entry field and list of every window of the program has a
// name a screen reader can say (and an accessibility-driven test can find):
// its caption, its label, or for a picture button its hint's words; a name
// of symbols only says nothing.
TEST_F(NomiAccessibili, EveryControlAUserActsOnHasAName) {
    PreparaDisegniDialoghi();
    QStringList senzaNome;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        for (QWidget* controllo : ControlliAttivi(finestra)) {
            if (!HaParole(Nome(controllo))) {
                senzaNome << finestra->objectName() + u'.' + controllo->objectName() + u'"' +
                                 Nome(controllo) + u'"';
            }
        }
    }
    EXPECT_TRUE(senzaNome.isEmpty()) << senzaNome.join(u' ').toStdString();
}

// The outermost hidden panel a control lies in, below its window; none for a
// control shown with the window. The panels of a window take turns (the
// criteria, then the list): a control is seen with those of its own panel.
QWidget* Pannello(QWidget* controllo, QWidget* finestra) {
    QWidget* pannello = nullptr;
    for (QWidget* w = controllo->parentWidget(); w != nullptr && w != finestra;
         w = w->parentWidget()) {
        if (w->isHidden()) {
            pannello = w;
        }
    }
    return pannello;
}

// No two controls seen together in one window share a name: a screen reader
// that says "Ora:" twice does not tell the start of the stay from its end.
TEST_F(NomiAccessibili, EveryControlOfAWindowHasANameOfItsOwn) {
    PreparaDisegniDialoghi();
    QStringList doppi;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        QMultiHash<std::pair<QWidget*, QString>, QString> perNome;
        for (QWidget* controllo : ControlliAttivi(finestra)) {
            perNome.insert({Pannello(controllo, finestra), Nome(controllo).toLower()},
                           controllo->objectName());
        }
        for (const auto& chiave : perNome.uniqueKeys()) {
            QStringList controlli = perNome.values(chiave);
            if (controlli.size() > 1) {
                controlli.sort();
                doppi << finestra->objectName() + u'"' + chiave.second + u'"' + u':' +
                             controlli.join(u',');
            }
        }
    }
    EXPECT_TRUE(doppi.isEmpty()) << doppi.join(u'\n').toStdString();
}

// A control named by its own caption or hint, not by a heading or a sign
// that stands near it, and told from its twins by what it serves.
TEST_F(NomiAccessibili, ControlsAreNamedByTheirOwnCaptionOrHint) {
    PreparaDisegniDialoghi();
    const struct {
        QWidget* finestra;
        const char* controllo;
        QString nome;
    } casi[] = {
        {frmStatistiche, "txtAnno", "Indicare l'anno solare e premere Apri."},
        {frmRicevute, "impData", "Inserisci la data corrente come data di emissione"},
        {frmRicevute, "impDataInizio", "Inserisci la data corrente come data di inizio sosta"},
        {frmRicevute, "impDataFine", "Inserisci la data corrente come data di fine sosta"},
        {frmRicevute, "impOraInizio", "Inserisci l'ora corrente come inizio sosta"},
        {frmRicevute, "impOraFine", "Inserisci l'ora corrente come fine sosta"},
        {frmRicevute, "txtDaOre", "Ora inizio sosta"},
        {frmRicevute, "txtAOre", "Ora fine sosta"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Nome(ControlloDi(c.finestra, c.controllo)), c.nome) << c.controllo;
    }
}

} // namespace
