/*
 * Shared behaviour of the check windows. Each is a fixed-size dialog with no title-bar buttons,
 * whose subclass hands over its edit and buttons through collega. ImpostaValore fills the edit,
 * FormShow centres the window and focuses the edit, and mostra shows an EsitoControllo, then
 * closes when chiude is set.
 */
#include "checks/FinestraControllo.h"

#include "common/interfaccia/Finestra.h"
#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/TestoIntero.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

FinestraControllo::FinestraControllo(QWidget* proprietario)
    : FinestraBase(proprietario, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::MSWindowsFixedSizeDialogHint) {}

void FinestraControllo::collega(QLineEdit* campo, QPushButton* controlla, QPushButton* chiudi) {
    // ImpostaValore, FormShow and mostra all use campo_, so collega must have run before any of
    // them.
    campo_ = campo;
    SenzaPulsantiNellaBarra(this);
    if (layout() != nullptr) {
        // The dialog takes the layout's size and cannot be resized.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    connect(controlla, &QPushButton::clicked, this, &FinestraControllo::btnControllaClick);
    connect(chiudi, &QPushButton::clicked, this, &FinestraControllo::btnChiudiClick);
}

void FinestraControllo::ImpostaValore(const QString& valore) {
    PreparaDisegno();
    ScriviTestoIntero(campo_, valore);
}

void FinestraControllo::FormShow() {
    CentraSulloSchermo(this);
    campo_->setFocus();
}

void FinestraControllo::btnChiudiClick() {
    close();
}

void FinestraControllo::mostra(const EsitoControllo& esito) {
    switch (esito.tipo) {
    case EsitoControllo::Tipo::Avviso:
        InterazioneCorrente().avviso(this, esito.testo);
        break;
    case EsitoControllo::Tipo::Informazione:
        InterazioneCorrente().informazione(this, esito.testo);
        break;
    }
    // Focus goes back to the edit after the message, so the text can be corrected when the window
    // stays open.
    campo_->setFocus();
    if (esito.chiude) {
        close();
    }
}

void FinestraControllo::keyPressEvent(QKeyEvent* evento) {
    // A plain Escape is swallowed so that QDialog, which would reject and close the dialog, never
    // sees it; other keys and Escape with modifiers still go to QDialog.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}
