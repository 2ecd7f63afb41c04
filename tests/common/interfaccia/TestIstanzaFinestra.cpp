// The global instance of a window: the window is created once, the first time
// it is asked for, and DistruggiFinestreCreate destroys only the windows
// created, in the reverse order of their creation.
#include "common/interfaccia/IstanzaFinestra.h"
#include "tests/support/TestoLeggibile.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QStringList registro;

// A window that notes its creation and its end under its name.
template <char Nome> class FinestraProva : public QWidget {
public:
    FinestraProva() { registro << QStringLiteral("crea %1").arg(Nome); }
    ~FinestraProva() override { registro << QStringLiteral("distrugge %1").arg(Nome); }
};

IstanzaGlobale<FinestraProva<'B'>> frmB;
IstanzaGlobale<FinestraProva<'C'>> frmC;
IstanzaGlobale<FinestraProva<'D'>> frmD;

// A window that asks for B while it is being created.
class FinestraA : public FinestraProva<'A'> {
public:
    FinestraA() { frmB->setWindowTitle(QStringLiteral("B")); }
};
IstanzaGlobale<FinestraA> frmA;

TEST(IstanzaFinestra, CreatedOnceWhenFirstAskedForAndDestroyedInTheReverseOrder) {
    registro.clear();
    EXPECT_FALSE(frmD.creata());
    frmD->setWindowTitle(QStringLiteral("D"));
    const QWidget* d = frmD;
    EXPECT_EQ(d, frmD.get());
    frmA->show();
    EXPECT_EQ(registro, (QStringList{"crea D", "crea A", "crea B"}));
    EXPECT_FALSE(frmC.creata());

    registro.clear();
    DistruggiFinestreCreate();
    // B was done before A, which asked for it: B is destroyed after A.
    EXPECT_EQ(registro, (QStringList{"distrugge A", "distrugge B", "distrugge D"}));
    EXPECT_FALSE(frmA.creata() || frmB.creata() || frmD.creata());

    // Asked for again, a window is created afresh.
    registro.clear();
    EXPECT_TRUE(frmD->windowTitle().isEmpty());
    DistruggiFinestreCreate();
    EXPECT_EQ(registro, (QStringList{"crea D", "distrugge D"}));
}

} // namespace
