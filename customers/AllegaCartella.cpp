#include "customers/AllegaCartella.h"
#include "ui_AllegaCartella.h"

#include "common/interfaccia/Finestra.h"
#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/OpenURL.h"
#include "common/interfaccia/TestoIntero.h"
#include "common/nucleo/Testo.h"
#include "customers/Allegati.h"

#include <QLayout>

IstanzaGlobale<TfrmAllegaCartella> frmAllegaCartella;

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* proprietario) : FinestraBase(proprietario) {}

void TfrmAllegaCartella::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmAllegaCartella>(this);
    slot_ = {{
        {ui->txtFile01, ui->txtDesc01, ui->btnSfoglia01, ui->btnApri01, ui->imgCancella01},
        {ui->txtFile02, ui->txtDesc02, ui->btnSfoglia02, ui->btnApri02, ui->imgCancella02},
        {ui->txtFile03, ui->txtDesc03, ui->btnSfoglia03, ui->btnApri03, ui->imgCancella03},
    }};
    // A fixed border at the size the design takes, in the middle of the screen.
    SenzaPulsantiNellaBarra(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    CentraSulloSchermo(this);
    for (int i = 0; i < static_cast<int>(slot_.size()); ++i) {
        const Slot& s = slot_[i];
        connect(s.sfoglia, &QPushButton::clicked, this, [this, i] { btnSfogliaClick(i); });
        connect(s.apri, &QPushButton::clicked, this, [this, i] { btnApriClick(i); });
        connect(s.cancella, &QToolButton::clicked, this, [this, i] { imgCancellaClick(i); });
        connect(s.file, &QLineEdit::textChanged, this, [this, i] { txtFileChange(i); });
    }
    connect(ui->btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

TfrmAllegaCartella::~TfrmAllegaCartella() = default;

void TfrmAllegaCartella::ImpostaAllegati(const AllegatiCliente& allegati) {
    PreparaDisegno();
    for (std::size_t i = 0; i < slot_.size(); ++i) {
        ScriviTestoIntero(slot_[i].file, allegati.file[i]);
        ScriviTestoIntero(slot_[i].descrizione, allegati.descrizione[i]);
    }
}

AllegatiCliente TfrmAllegaCartella::Allegati() const {
    PreparaDisegno();
    AllegatiCliente allegati;
    for (std::size_t i = 0; i < slot_.size(); ++i) {
        allegati.file[i] = Taglia(slot_[i].file->text());
        allegati.descrizione[i] = Taglia(slot_[i].descrizione->text());
    }
    return allegati;
}

// The slot takes the name only when the file is in the folder, or when the
// operator kept the file of the same name already there; a copy that fails
// is reported and leaves the slot as it was.
void TfrmAllegaCartella::btnSfogliaClick(int slot) {
    const QString scelto =
        InterazioneCorrente().scegliFile(this, QStringLiteral("Selezionare il file da allegare:"),
                                         QStringLiteral("Tutti i file (*.*)|*"));
    const EsitoAllegato esito = AllegaFile(
        scelto, [this] { return InterazioneCorrente().domanda(this, DomandaSovrascriviAllegato); });
    if (esito.nome) {
        slot_[slot].file->setText(*esito.nome);
    }
    if (!esito.errore.isEmpty()) {
        InterazioneCorrente().errore(this, esito.errore);
    }
}

// A name holding folder parts (only a damaged or edited archive gives one)
// opens nothing.
void TfrmAllegaCartella::btnApriClick(int slot) {
    if (const std::optional<QString> percorso = PercorsoAllegato(slot_[slot].file->text())) {
        TMisc::Open(*percorso);
    }
}

// The description stays, and so does the file in the folder.
void TfrmAllegaCartella::imgCancellaClick(int slot) {
    slot_[slot].file->clear();
}

void TfrmAllegaCartella::txtFileChange(int slot) {
    slot_[slot].apri->setEnabled(!TagliaVista(slot_[slot].file->text()).isEmpty());
}

std::optional<AllegatiCliente> TfrmAllegaCartella::Risultato() const {
    if (result() != QDialog::Accepted) {
        return std::nullopt;
    }
    return Allegati();
}

// The card is not saved here: the attachments reach the archive with the
// card's next save.
void TfrmAllegaCartella::btnApplicaClick() {
    accept();
}

// Files already copied into the folder stay there.
void TfrmAllegaCartella::btnAnnullaClick() {
    reject();
}
