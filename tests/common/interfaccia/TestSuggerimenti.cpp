/*
 * Tests CollegaSuggerimenti, which fills a hint line from the widget under the mouse. Each listed
 * control shows its own text; a widget listed as background (the window and the section frame)
 * empties the line; a widget that is in neither list leaves the line as it was. The steps
 * therefore run in order, each one depending on the text that the step before it left.
 */
#include "common/interfaccia/Suggerimenti.h"
#include "tests/support/Ambiente.h"
#include "tests/support/Azioni.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A hint line over a background frame that holds a check box, a caption
// and a button, the way the card windows lay out their sections.
class FinestraSuggerimenti : public QWidget {
public:
    FinestraSuggerimenti() {
        sezione->setGeometry(0, 0, 300, 120);
        casella->setGeometry(20, 20, 150, 24);
        didascalia->setGeometry(20, 60, 150, 24);
        pulsante->setGeometry(180, 20, 100, 24);
        info->setGeometry(0, 130, 300, 24);
        CollegaSuggerimenti(info, {{casella, "casella"}, {pulsante, "pulsante"}}, {this, sezione});
        resize(300, 160);
    }

    QFrame* sezione = new QFrame(this);
    QCheckBox* casella = new QCheckBox("Da ricontattare", sezione);
    QLabel* didascalia = new QLabel("Note:", sezione);
    QPushButton* pulsante = new QPushButton("Salva", sezione);
    QLabel* info = new QLabel(this);
};

class Suggerimenti : public Ambiente {
protected:
    void SetUp() override {
        finestra.show();
        Attiva(&finestra);
    }

    FinestraSuggerimenti finestra;
};

TEST_F(Suggerimenti, AControlKeepsItsHintAndOnlyTheBareBackgroundEmptiesTheLine) {
    struct Passo {
        QWidget* dove;
        QPoint punto;
        QString atteso;
    };
    // The caption is in neither list, so it keeps "casella" from the step before; (250,100) in the
    // section and (150,125) in the window hit only bare background, and both empty the line.
    const Passo passi[] = {
        {finestra.casella, {10, 10}, "casella"},    {finestra.casella, {60, 12}, "casella"},
        {finestra.didascalia, {10, 10}, "casella"}, {finestra.pulsante, {10, 10}, "pulsante"},
        {finestra.pulsante, {50, 12}, "pulsante"},  {finestra.sezione, {250, 100}, ""},
        {finestra.casella, {5, 5}, "casella"},      {&finestra, {150, 125}, ""},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.dove->metaObject()->className());
        QTest::mouseMove(p.dove, p.punto);
        EXPECT_EQ(finestra.info->text(), p.atteso);
    }
}

} // namespace
