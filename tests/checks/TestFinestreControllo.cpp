/*
 * Drives four check windows (tax code, VAT number, credit card and IBAN) through the same
 * scenarios. Each window is described by a Finestra row giving its constructor, its edit's object
 * name and length, and one preset the check accepts and one it sends back. FinestraAperta builds a
 * window, prepares its design and finds the edit and the Controlla and Chiudi buttons by object
 * name. The fixtures derive from Ambiente, whose ui member records each message box shown; tests
 * read them through eventi() and ultimo(). Further suites cover long presets, typing, lower-case
 * codes and the digit-only edits.
 */
#include "checks/Carta.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIVA.h"
#include "tests/checks/Esiti.h"
#include "tests/support/Ambiente.h"
#include "tests/support/Azioni.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using Tipo = InterazioneProva::Tipo;

struct Finestra {
    const char* nome;
    std::function<FinestraControllo*()> crea;
    const char* campo;
    const char* titolo;
    int lunghezza;
    const char* valido;     // a preset the check finds valid
    const char* messaggio;  // the start of the message that says so
    const char* rifiutato;  // a preset the check sends back for correction
    const char* correggere; // the start of the warning that says so
};

// Lets gtest print a parameter as the window's name instead of a byte dump.
void PrintTo(const Finestra& finestra, std::ostream* uscita) {
    *uscita << finestra.nome;
}

// Each refused preset is one character short of its edit's length, except the card's, which is
// made of blanks only.
const Finestra codFisc{"CodFisc",
                       [] { return new TfrmCodFisc(); },
                       "txtCodFisc",
                       " Controllo codice fiscale",
                       16,
                       "RSSMRA85T10A562S",
                       "Il codice fiscale digitato è VALIDO.",
                       "RSSMRA85T10A562",
                       "Attenzione: il codice fiscale deve essere"};
const Finestra partitaIva{"PartitaIva",
                          [] { return new TfrmPartitaIva(); },
                          "txtPartitaIva",
                          " Controllo partita IVA",
                          11,
                          "01234561015",
                          "Il numero di partita IVA digitato risulta VALIDO.",
                          "0123456101",
                          "Attenzione: la partita IVA deve essere"};
// The card's success message repeats the number as typed, blanks included, so the expected start
// holds the number too.
const Finestra carta{"Carta",
                     [] { return new TfrmCarta(); },
                     "txtNumero",
                     " Controllo carta di credito",
                     30,
                     "4111 1111 1111 1111",
                     "Il numero di carta di credito 4111 1111 1111 1111 risulta valido.",
                     "   ",
                     "Attenzione: immettere il numero di carta di credito"};
const Finestra iban{"Iban",
                    [] { return new TfrmIban(); },
                    "txtIban",
                    " Controllo IBAN",
                    27,
                    "IT60X0542811101000000123456",
                    "L'IBAN digitato è VALIDO.",
                    "IT60X054281110100000012345",
                    "Attenzione: l'IBAN deve essere"};

// A fresh window with its design built, as its opener's preset builds it.
FinestraControllo* Preparata(FinestraControllo* finestra) {
    // Returns its argument so that it can sit in FinestraAperta's member initializer, where the
    // findChild calls that follow then run on the built design.
    finestra->PreparaDisegno();
    return finestra;
}

// A check window of one kind, with its edit and buttons.
class FinestraAperta {
public:
    // Each lookup is by object name and yields nullptr when the child is missing.
    // FinestreControllo asserts on these pointers in SetUp, while the other suites use them
    // directly.
    explicit FinestraAperta(const Finestra& tipo)
        : finestra(Preparata(tipo.crea())), campo(finestra->findChild<QLineEdit*>(tipo.campo)),
          controlla(finestra->findChild<QPushButton*>("btnControlla")),
          chiudi(finestra->findChild<QPushButton*>("btnChiudi")) {}

    // Presets the edit and shows the window.
    void mostra(const QString& testo) {
        campo->setText(testo);
        finestra->show();
    }

    // Must stay declared before the widget pointers, because members are initialized in
    // declaration order and campo, controlla and chiudi are looked up through finestra.
    std::unique_ptr<FinestraControllo> finestra;
    QLineEdit* campo;
    QPushButton* controlla;
    QPushButton* chiudi;
};

// aperta is built from GetParam() while the fixture is constructed, before SetUp. If a widget is
// missing, SetUp's failed ASSERT stops the test before its body dereferences it.
class FinestreControllo : public Ambiente, public ::testing::WithParamInterface<Finestra> {
protected:
    void SetUp() override {
        ASSERT_NE(aperta.campo, nullptr);
        ASSERT_NE(aperta.controlla, nullptr);
        ASSERT_NE(aperta.chiudi, nullptr);
    }

    QWidget* Fuoco() const { return aperta.finestra->focusWidget(); }
    bool aperto() const { return aperta.finestra->isVisible(); }

    FinestraAperta aperta{GetParam()};
};

TEST_P(FinestreControllo, DesignAsGiven) {
    const auto& f = *aperta.finestra;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(GetParam().titolo));
    EXPECT_EQ(aperta.campo->maxLength(), GetParam().lunghezza);
    EXPECT_EQ(aperta.campo->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(aperta.campo->font().pointSize(), 20);
    EXPECT_TRUE(aperta.campo->font().bold());
    EXPECT_EQ(aperta.controlla->text(), QStringLiteral("Controlla"));
    EXPECT_EQ(aperta.chiudi->text(), QStringLiteral("Chiudi"));
    ASSERT_NE(f.findChild<QLabel*>("lblTitolo"), nullptr);
    const auto* logo = f.findChild<QLabel*>("imgLogo");
    ASSERT_NE(logo, nullptr);

    aperta.mostra({});
    // The picture is drawn when the window shows.
    EXPECT_FALSE(logo->pixmap().isNull());
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    // The title bar has no close button; of the keys and buttons tried here, only Chiudi closes
    // the window.
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// The first Enter in the edit only moves focus to Controlla, showing nothing and leaving the
// window open. The second Enter, on Controlla, runs the check: one information box with OK and
// Cancel, then the window closes.
TEST_P(FinestreControllo, EnterMovesToControllaAndEnterAgainChecks) {
    aperta.mostra(QString::fromUtf8(GetParam().valido));
    EXPECT_EQ(Fuoco(), aperta.campo);

    QTest::keyClick(aperta.campo, Qt::Key_Return);
    EXPECT_EQ(Fuoco(), aperta.controlla);
    EXPECT_TRUE(ui.eventi().isEmpty());
    EXPECT_TRUE(aperto());

    QTest::keyClick(Fuoco(), Qt::Key_Return);
    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, Tipo::Informazione);
    EXPECT_TRUE(ui.ultimo().testo.startsWith(QString::fromUtf8(GetParam().messaggio)))
        << ui.ultimo().testo.toStdString();
    EXPECT_EQ(ui.ultimo().pulsanti, QStringList({"OK", "Cancel"}));
    EXPECT_FALSE(aperto());
}

TEST_P(FinestreControllo, RefusedTextWarnsAndStaysOpenWithTheFocusInTheEdit) {
    aperta.mostra(QString::fromUtf8(GetParam().rifiutato));
    // Focus is placed on Controlla first, so the last assertion shows the refusal moving it back
    // into the edit.
    aperta.controlla->setFocus();

    QTest::mouseClick(aperta.controlla, Qt::LeftButton);

    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, Tipo::Avviso);
    EXPECT_TRUE(ui.ultimo().testo.startsWith(QString::fromUtf8(GetParam().correggere)))
        << ui.ultimo().testo.toStdString();
    EXPECT_EQ(ui.ultimo().pulsanti, QStringList({"OK", "Cancel"}));
    EXPECT_TRUE(aperto());
    EXPECT_EQ(Fuoco(), aperta.campo);
}

// Escape is sent to the edit and to the window itself, and neither closes it. Only the Chiudi
// click does, and it shows no message.
TEST_P(FinestreControllo, ChiudiClosesWithoutAMessageAndEscapeDoesNot) {
    aperta.mostra(QString::fromUtf8(GetParam().valido));

    QTest::keyClick(aperta.campo, Qt::Key_Escape);
    QTest::keyClick(aperta.finestra.get(), Qt::Key_Escape);
    EXPECT_TRUE(aperto());

    QTest::mouseClick(aperta.chiudi, Qt::LeftButton);
    EXPECT_FALSE(aperto());
    EXPECT_TRUE(ui.eventi().isEmpty());
}

// AlDialogo runs exec and hands the open modal dialog to the second callback, which clicks
// Controlla. The assertion there reports a window still shown after a valid check.
TEST_P(FinestreControllo, TheModalRunEndsAfterTheCheck) {
    aperta.campo->setText(QString::fromUtf8(GetParam().valido));
    AlDialogo([this] { aperta.finestra->exec(); },
              [](QDialog* modale) {
                  QTest::mouseClick(modale->findChild<QPushButton*>("btnControlla"),
                                    Qt::LeftButton);
                  EXPECT_FALSE(modale->isVisible()) << "the window is still open after its check";
              });

    EXPECT_EQ(ui.eventi().size(), 1);
}

// The name generator ends each test name in the window's name, such as Carta, instead of an index.
INSTANTIATE_TEST_SUITE_P(Finestre, FinestreControllo,
                         ::testing::Values(codFisc, partitaIva, carta, iban),
                         [](const auto& info) { return std::string(info.param.nome); });

// A caller's preset longer than the window's edit: shown whole, and the check
// answers for the text as it is, not for the part the edit would keep.
struct PresetLungo {
    const Finestra* finestra;
    const char* preset;
    Tipo tipo;
    const char* risposta;
    bool chiude;
};

void PrintTo(const PresetLungo& p, std::ostream* uscita) {
    *uscita << p.finestra->nome << " \"" << p.preset << '"';
}

class PresetLunghi : public Ambiente, public ::testing::WithParamInterface<PresetLungo> {};

// The preset goes in through ImpostaValore, as a caller sets it, not through the edit. The edit
// must then hold it whole despite a shorter maxLength, and the check must judge the full text.
TEST_P(PresetLunghi, AreShownWholeAndCheckedAtTheirRealLength) {
    const PresetLungo& p = GetParam();
    std::unique_ptr<FinestraControllo> finestra(p.finestra->crea());
    finestra->ImpostaValore(QString::fromUtf8(p.preset));
    finestra->show();
    auto* campo = finestra->findChild<QLineEdit*>(p.finestra->campo);
    EXPECT_EQ(campo->text(), QString::fromUtf8(p.preset));

    QTest::mouseClick(finestra->findChild<QPushButton*>("btnControlla"), Qt::LeftButton);

    ASSERT_EQ(ui.eventi().size(), 1);
    EXPECT_EQ(ui.ultimo().tipo, p.tipo);
    EXPECT_EQ(ui.ultimo().testo, QString::fromUtf8(p.risposta));
    EXPECT_EQ(finestra->isVisible(), !p.chiude);
}

// Each preset is longer than its edit: 16 and 12 digits against 11, 17 characters against 16, 29
// against 27, and 34 against the card's 30. Only the card row expects acceptance and a closed
// window.
const PresetLungo presetLunghi[] = {
    // Cut to 11, the first one is a valid VAT number of Napoli 1.
    {&partitaIva, "0123456063712345", Tipo::Avviso,
     "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.", false},
    {&partitaIva, "012345606371", Tipo::Avviso,
     "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.", false},
    // Cut to 16, a valid tax code.
    {&codFisc, "RSSMRA85T10A562SX", Tipo::Avviso,
     "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.", false},
    // Cut to 27, a valid IBAN.
    {&iban, "IT60X0542811101000000123456 X", Tipo::Avviso,
     "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.", false},
    // Only the first 20 characters count, but the message repeats the number whole.
    {&carta, "4111 1111 1111 1111 0000 0000 0000", Tipo::Informazione,
     "Il numero di carta di credito 4111 1111 1111 1111 0000 0000 0000 risulta valido.\r\n\r\n"
     "La carta di credito è del tipo Visa.",
     true},
};

INSTANTIATE_TEST_SUITE_P(Casi, PresetLunghi, ::testing::ValuesIn(presetLunghi));

// Typing in the edits of the tax code, card and IBAN windows.
struct Digitazione {
    const Finestra* finestra;
    const char* preset;
    int cursore; // where the typing starts; -1 at the end
    const char* tasti;
    const char* testo;
    int cursoreDopo;
};

void PrintTo(const Digitazione& d, std::ostream* uscita) {
    *uscita << d.finestra->nome << " \"" << d.preset << "\" + \"" << d.tasti << '"';
}

class Digitare : public Ambiente, public ::testing::WithParamInterface<Digitazione> {};

// The text is compared before any key, so showing alone is seen to leave the preset as given;
// everything asserted afterwards comes from typing.
TEST_P(Digitare, TypedTextIsCutAndUpperCasedButAPresetIsNotTouched) {
    const Digitazione& d = GetParam();
    FinestraAperta aperta(*d.finestra);
    aperta.mostra(QString::fromUtf8(d.preset));
    EXPECT_EQ(aperta.campo->text(), QString::fromUtf8(d.preset));

    // Showing selects the preset; the user clicks where typing starts.
    aperta.campo->setCursorPosition(d.cursore >= 0 ? d.cursore : aperta.campo->text().size());
    QTest::keyClicks(aperta.campo, QString::fromUtf8(d.tasti));

    EXPECT_EQ(aperta.campo->text(), QString::fromUtf8(d.testo));
    EXPECT_EQ(aperta.campo->cursorPosition(), d.cursoreDopo);
}

// Worked cases. "  ab" shows as given, and typing "c" trims and upper-cases the whole text to
// "ABC" with the cursor at 3. " 4111 " plus "1" loses only the leading blank, giving "4111 1" with
// the cursor at 6. In "RSSMRA", a key typed at 3 lands inside the text and the cursor follows to
// 4.
const Digitazione digitazioni[] = {
    {&codFisc, "", -1, " rssmra85t10a562s", "RSSMRA85T10A562S", 16},
    {&codFisc, "rssmra", -1, "8", "RSSMRA8", 7},
    {&codFisc, "RSSMRA", 3, "x", "RSSXMRA", 4},
    {&codFisc, "  ab", -1, "c", "ABC", 3},
    // The tax code's edit filters no key; a blank typed last is cut at once.
    {&codFisc, "", -1, "a-b. c", "A-B.C", 5},
    {&iban, "", -1, "it60x0542811101000000123456", "IT60X0542811101000000123456", 27},
    {&carta, " 4111 ", -1, "1", "4111 1", 6},
};

INSTANTIATE_TEST_SUITE_P(Casi, Digitare, ::testing::ValuesIn(digitazioni));

// One loop runs the tax code and IBAN windows, and ui.svuota() clears the previous round's events
// so each window is counted from zero.
TEST_F(Ambiente, ACodeTypedInLowerCaseIsValid) {
    for (const Finestra* tipo : {&codFisc, &iban}) {
        ui.svuota();
        FinestraAperta aperta(*tipo);
        aperta.mostra({});
        QTest::keyClicks(aperta.campo, QString::fromUtf8(tipo->valido).toLower());
        QTest::mouseClick(aperta.controlla, Qt::LeftButton);

        ASSERT_EQ(ui.eventi().size(), 1) << tipo->nome;
        EXPECT_EQ(ui.ultimo().testo, QString::fromUtf8(tipo->messaggio)) << tipo->nome;
        EXPECT_FALSE(aperta.finestra->isVisible()) << tipo->nome;
    }
}

class SoloCifre : public Ambiente, public ::testing::WithParamInterface<Finestra> {};

TEST_P(SoloCifre, OnlyDigitsAndTheEditingKeysPass) {
    FinestraAperta aperta(GetParam());
    aperta.mostra({});
    auto* campo = aperta.campo;

    // Letters, signs, blanks, points and commas are all dropped: "12a-3 4.5," leaves "12345".
    QTest::keyClicks(campo, QStringLiteral("12a-3 4.5,"));
    EXPECT_EQ(campo->text(), QStringLiteral("12345"));

    // Trace: two Lefts put the cursor before 4, Delete drops 4 and Backspace drops 3, leaving
    // "125" with the cursor after 2. "12950" follows only if Home leaves the cursor there: 9 lands
    // before 5, Right passes 5, and 0 is appended.
    QTest::keyClick(campo, Qt::Key_Left);
    QTest::keyClick(campo, Qt::Key_Left);
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClick(campo, Qt::Key_Home);
    QTest::keyClicks(campo, QStringLiteral("9"));
    QTest::keyClick(campo, Qt::Key_Right);
    QTest::keyClicks(campo, QStringLiteral("0"));
    EXPECT_EQ(campo->text(), QStringLiteral("12950"));

    // Tab still passes and moves focus from the edit to Controlla.
    QTest::keyClick(campo, Qt::Key_Tab);
    EXPECT_EQ(aperta.finestra->focusWidget(), aperta.controlla);
}

INSTANTIATE_TEST_SUITE_P(Finestre, SoloCifre, ::testing::Values(partitaIva, carta),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
