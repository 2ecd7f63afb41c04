#include "customers/TrovaClienti.h"
#include "ui_TrovaClienti.h"

#include "common/nucleo/Archivio.h"
#include "customers/Clienti.h"
#include "customers/RicercaClienti.h"
#include "customers/SceltaCliente.h"
#include "receipts/Ricevute.h"
#include "summaries/MenuRiepLavoro.h"

#include <algorithm>

TfrmTrovaClienti* frmTrovaClienti = nullptr;

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* proprietario)
    : FinestraRicerca(proprietario, TipoElenco::TrovaClienti, QStringLiteral("Riepilogo contatti"),
                      TestoClientiTrovati) {}

void TfrmTrovaClienti::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmTrovaClienti>(this);
    collegaRicerca({ui->txtCliente, ui->txtComuneRes, ui->txtPartitaIva, ui->txtCodFisc,
                    ui->txtDocumento, ui->txtEnteRil, ui->txtVeicolo, ui->txtTarga,
                    ui->txtQuestioni, ui->txtNote});
}

TfrmTrovaClienti::~TfrmTrovaClienti() = default;

EsitoRicerca TfrmTrovaClienti::cerca() const {
    return CercaClienti(PercorsoArchivioContatti(), testiCriteri<NumeroFiltriClienti>());
}

void TfrmTrovaClienti::scegli(qint64 numero) {
    const ModoScelta modo = LeggiModoScelta(this->modo());
    if (modo == ModoScelta::Nessuno) {
        return;
    }
    const auto scheda = ArchivioContatti(PercorsoArchivioContatti()).leggi(numero);
    if (!scheda) {
        return;
    }
    const std::vector<TestoScelta> testi = TestiScelta(modo, *scheda);
    const auto testo = [&testi](QStringView controllo) {
        const auto t = std::ranges::find(testi, controllo, &TestoScelta::controllo);
        return t != testi.end() ? t->testo : QString();
    };
    switch (modo) {
    case ModoScelta::Clienti:
        frmClienti->CaricaScheda(*scheda, numero);
        break;
    case ModoScelta::Ricevute:
        frmRicevute->ImportaCliente(testo(u"txtCliente"), testo(u"txtVeicolo"), testo(u"txtTarga"),
                                    testo(u"txtTariffa"), testo(u"txtPagamento"));
        break;
    case ModoScelta::Riepilogo:
        frmMenuRiepLavoro->ImportaCliente(testo(u"txtCliente"), testo(u"txtTarga"));
        break;
    case ModoScelta::Nessuno:
        break;
    }
}
