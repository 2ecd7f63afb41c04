#include "checks/FinestraControllo.h"

#include "common/Finestra.h"
#include "common/Interazione.h"
#include "common/Tasti.h"
#include "common/Testo.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

FinestraControllo::FinestraControllo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {}

void FinestraControllo::collega(QLineEdit* campo, QPushButton* controlla, QPushButton* chiudi) {
    campo_ = campo;
    controlla_ = controlla;
    senzaPulsantiNellaBarra(this);
    if (layout() != nullptr) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    centraSulloSchermo(this);
    connect(controlla, &QPushButton::clicked, this, &FinestraControllo::btnControllaClick);
    connect(chiudi, &QPushButton::clicked, this, &FinestraControllo::btnChiudiClick);
}

void FinestraControllo::FormShow() {
    campo_->setFocus();
}

void FinestraControllo::btnChiudiClick() {
    close();
}

bool FinestraControllo::invioAlControllo(const QKeyEvent* evento) {
    if (!Tasti::invio(evento)) {
        return false;
    }
    controlla_->setFocus();
    return true;
}

void FinestraControllo::regolaTestoDigitato() {
    const QString testo = campo_->text();
    const QString regolato = MaiuscoloAscii(Taglia(testo));
    if (regolato == testo) {
        return;
    }
    qsizetype tolti = 0;
    while (tolti < testo.size() && testo[tolti].unicode() <= 32) {
        ++tolti;
    }
    const qsizetype cursore = campo_->cursorPosition() - tolti;
    campo_->setText(regolato);
    campo_->setCursorPosition(static_cast<int>(std::clamp<qsizetype>(cursore, 0, regolato.size())));
}

void FinestraControllo::mostra(const EsitoControllo& esito) {
    switch (esito.tipo) {
    case EsitoControllo::Tipo::Avviso:
        interazione().avviso(this, esito.testo);
        break;
    case EsitoControllo::Tipo::Informazione:
        interazione().informazione(this, esito.testo);
        break;
    }
    campo_->setFocus();
    if (esito.chiude) {
        close();
    }
}

void FinestraControllo::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) {
        FormShow();
    }
}

void FinestraControllo::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}
