#include "common/Guida.h"
#include "customers/Clienti.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Programma.h"
#include "shell/Splash.h"
#include "tests/shell/Finestre.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace {

class Avvio : public Ambiente {};

QList<QWidget*> finestreVisibili() {
    QList<QWidget*> visibili;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            visibili << w;
        }
    }
    return visibili;
}

struct Uscita {
    const char* nome;
    bool accedi; // through the access check to the launcher first
    std::function<void()> esci;
};

TEST_F(Avvio, StartsOnTheAccessWindowAndEndsWhenTheProgramIsLeft) {
    const Uscita uscite[] = {
        {"closing the access window", false,
         [] {
             frmPassword->close();
         }},
        {"Esci of the access window", false,
         [] {
             QTest::mouseClick(controllo<QWidget>(frmPassword, "cmdEsci"), Qt::LeftButton);
         }},
        {"closing the launcher", true,
         [] {
             frmAvvio->close();
         }},
        {"exit picture of the launcher", true,
         [] {
             QTest::mouseClick(controllo<QWidget>(frmAvvio, "imgEsci"), Qt::LeftButton);
         }},
    };
    memorizzaPassword(QStringLiteral("SEGRETO"));
    for (const Uscita& uscita : uscite) {
        SCOPED_TRACE(uscita.nome);
        QTimer::singleShot(0, [&uscita] {
            const QWidget* create[] = {frmPassword, frmAvvio,  frmCambiaPassword, frmGuida,
                                       frmInfo,     frmSplash, frmClienti};
            for (const QWidget* finestra : create) {
                EXPECT_NE(finestra, nullptr);
            }
            EXPECT_EQ(finestreVisibili(), QList<QWidget*>{frmPassword});
            if (uscita.accedi) {
                digita(controllo<QLineEdit>(frmPassword, "txtPassword"), "segreto");
                QTest::mouseClick(controllo<QWidget>(frmPassword, "cmdOK"), Qt::LeftButton);
                EXPECT_EQ(finestreVisibili(), QList<QWidget*>{frmAvvio});
            }
            uscita.esci();
        });

        EXPECT_EQ(CicloProgramma(), 0);

        EXPECT_EQ(frmPassword, nullptr);
        EXPECT_EQ(frmAvvio, nullptr);
        EXPECT_TRUE(finestreVisibili().isEmpty());
    }
}

} // namespace
