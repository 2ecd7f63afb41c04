#include "tests/support/Azioni.h"

#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <functional>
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
class ClicRiga : public ::testing::TestWithParam<Vista> {
protected:
    void SetUp() override {
        for (int r = 0; r < 300; ++r) {
            modello.appendRow({new QStandardItem(QStringLiteral("riga %1").arg(r)),
                               new QStandardItem(QStringLiteral("altro %1").arg(r))});
        }
        vista->setModel(&modello);
        vista->resize(240, 120);
        vista->show();
        ASSERT_NO_FATAL_FAILURE(attiva(vista.get()));
    }

    QStandardItemModel modello;
    std::unique_ptr<QAbstractItemView> vista{GetParam().crea()};
};

TEST_P(ClicRiga, ClickSelectsTheRowScrolledIntoViewFirst) {
    QSignalSpy clic(vista.get(), &QAbstractItemView::clicked);
    for (const int riga : {250, 0, 299, 120}) {
        clicRiga(vista.get(), riga);
        EXPECT_EQ(vista->currentIndex().row(), riga);
        ASSERT_FALSE(clic.isEmpty());
        EXPECT_EQ(clic.takeLast().at(0).toModelIndex().row(), riga);
    }
}

TEST_P(ClicRiga, DoubleClickReachesTheRow) {
    QSignalSpy doppio(vista.get(), &QAbstractItemView::doubleClicked);
    for (const int riga : {280, 3}) {
        doppioClicRiga(vista.get(), riga);
        ASSERT_EQ(doppio.size(), 1);
        EXPECT_EQ(doppio.takeFirst().at(0).toModelIndex().row(), riga);
    }
}

INSTANTIATE_TEST_SUITE_P(Viste, ClicRiga,
                         ::testing::Values(Vista{"list",
                                                 [] {
                                                     return new QListView();
                                                 }},
                                           Vista{"table",
                                                 [] {
                                                     return new QTableView();
                                                 }}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
