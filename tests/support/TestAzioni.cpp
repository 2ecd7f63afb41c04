#include "tests/support/Azioni.h"

#include <QApplication>
#include <QDialog>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <functional>
#include <gtest/gtest-spi.h>
#include <memory>

namespace {

struct Vista {
    const char* nome;
    std::function<QAbstractItemView*()> crea;
};

void PrintTo(const Vista& vista, std::ostream* uscita) {
    *uscita << vista.nome;
}

// A view far shorter than its 300 rows of two columns, on screen.
class ClicSuRiga : public ::testing::TestWithParam<Vista> {
protected:
    void SetUp() override {
        for (int r = 0; r < 300; ++r) {
            modello.appendRow({new QStandardItem(QStringLiteral("riga %1").arg(r)),
                               new QStandardItem(QStringLiteral("altro %1").arg(r))});
        }
        vista->setModel(&modello);
        vista->resize(240, 120);
        vista->show();
        ASSERT_NO_FATAL_FAILURE(Attiva(vista.get()));
    }

    QStandardItemModel modello;
    std::unique_ptr<QAbstractItemView> vista{GetParam().crea()};
};

TEST_P(ClicSuRiga, ClickSelectsTheRowScrolledIntoViewFirst) {
    QSignalSpy Clic(vista.get(), &QAbstractItemView::clicked);
    for (const int riga : {250, 0, 299, 120}) {
        ClicRiga(vista.get(), riga);
        EXPECT_EQ(vista->currentIndex().row(), riga);
        ASSERT_FALSE(Clic.isEmpty());
        EXPECT_EQ(Clic.takeLast().at(0).toModelIndex().row(), riga);
    }
}

TEST_P(ClicSuRiga, DoubleClickReachesTheRow) {
    QSignalSpy doppio(vista.get(), &QAbstractItemView::doubleClicked);
    for (const int riga : {280, 3}) {
        DoppioClicRiga(vista.get(), riga);
        ASSERT_EQ(doppio.size(), 1);
        EXPECT_EQ(doppio.takeFirst().at(0).toModelIndex().row(), riga);
    }
}

INSTANTIATE_TEST_SUITE_P(Viste, ClicSuRiga,
                         ::testing::Values(Vista{"list",
                                                 [] {
                                                     return new QListView();
                                                 }},
                                           Vista{"table",
                                                 [] {
                                                     return new QTableView();
                                                 }}),
                         [](const auto& info) { return std::string(info.param.nome); });

// What the modal window helpers saw: how many times their action ran.
int azioniEseguite = 0;

void Conta(QWidget*) {
    ++azioniEseguite;
}

// A statement that turns the event loop over without opening any window, as
// a command that opens nothing does while it repaints.
void NessunaFinestra() {
    QCoreApplication::processEvents();
}

class FinestraModale : public ::testing::Test {
protected:
    void SetUp() override { azioniEseguite = 0; }
};

TEST_F(FinestraModale, TheActionRunsOnTheWindowThatOpensThenItIsClosed) {
    QDialog dialogo;
    int esito = -1;
    QWidget* vista = nullptr;
    AlDialogo([&] { esito = dialogo.exec(); },
              [&](QDialog* d) {
                  vista = d;
                  EXPECT_TRUE(d->isVisible());
              });
    EXPECT_EQ(vista, &dialogo);
    EXPECT_EQ(esito, QDialog::Rejected);
    EXPECT_FALSE(dialogo.isVisible());
}

// The action never runs when nothing opened, not even on a window that a
// later statement opens: nothing of the failed call is left to act on it.
TEST_F(FinestraModale, NoWindowOpenedFailsAndLeavesNothingBehind) {
    EXPECT_NONFATAL_FAILURE(AllaFinestraModale(NessunaFinestra, Conta), "no modal window");
    EXPECT_NONFATAL_FAILURE(AlDialogo(NessunaFinestra, [](QDialog* d) { Conta(d); }),
                            "no modal window");
    EXPECT_EQ(azioniEseguite, 0);

    QDialog dopo;
    QCoreApplication::processEvents();
    int vistaDopo = 0;
    AllaFinestraModale([&] { dopo.exec(); }, [&](QWidget*) { ++vistaDopo; });
    EXPECT_EQ(vistaDopo, 1);
    EXPECT_EQ(azioniEseguite, 0);
}

// Inside the action on one window, a statement that opens nothing fails:
// the window already open is not taken for a new one.
TEST_F(FinestraModale, TheWindowAlreadyOpenIsNotTheOneAStatementOpens) {
    QDialog esterno;
    AllaFinestraModale([&] { esterno.exec(); },
                       [](QWidget*) {
                           EXPECT_NONFATAL_FAILURE(AllaFinestraModale(NessunaFinestra, Conta),
                                                   "no modal window");
                       });
    EXPECT_EQ(azioniEseguite, 0);
    EXPECT_FALSE(esterno.isVisible());
}

TEST_F(FinestraModale, AModalWindowThatIsNotADialogFailsTheDialogHelper) {
    QWidget finestra;
    finestra.setWindowModality(Qt::ApplicationModal);
    EXPECT_NONFATAL_FAILURE(AlDialogo(
                                [&] {
                                    finestra.show();
                                    QCoreApplication::processEvents();
                                },
                                [](QDialog* d) { Conta(d); }),
                            "is not a dialog");
    EXPECT_EQ(azioniEseguite, 0);
    EXPECT_FALSE(finestra.isVisible());
}

} // namespace
