/*
 * Holds the setup and printing steps shared by the two print windows. collega wires the buttons
 * and keeps the hidden company edit, and leggiDitta fills that edit. stampaModulo runs the whole
 * report inside EseguiReport and closes the window only when that call reports success.
 */
#include "receipts/FinestraStampa.h"

#include "common/interfaccia/Finestra.h"
#include "common/interfaccia/Report.h"
#include "receipts/DittaEmittente.h"

#include <QLineEdit>
#include <QPushButton>

void FinestraStampa::collega(QPushButton* btnStampa, QPushButton* btnAnnulla,
                             QLineEdit* txtDenominazioneDitta) {
    BordoFissoSenzaPulsanti(this);
    CentraSulProprietario(this);
    ditta_ = txtDenominazioneDitta;
    // The edit only holds the name that leggiDitta reads, so the operator never sees or changes
    // it.
    ditta_->hide();
    connect(btnStampa, &QPushButton::clicked, this, &FinestraStampa::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &FinestraStampa::btnAnnullaClick);
}

bool FinestraStampa::leggiDitta() {
    const auto nome = LeggiDenominazione();
    if (nome) {
        ditta_->setText(*nome);
    }
    return nome.has_value();
}

void FinestraStampa::stampaModulo(const QString& nomeReport,
                                  const std::function<void(Report&)>& compila) {
    // Every report step runs inside the lambda, so a failure while loading, filling, preparing or
    // printing is handled by EseguiReport, and the close below is then skipped.
    const bool riuscita = EseguiReport(this, [&] {
        Report repDocumento = Report::perNome(nomeReport);
        repDocumento.pagina(0).orientamento = QPageLayout::Portrait;
        compila(repDocumento);
        // prepara comes after compila so the prepared pages carry the values just filled in.
        repDocumento.prepara();
        repDocumento.stampa(this);
    });
    if (riuscita) {
        close();
    }
}

void FinestraStampa::btnAnnullaClick() {
    close();
}
