#include "tests/support/Finestre.h"

#include "checks/Carta.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIVA.h"
#include "common/interfaccia/FinestraBase.h"
#include "common/interfaccia/Guida.h"
#include "common/interfaccia/IstanzaFinestra.h"
#include "customers/AllegaCartella.h"
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "receipts/Calendario.h"
#include "receipts/ExpRicevute.h"
#include "receipts/Logo.h"
#include "receipts/MenuRicevute.h"
#include "receipts/Ricevute.h"
#include "receipts/StampaRic.h"
#include "receipts/StampaTagliando.h"
#include "receipts/TrovaRicevute.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Programma.h"
#include "shell/Splash.h"
#include "summaries/MenuRiepLavoro.h"
#include "summaries/RiepAnnuale.h"
#include "summaries/RiepLavoro.h"
#include "summaries/RiepMensile.h"
#include "summaries/RiepTrimestrale.h"
#include "summaries/Statistiche.h"

#include <QApplication>
#include <QEvent>

const std::vector<const IstanzaFinestra*>& IstanzeFinestre() {
    static const std::vector<const IstanzaFinestra*> istanze = {
        &frmPassword,       &frmAvvio,          &frmCambiaPassword, &frmGuida,
        &frmInfo,           &frmSplash,         &frmMenuRicevute,   &frmLogo,
        &frmClienti,        &frmCarta,          &frmCodFisc,        &frmPartitaIva,
        &frmIban,           &frmAllegaCartella, &frmRicontatta,     &frmTrovaClienti,
        &frmExpClienti,     &frmRicevute,       &frmCalendario,     &frmTrovaRicevute,
        &frmExpRicevute,    &frmRiepAnnuale,    &frmRiepMensile,    &frmRiepTrimestrale,
        &frmStampaRic,      &frmStatistiche,    &frmRiepLavoro,     &frmMenuRiepLavoro,
        &frmStampaTagliando};
    return istanze;
}

Finestre::Finestre() {
    CreaFinestre();
}

Finestre::~Finestre() {
    DistruggiFinestre();
}

void Finestre::CreaOgniFinestra() {
    for (const IstanzaFinestra* istanza : IstanzeFinestre()) {
        istanza->finestra();
    }
    // Hidden, as such a start left them: each is polished when first shown.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

void Finestre::PreparaDisegniDialoghi() {
    CreaOgniFinestra();
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (const auto* dialogo = dynamic_cast<const FinestraBase<QDialog>*>(finestra)) {
            dialogo->PreparaDisegno();
        }
    }
}
