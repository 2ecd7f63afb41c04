/*
 * Tests the field rules that ApplicaRegole attaches to a window's widgets: a field can have a
 * field that Return moves the focus to, a key filter, a change applied while typing and a change
 * applied on leaving. The fixture shows the window and makes it the active window first, because
 * key clicks, focus moves and the focus frame all need an active window. Paste and drag-and-drop
 * must pass the same filter as typed keys, while setText from the program goes through unfiltered.
 * The leaving change runs only for focus moves made by the operator, and it may produce text
 * longer than the field's length limit.
 */
#include "common/interfaccia/RegoleCampi.h"
#include "common/nucleo/Testo.h"
#include "tests/support/Ambiente.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace {

// A small window with a numeric field, a combo field and their rules.
class FinestraRegole : public QWidget {
public:
    FinestraRegole() {
        // The frame of txtNumero, by its name; the other fields have none.
        numero->setObjectName("txtNumero");
        cornice->setObjectName("effNumero");
        numero->setGeometry(20, 20, 120, 24);
        provincia->setGeometry(20, 60, 80, 24);
        provincia->setEditable(true);
        provincia->addItems({"MI", "TO"});
        // Return moves the focus from numero to provincia and from provincia back to numero; cifre
        // has no such field.
        ApplicaRegole({
            {.campo = numero,
             .invio = provincia,
             .filtro = Filtro::CifreVirgola,
             .uscendo =
                 [](const QString& t) {
                     // The brackets show whether the leaving change ran: "7" becomes "[7]".
                     return u'[' + t + u']';
                 }},
            {.campo = provincia, .invio = numero, .digitando = TagliaMaiuscolo},
            {.campo = cifre, .filtro = Filtro::Cifre},
            {.campo = importo,
             .invio = numero,
             .uscendo =
                 [](const QString& t) {
                     return t + QStringLiteral(",00");
                 }},
        });
        // The length limit is set after ApplicaRegole, and the last test checks that it still
        // holds for typed keys.
        importo->setGeometry(20, 100, 120, 24);
        importo->setMaxLength(5);
        resize(300, 200);
    }

    QLineEdit* numero = new QLineEdit(this);
    QComboBox* provincia = new QComboBox(this);
    QLineEdit* cifre = new QLineEdit(this);
    // Five characters at most, completed with ",00" on leaving.
    QLineEdit* importo = new QLineEdit(this);
    QWidget* cornice = new QWidget(this);
};

class RegoleCampi : public Ambiente {
protected:
    void SetUp() override {
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }

    // Drag enter, move and drop go straight to the field at a point near its right edge, so the
    // dropped text lands after the existing text: "1" followed by ",5" gives "1,5".
    static void rilascia(QLineEdit* campo, const QString& testo) {
        QMimeData dati;
        dati.setText(testo);
        const QPoint punto(campo->width() - 2, 5);
        QDragEnterEvent entrata(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(campo, &entrata);
        QDragMoveEvent sopra(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(campo, &sopra);
        QDropEvent rilascio(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(campo, &rilascio);
    }

    FinestraRegole finestra;
};

TEST_F(RegoleCampi, PastedAndDroppedTextMustPassTheKeyFilter) {
    struct Caso {
        bool virgola;
        QString prima;
        QString arrivato;
        QString dopo;
    };
    // Text that holds any refused character is refused whole, not filtered: "20 26" leaves the
    // field empty rather than giving "2026", full-width digits count as refused, and the
    // digits-and-comma filter takes "," but not ".".
    const Caso casi[] = {
        {false, "", "../x", ""},
        {false, "", "20 26", ""},
        {false, "", QString::fromUtf8("２０２６"), ""},
        {false, "", "2026", "2026"},
        {false, "12", "-3", "12"},
        {true, "1", ",5", "1,5"},
        {true, "1", ".5", "1"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.arrivato.toStdString());
        // Cases with a comma use numero, whose filter allows it; the others use cifre, which takes
        // digits only.
        QLineEdit* campo = c.virgola ? finestra.numero : finestra.cifre;
        campo->setFocus();
        for (const bool incolla : {true, false}) {
            campo->setText(c.prima);
            // The cursor goes to the end with no selection, so the paste or drop adds to the old
            // text instead of replacing it.
            campo->end(false);
            if (incolla) {
                QGuiApplication::clipboard()->setText(c.arrivato);
                campo->paste();
            } else {
                rilascia(campo, c.arrivato);
            }
            EXPECT_EQ(campo->text(), c.dopo) << (incolla ? "pasted" : "dropped");
        }
    }
}

TEST_F(RegoleCampi, TextSetByTheProgramIsNotFiltered) {
    // A damaged record or settings file may put anything there: it shows as it is.
    finestra.cifre->setText("abc");
    EXPECT_EQ(finestra.cifre->text(), "abc");
}

TEST_F(RegoleCampi, AComboFieldTakesTheEnterChainAndTheChangeWhileTyping) {
    QComboBox* provincia = finestra.provincia;
    provincia->setFocus();
    provincia->lineEdit()->clear();
    // A blank typed first disappears, and nothing is completed in its place.
    QTest::keyClicks(provincia, " ");
    EXPECT_EQ(provincia->currentText(), "");
    QTest::keyClicks(provincia, "mi");
    // Lower-case typing is turned to upper case, which matches the "MI" item.
    EXPECT_EQ(provincia->currentText(), "MI");
    QGuiApplication::clipboard()->setText(" to ");
    provincia->lineEdit()->clear();
    provincia->lineEdit()->paste();
    // Pasted text goes through the same change: " to " is trimmed and upper-cased to "TO".
    EXPECT_EQ(provincia->currentText(), "TO");

    // Return follows the Return chain: provincia sends the focus to numero, and numero sends it
    // back.
    QTest::keyClick(provincia, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), finestra.numero);
    QTest::keyClick(finestra.numero, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), provincia);
}

TEST_F(RegoleCampi, TheChangeOnLeavingRunsOnlyWhenTheOperatorMovesTheFocus) {
    struct Caso {
        Qt::FocusReason motivo;
        QString atteso;
    };
    // Only the Tab and Mouse reasons count as a move by the operator; a window activation or a
    // popup leaves the text unchanged.
    const Caso casi[] = {
        {Qt::TabFocusReason, "[7]"},
        {Qt::MouseFocusReason, "[7]"},
        {Qt::ActiveWindowFocusReason, "7"},
        {Qt::PopupFocusReason, "7"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.motivo);
        finestra.numero->setText("7");
        // The focus-out event is sent directly and the focus never really moves, so only the
        // reason it carries decides the result.
        QFocusEvent uscita(QEvent::FocusOut, c.motivo);
        QApplication::sendEvent(finestra.numero, &uscita);
        EXPECT_EQ(finestra.numero->text(), c.atteso);
    }
}

// The length limit holds for what the operator types; the change on leaving
// is never cut by it, and the limit holds again once the text fits.
TEST_F(RegoleCampi, TheChangeOnLeavingIsNeverCutByTheLengthLimit) {
    QLineEdit* importo = finestra.importo;
    importo->setFocus();
    // The sixth character is refused by the five-character limit.
    QTest::keyClicks(importo, "123456");
    EXPECT_EQ(importo->text(), "12345");
    QTest::keyClick(importo, Qt::Key_Backspace);

    // Return leaves the field for numero, so ",00" is added to "1234", giving seven characters
    // against a limit of five.
    QTest::keyClick(importo, Qt::Key_Return);
    EXPECT_EQ(importo->text(), "1234,00");

    // Typed keys cannot make the text longer than what the program wrote...
    importo->setFocus();
    importo->end(false);
    // At seven characters a typed key is refused, even though the text is already over the limit.
    QTest::keyClicks(importo, "9");
    EXPECT_EQ(importo->text(), "1234,00");
    // ...and once it fits the width again, the width holds.
    for (int i = 0; i < 3; ++i) {
        // Three backspaces leave "1234"; of the two digits typed next, only "5" fits the limit.
        QTest::keyClick(importo, Qt::Key_Backspace);
    }
    QTest::keyClicks(importo, "56");
    EXPECT_EQ(importo->text(), "12345");
    EXPECT_EQ(importo->maxLength(), 5);
}

TEST_F(RegoleCampi, TheFocusFrameLiesBehindTheFieldAndFollowsIt) {
    QWidget* cornice = finestra.cornice;
    finestra.cifre->setFocus();
    EXPECT_FALSE(cornice->isVisible());
    finestra.numero->setFocus();
    EXPECT_TRUE(cornice->isVisible());
    // The frame is the field's rectangle grown by 4 pixels on each side: (20,20,120,24) becomes
    // (16,16,128,32).
    EXPECT_EQ(cornice->geometry(), QRect(16, 16, 128, 32));
    // childAt finds the field at a point both widgets cover, so the frame lies beneath the field.
    EXPECT_EQ(finestra.childAt(30, 30), finestra.numero);

    finestra.numero->setGeometry(40, 100, 200, 30);
    // After the field moves, the frame follows: (40,100,200,30) becomes (36,96,208,38).
    EXPECT_EQ(cornice->geometry(), QRect(36, 96, 208, 38));

    QTest::mouseClick(finestra.cifre, Qt::LeftButton);
    EXPECT_FALSE(cornice->isVisible());
}

} // namespace
