// The receipts windows on a disk that fails: what the operator is told and
// what stays on the disk.
#include "common/nucleo/Archivio.h"
#include "common/nucleo/Ini.h"
#include "receipts/Logo.h"
#include "receipts/Ricevute.h"
#include "tests/receipts/FinestreRicevute.h"
#include "tests/support/Guasti.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

using Tipo = InterazioneProva::Tipo;

// Another opening of the archive holds its exclusive lock while the object
// lives, as another workstation saving does; the card waits only briefly.
class BloccoAltrui {
public:
    explicit BloccoAltrui(const QString& percorso)
        : fd_(::open(QFile::encodeName(percorso).constData(), O_RDWR)), attesa_(AttesaBlocco()) {
        struct flock blocco {};
        blocco.l_type = F_WRLCK;
        blocco.l_whence = SEEK_SET;
        EXPECT_EQ(::fcntl(fd_, F_OFD_SETLK, &blocco), 0);
        ImpostaAttesaBlocco(std::chrono::milliseconds(200));
    }
    ~BloccoAltrui() {
        ImpostaAttesaBlocco(attesa_);
        ::close(fd_);
    }
    BloccoAltrui(const BloccoAltrui&) = delete;
    BloccoAltrui& operator=(const BloccoAltrui&) = delete;

private:
    int fd_;
    std::chrono::milliseconds attesa_;
};

class GuastiScheda : public FinestreRicevute {};

struct CasoGuasto {
    const char* nome;
    std::function<std::shared_ptr<void>(const QString& archivio)> guasto;
};

// A save that fails is a warning with the access message and leaves the card
// without a number and the archive as it was; once the fault is gone, the
// next save stores the card once.
TEST_F(GuastiScheda, ASaveThatFailsLeavesNoRecordAndTheNextSaveStoresTheCardOnce) {
    using Chiamata = GuastoDisco::Chiamata;
    const QString accanto = QFileInfo(cartella.path()).dir().filePath("x.ric");
    const bool cera = QFileInfo::exists(accanto);
    const CasoGuasto casi[] = {
        {"sync fails after the whole record",
         [](const QString&) {
             return std::make_shared<GuastoDisco>(Chiamata::SincronizzazioneDati);
         }},
        {"disk full inside the record",
         [](const QString&) {
             return std::make_shared<GuastoDisco>(Chiamata::Scrittura, 300);
         }},
        {"file-size limit inside the record",
         [](const QString&) {
             return std::make_shared<LimiteDimensioneFile>(TRicevuta::dimensione + 300);
         }},
        {"lock held by another workstation",
         [](const QString& archivio) {
             return std::make_shared<BloccoAltrui>(archivio);
         }},
        {"year that is not four digits",
         [](const QString&) {
             frmRicevute->ApriArchivio(QStringLiteral("../x"));
             return std::shared_ptr<void>(
                 nullptr, [](void*) { frmRicevute->ApriArchivio(QStringLiteral("2026")); });
         }},
    };
    for (const CasoGuasto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QFile::remove(file("2026.ric"));
        archivia({ricevutaDiProva("PRIMA")});
        const QByteArray prima = leggiFile("2026.ric");
        frmRicevute->ApriArchivio(QStringLiteral("2026"));
        apriScheda();
        campo("txtVeicolo")->setText("Furgone");
        campo("txtTarga")->setText("XY987ZW");
        campo("txtCliente")->setText("Anna Bianchi");
        ui.svuota();
        {
            const auto guasto = caso.guasto(file("2026.ric"));
            Clic("cmdSalva");
        }
        ASSERT_EQ(ui.eventi().size(), 1);
        EXPECT_EQ(ui.ultimo().tipo, Tipo::Avviso);
        EXPECT_EQ(ui.ultimo().testo, MessaggioAccessoArchivio);
        EXPECT_EQ(testo("lblPosizione"), "");
        EXPECT_EQ(leggiFile("2026.ric"), prima);

        Clic("cmdSalva");
        EXPECT_EQ(ui.ultimo().testo, "La scheda corrente è stata inserita in archivio.");
        EXPECT_EQ(testo("lblPosizione"), "2");
        EXPECT_EQ(ArchivioRicevute(file("2026.ric")).conta(), 2);
        frmRicevute->hide();
    }
    EXPECT_EQ(QFileInfo::exists(accanto), cera);
}

// The tariff is written at close: a failure is reported, the card closes and
// the settings file keeps its earlier content.
TEST_F(GuastiScheda, ATariffThatCannotBeStoredKeepsTheSettingsFileWhole) {
    const QByteArray prima =
        "[Altro]\r\nNote=" + QByteArray(2000, 'n') + "\r\n[Tariffa Oraria]\r\nRicevuta=1,00\r\n";
    const CasoGuasto casi[] = {
        {"disk full after 10 bytes",
         [](const QString&) {
             return std::make_shared<GuastoDisco>(GuastoDisco::Chiamata::Scrittura, 10);
         }},
        {"file-size limit of 1024 bytes",
         [](const QString&) {
             return std::make_shared<LimiteDimensioneFile>(1024);
         }},
    };
    for (const CasoGuasto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        scriviFile("Quadrivello.ini", prima);
        apriScheda();
        campo("txtTariffa")->setText("2,00");
        ui.svuota();
        {
            const auto guasto = caso.guasto({});
            frmRicevute->close();
        }
        EXPECT_FALSE(frmRicevute->isVisible());
        ASSERT_EQ(ui.eventi().size(), 1);
        EXPECT_EQ(ui.ultimo().tipo, Tipo::Errore);
        EXPECT_TRUE(ui.ultimo().testo.contains("Quadrivello.ini"));
        EXPECT_EQ(leggiFile("Quadrivello.ini"), prima);
    }
}

struct CasoLogo {
    const char* nome;
    std::function<std::shared_ptr<void>()> guasto;
    bool nomeSalvato; // "Logo.ini" written
};

// "Applica e chiudi" writes the logo and then the name. A file that cannot be
// written keeps its earlier content; the name's failure is reported, the
// logo's is not (the window closes without a message, as it always has).
TEST_F(GuastiScheda, TheLogoWindowKeepsEveryFileItCannotWrite) {
    const CasoLogo casi[] = {
        {"disk full after 10 bytes",
         [] { return std::make_shared<GuastoDisco>(GuastoDisco::Chiamata::Scrittura, 10); }, false},
        {"file-size limit of 1024 bytes, more than the name, less than the logo",
         [] { return std::make_shared<LimiteDimensioneFile>(1024); }, true},
    };
    const QByteArray ditta = "[Ditta Emittente]\r\nDenominazione=Vecchia Ditta\r\n";
    QImage rossa(30, 20, QImage::Format_RGB32);
    rossa.fill(Qt::red);
    ASSERT_TRUE(rossa.save(file("Logo.bmp"), "BMP"));
    const QByteArray logo = leggiFile("Logo.bmp");
    for (const CasoLogo& caso : casi) {
        SCOPED_TRACE(caso.nome);
        scriviFile("Logo.ini", ditta);
        TfrmLogo finestra;
        finestra.show();
        QTest::mouseClick(finestra.findChild<QAbstractButton*>("imgEuro"), Qt::LeftButton);
        auto* nome = finestra.findChild<QLineEdit*>("txtDenominazioneDitta");
        nome->setText("Nuova Ditta");
        ui.svuota();
        {
            const auto guasto = caso.guasto();
            QTest::mouseClick(finestra.findChild<QAbstractButton*>("btnApplica"), Qt::LeftButton);
        }
        EXPECT_FALSE(finestra.isVisible());
        EXPECT_EQ(leggiFile("Logo.bmp"), logo);
        if (caso.nomeSalvato) {
            EXPECT_EQ(LeggiIni(file("Logo.ini"), "Ditta Emittente", "Denominazione"),
                      "Nuova Ditta");
            EXPECT_TRUE(ui.eventi().isEmpty());
        } else {
            EXPECT_EQ(leggiFile("Logo.ini"), ditta);
            ASSERT_EQ(ui.eventi().size(), 1);
            EXPECT_EQ(ui.ultimo().tipo, Tipo::ErroreGenerale);
            EXPECT_TRUE(ui.ultimo().testo.contains("Logo.ini"));
        }
        EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"Logo.bmp", "Logo.ini"}));
    }
}

} // namespace
