#include "receipts/Logo.h"

#include "common/interfaccia/Finestra.h"
#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/TestoIntero.h"
#include "common/nucleo/Testo.h"
#include "receipts/DittaEmittente.h"
#include "receipts/ImmagineLogo.h"
#include "ui_Logo.h"

#include <QDir>

IstanzaGlobale<TfrmLogo> frmLogo;

TfrmLogo::TfrmLogo(QWidget* proprietario) : FinestraBase(proprietario) {}

void TfrmLogo::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmLogo>(this);
    BordoFissoSenzaPulsanti(this);
    CentraSulProprietario(this);
    ui->imgTemp->hide();
    ui->imgBianco->hide();
    ui->imgTemp->setPixmap(QPixmap::fromImage(LogoPredefinito()));
    ui->imgBianco->setPixmap(QPixmap::fromImage(LogoBianco()));
    mostraLogo(LogoPredefinito());

    connect(ui->btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(ui->btnCancLogo, &QToolButton::clicked, this, &TfrmLogo::btnCancLogoClick);
    connect(ui->imgEuro, &QToolButton::clicked, this, &TfrmLogo::imgEuroClick);
    connect(ui->btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmLogo::btnAnnullaClick);
    FormCreate();
}

TfrmLogo::~TfrmLogo() = default;

void TfrmLogo::FormCreate() {
    ui->txtDenominazioneDitta->setMaxLength(250);
}

// The name first; when the settings cannot be read the stored logo is not
// loaded either and the default picture shows.
void TfrmLogo::FormShow() {
    const std::optional<QString> nome = LeggiDenominazione();
    // Whole, however long: closing stores what the edit shows.
    ScriviTestoIntero(ui->txtDenominazioneDitta, nome.value_or(QString()));
    mostraLogo(nome ? CaricaLogo() : LogoPredefinito());
}

void TfrmLogo::btnSfogliaClick() {
    const QString scelto = InterazioneCorrente().scegliFile(
        this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
        QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp"));
    if (scelto.isEmpty()) {
        return;
    }
    // A file refused (not a regular file) leaves the picture shown as it was.
    const ImmagineScelta scelta = CaricaImmagine(scelto);
    if (!scelta.errore.isEmpty()) {
        InterazioneCorrente().errore(this, scelta.errore);
        return;
    }
    mostraLogo(scelta.immagine);
}

void TfrmLogo::btnCancLogoClick() {
    mostraLogo(LogoBianco());
}

void TfrmLogo::imgEuroClick() {
    mostraLogo(LogoPredefinito());
}

// A logo that cannot be written leaves the old file in place, without a message.
void TfrmLogo::btnApplicaClick() {
    SalvaBitmap(logo_, PercorsoLogo());
    accept();
}

void TfrmLogo::btnAnnullaClick() {
    reject();
}

void TfrmLogo::FormClose() {
    if (!ScriviDenominazione(Taglia(ui->txtDenominazioneDitta->text()))) {
        InterazioneCorrente().erroreGenerale(
            this, QStringLiteral("Impossibile salvare la denominazione della Ditta: il file "
                                 "\"%1\" non può essere scritto.")
                      .arg(QDir::toNativeSeparators(PercorsoDenominazione())));
    }
}

// The picture is kept whole and shown fitted into imgLogo.
void TfrmLogo::mostraLogo(const QImage& immagine) {
    logo_ = immagine;
    ui->imgLogo->setPixmap(QPixmap::fromImage(immagine).scaled(
        ui->imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
