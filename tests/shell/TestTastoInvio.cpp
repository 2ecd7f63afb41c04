#include "checks/Carta.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIVA.h"
#include "common/interfaccia/Guida.h"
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
#include "shell/Splash.h"
#include "summaries/MenuRiepLavoro.h"
#include "summaries/RiepAnnuale.h"
#include "summaries/RiepLavoro.h"
#include "summaries/RiepMensile.h"
#include "summaries/RiepTrimestrale.h"
#include "summaries/Statistiche.h"
#include "tests/support/Finestre.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A kind of window and the windows of that kind created at start.
struct Tipo {
    const char* nome;
    std::function<std::vector<QWidget*>()> finestre;
};

void PrintTo(const Tipo& tipo, std::ostream* uscita) {
    *uscita << tipo.nome;
}

const Tipo tipi[] = {
    {"cards",
     [] {
         return std::vector<QWidget*>{frmRicevute, frmClienti};
     }},
    {"working_windows",
     [] {
         return std::vector<QWidget*>{frmPassword,     frmAvvio,       frmCambiaPassword,
                                      frmMenuRicevute, frmStatistiche, frmMenuRiepLavoro};
     }},
    {"searches_and_lists",
     [] {
         return std::vector<QWidget*>{frmTrovaRicevute, frmTrovaClienti, frmRicontatta};
     }},
    {"summaries_and_statement",
     [] {
         return std::vector<QWidget*>{frmRiepAnnuale, frmRiepMensile, frmRiepTrimestrale,
                                      frmRiepLavoro};
     }},
    {"dialogs",
     [] {
         return std::vector<QWidget*>{frmGuida,          frmInfo,       frmSplash,
                                      frmLogo,           frmCalendario, frmCarta,
                                      frmCodFisc,        frmIban,       frmPartitaIva,
                                      frmAllegaCartella, frmStampaRic,  frmStampaTagliando,
                                      frmExpRicevute,    frmExpClienti};
     }},
};

// A command button a user can reach with the keyboard: a push button or a
// picture button that takes the focus and is enabled (not a check box,
// which Enter leaves alone, nor a hidden helper).
bool PulsanteDiComando(const QAbstractButton* pulsante) {
    return qobject_cast<const QCheckBox*>(pulsante) == nullptr &&
           qobject_cast<const QRadioButton*>(pulsante) == nullptr &&
           pulsante->focusPolicy() != Qt::NoFocus && !pulsante->isHidden() &&
           pulsante->isEnabled() && !pulsante->objectName().isEmpty() &&
           !pulsante->objectName().startsWith("qt_");
}

// Every command button of the window, cut off from what it does, with the
// number of its clicks.
class ComandiContati {
public:
    explicit ComandiContati(const QWidget* finestra) {
        for (QAbstractButton* pulsante : finestra->findChildren<QAbstractButton*>()) {
            if (PulsanteDiComando(pulsante)) {
                QObject::disconnect(pulsante, &QAbstractButton::clicked, nullptr, nullptr);
                auto& voce = voci_.emplace_back(Voce{pulsante, std::make_shared<int>(0)});
                QObject::connect(pulsante, &QAbstractButton::clicked,
                                 [clic = voce.clic] { ++*clic; });
            }
        }
    }

    struct Voce {
        QAbstractButton* pulsante;
        std::shared_ptr<int> clic;
    };
    const std::vector<Voce>& voci() const { return voci_; }

    // The buttons clicked so far, with their clicks.
    QStringList cliccati() const {
        QStringList elenco;
        for (const Voce& voce : voci_) {
            if (*voce.clic > 0) {
                elenco << QStringLiteral("%1 x%2").arg(voce.pulsante->objectName()).arg(*voce.clic);
            }
        }
        return elenco;
    }

private:
    std::vector<Voce> voci_;
};

class TastoInvio : public Finestre, public ::testing::WithParamInterface<Tipo> {};

// Enter on a focused command button presses it, once each time, as Space
// does; held down it presses it no more.
TEST_P(TastoInvio, PressesTheFocusedButtonOfEveryWindow) {
    PreparaDisegniDialoghi();
    std::size_t pulsanti = 0;
    for (QWidget* finestra : GetParam().finestre()) {
        const ComandiContati comandi(finestra);
        pulsanti += comandi.voci().size();
        QStringList sbagliati;
        for (const auto& [pulsante, clic] : comandi.voci()) {
            QTest::keyClick(pulsante, Qt::Key_Return);
            QTest::keyClick(pulsante, Qt::Key_Enter, Qt::KeypadModifier);
            QKeyEvent ripetuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(),
                               /*autorep=*/true);
            QApplication::sendEvent(pulsante, &ripetuto);
            if (*clic != 2) {
                sbagliati << QStringLiteral("%1 x%2").arg(pulsante->objectName()).arg(*clic);
            }
        }
        EXPECT_TRUE(sbagliati.isEmpty())
            << finestra->objectName().toStdString() << ": " << sbagliati.join(u' ').toStdString();
    }
    EXPECT_GT(pulsanti, 0U);
}

INSTANTIATE_TEST_SUITE_P(Finestre, TastoInvio, ::testing::ValuesIn(tipi),
                         [](const auto& info) { return std::string(info.param.nome); });

// The kinds above hold every window created at start.
TEST_F(Finestre, EveryWindowIsOfAKindOfTheEnterTest) {
    QSet<QWidget*> elencate;
    for (const Tipo& tipo : tipi) {
        for (QWidget* finestra : tipo.finestre()) {
            elencate.insert(finestra);
        }
    }
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (finestra->objectName().startsWith(QLatin1String("Tfrm"))) {
            EXPECT_TRUE(elencate.contains(finestra)) << finestra->objectName().toStdString();
        }
    }
    EXPECT_EQ(elencate.size(), 29);
}

// In the key to find of every list, Enter searches nothing and presses no
// button, whether the window moves the focus on to "Trova" or not.
TEST_F(Finestre, EnterInTheKeyToFindOfAListPressesNothing) {
    PreparaDisegniDialoghi();
    int liste = 0;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        auto* chiave = finestra->findChild<QLineEdit*>(QStringLiteral("txtTrova"));
        if (chiave == nullptr) {
            continue;
        }
        ++liste;
        SCOPED_TRACE(finestra->objectName().toStdString());
        finestra->show();
        ASSERT_NO_FATAL_FAILURE(Attiva(finestra));
        const ComandiContati comandi(finestra);
        // A button that had the focus before is no default button either.
        finestra->findChild<QWidget*>(QStringLiteral("btnTrova"))->setFocus();
        chiave->setFocus();
        QTest::keyClicks(chiave, QStringLiteral("rossi"));
        QTest::keyClick(chiave, Qt::Key_Return);
        EXPECT_TRUE(comandi.cliccati().isEmpty()) << comandi.cliccati().join(u' ').toStdString();
        finestra->hide();
    }
    EXPECT_EQ(liste, 7);
}

} // namespace
