// Placement and title-bar behaviour of the program's fixed windows, and the
// file filters of the interaction layer.
#include "common/interfaccia/Finestra.h"
#include "common/interfaccia/InterazioneQt.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QRect AreaSchermo() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// How far the middle of the window's frame lies from the middle of the
// rectangle.
QPoint Scarto(const QWidget* finestra, const QRect& riferimento) {
    const QRect cornice = finestra->frameGeometry();
    return (cornice.topLeft() * 2 + QPoint(cornice.width(), cornice.height())) -
           (riferimento.topLeft() * 2 + QPoint(riferimento.width(), riferimento.height()));
}

bool Centrata(const QWidget* finestra, const QRect& riferimento) {
    const QPoint s = Scarto(finestra, riferimento);
    // Half a pixel either way for odd sizes.
    return std::abs(s.x()) <= 1 && std::abs(s.y()) <= 1;
}

// Gives the dialog its size and fixed frame, places it with the routine and
// shows it.
void MostraFissa(QDialog& finestra, QSize misura, void (*colloca)(QWidget*)) {
    finestra.resize(misura);
    BordoFissoSenzaPulsanti(&finestra);
    if (colloca != nullptr) {
        colloca(&finestra);
    }
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
}

class Proprietario : public ::testing::Test {
protected:
    QWidget proprietario;
    void SetUp() override {
        proprietario.setGeometry(AreaSchermo().left() + 40, AreaSchermo().top() + 30, 700, 500);
        proprietario.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&proprietario));
    }
};

TEST_F(Proprietario, FixedWindowsSitInTheMiddleOfTheirOwnerOrOfTheScreen) {
    QDialog sulProprietario(&proprietario);
    MostraFissa(sulProprietario, {300, 200}, CentraSulProprietario);
    EXPECT_TRUE(Centrata(&sulProprietario, proprietario.frameGeometry()))
        << Scarto(&sulProprietario, proprietario.frameGeometry()).x() << ", "
        << Scarto(&sulProprietario, proprietario.frameGeometry()).y();

    QDialog sulloSchermo(&proprietario);
    MostraFissa(sulloSchermo, {300, 200}, CentraSulloSchermo);
    EXPECT_TRUE(Centrata(&sulloSchermo, AreaSchermo()));

    // Shown again after its owner moved: in the middle again.
    sulProprietario.hide();
    proprietario.move(proprietario.pos() + QPoint(60, 20));
    sulProprietario.show();
    EXPECT_TRUE(Centrata(&sulProprietario, proprietario.frameGeometry()));
}

TEST_F(Proprietario, AWindowLargerThanItsPlaceStaysOnTheScreen) {
    // An owner in the corner: the middle of it would put the window partly
    // above and left of the screen.
    proprietario.setGeometry(QRect(AreaSchermo().topLeft(), QSize(200, 150)));
    QDialog grande(&proprietario);
    MostraFissa(grande, {500, 400}, CentraSulProprietario);
    EXPECT_TRUE(AreaSchermo().contains(grande.frameGeometry()))
        << grande.frameGeometry().x() << ", " << grande.frameGeometry().y();
}

TEST(Finestra, AMinimisedFixedWindowComesBack) {
    QDialog finestra;
    MostraFissa(finestra, {300, 200}, nullptr);
    EXPECT_FALSE(finestra.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(finestra.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    finestra.showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(!finestra.isMinimized(), 2000);
    EXPECT_TRUE(finestra.isVisible());
}

TEST(InterazioneQt, FileFiltersInQtsForm) {
    const std::pair<const char*, const char*> casi[] = {
        {"Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp",
         "Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"},
        {"Documenti|*.pdf", "Documenti (*.pdf)"},
        {"Tutti i file (*.*)|*.*", "Tutti i file (*.*)"},
    };
    for (const auto& [filtro, atteso] : casi) {
        EXPECT_EQ(FiltroQt(QString::fromUtf8(filtro)).toStdString(), atteso);
    }
}

} // namespace
