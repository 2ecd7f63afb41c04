/*
 * Tests the results list from a designer form: lines built from texts and record numbers are
 * loaded with impostaVoci, then checked through the view's model, the row-to-record mapping, the
 * selection, the doppioClic signal, the horizontal scroll extent and TrovaInLista. Each test gets
 * its own fixture, whose form is set up and shown before the test body runs, so the promoted list
 * exists and has real geometry. Several checks hang on processEvents, because the list's scroll
 * range is recomputed only after pending events run.
 */
#include "common/interfaccia/ListaRisultati.h"
#include "tests/support/Ambiente.h"
#include "tests/support/VociProva.h"

#include "ui_ProvaElenco.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// A window designed with the list as a promoted list view.
class Lista : public Ambiente {
protected:
    // The window must be exposed before the tests measure anything: visualRect, the viewport size
    // and the scroll bar range all depend on a laid-out, shown widget.
    Lista() {
        progetto.setupUi(&finestra);
        finestra.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    }
    ListaRisultati& lista() { return *progetto.lstRecords; }
    // How wide the content scrolls, in pixels.
    int estensione() {
        // Scroll bar maximum plus viewport width is the full content width: a maximum of 1200 with
        // a 400-pixel viewport means content 1600 pixels wide.
        return lista().horizontalScrollBar()->maximum() + lista().viewport()->width();
    }
    // A line's width in the list's font.
    int larghezza(const QString& riga) {
        // The font comes from row 0's FontRole, so this needs at least one row; it is valid for
        // every row because each row uses the one font checked in the first test.
        return QFontMetrics(lista().model()->index(0, 0).data(Qt::FontRole).value<QFont>())
            .horizontalAdvance(riga);
    }

    QWidget finestra;
    Ui::ProvaElenco progetto;
};

// The lines with the record numbers 10, 20, 30, ...
VociElenco VociNumerate(const QStringList& righe) {
    // Numbers 10, 20, 30… rather than the row index, so a sorted list shows which original line
    // each row came from.
    QList<qint64> numeri;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        numeri.append(10 * (i + 1));
    }
    return Voci(righe, numeri);
}

TEST_F(Lista, LinesAreShownExactlyAsBuiltInCourierNew12Black) {
    const QStringList righe = {"  rientrata  ", "", "\tcon tab "};
    lista().impostaVoci(VociNumerate(righe));
    // A successful aggiungi appends the line with record number 7, which becomes row 3.
    EXPECT_TRUE(lista().aggiungi(u"   in coda ", 7));
    // A refused line is not appended, which is why the row count below is still 4.
    EXPECT_FALSE(lista().aggiungi(u"fuori dalla tabella \u0101", 8))
        << "a character Windows-1252 cannot hold";
    EXPECT_EQ(Righe(lista().voci()), righe + QStringList{"   in coda "});
    ASSERT_EQ(lista().model()->rowCount(), 4);
    const QModelIndex prima = lista().model()->index(0, 0);
    EXPECT_EQ(prima.data().toString(), "  rientrata  ");
    const QFont carattere = prima.data(Qt::FontRole).value<QFont>();
    EXPECT_EQ(carattere.family(), "Courier New");
    EXPECT_EQ(carattere.pointSize(), 12);
    EXPECT_EQ(prima.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
    EXPECT_EQ(lista().numeroRecord(3), 7);
    // A row past the end gives 0 instead of failing.
    EXPECT_EQ(lista().numeroRecord(4), 0) << "no such row";

    lista().svuota();
    EXPECT_EQ(lista().conta(), 0);
    EXPECT_EQ(lista().rigaSelezionata(), -1);
}

TEST_F(Lista, SortedLinesKeepTheirRecordNumbers) {
    VociElenco v = VociNumerate({"verdi", "Bianchi", "rossi", "bianchi"});
    // Sorting moves the numbers with their lines: "Bianchi" was the second line, so row 0 must
    // still report 20.
    v.ordina();
    lista().impostaVoci(std::move(v));
    EXPECT_EQ(Righe(lista().voci()), (QStringList{"Bianchi", "bianchi", "rossi", "verdi"}));
    for (const auto& [riga, numero] : {std::pair{0, 20}, {1, 40}, {2, 30}, {3, 10}}) {
        EXPECT_EQ(lista().numeroRecord(riga), numero) << riga;
    }
}

TEST_F(Lista, DoubleClickOnARowGivesThatRow) {
    QStringList righe;
    for (int i = 0; i < 200; ++i) {
        righe << QStringLiteral("riga %1").arg(i);
    }
    lista().impostaVoci(VociNumerate(righe));
    QSignalSpy doppi(&lista(), &ListaRisultati::doppioClic);

    // Selecting row 150 scrolls it into view, so row 151 has an on-screen rect to click; without
    // this the click point would fall outside the viewport.
    lista().selezionaRiga(150); // scrolls down there
    const QModelIndex indice = lista().model()->index(151, 0);
    QTest::mouseDClick(lista().viewport(), Qt::LeftButton, {}, lista().visualRect(indice).center());
    ASSERT_EQ(doppi.size(), 1);
    // The signal carries the clicked row as a qsizetype.
    EXPECT_EQ(doppi.first().first().value<qsizetype>(), 151);
    EXPECT_EQ(lista().rigaSelezionata(), 151);

    // Below the last line of a short list with nothing selected.
    lista().impostaVoci(VociNumerate({"sola"}));
    // Five pixels above the viewport's bottom edge lies below the only row, so the signal must
    // report -1.
    QTest::mouseDClick(lista().viewport(), Qt::LeftButton, {},
                       QPoint(20, lista().viewport()->height() - 5));
    ASSERT_EQ(doppi.size(), 2);
    EXPECT_EQ(doppi.last().first().value<qsizetype>(), -1);
}

TEST_F(Lista, LongLinesScrollSideways) {
    struct Caso {
        const char* nome;
        int larghezzaVoce;
        qsizetype caratteri;
    };
    const Caso casi[] = {
        {"a short line scrolls to the item width", 1600, 10},
        {"the summaries' item width", 1500, 10},
        {"a line longer than the item scrolls to its end", 1600, 400},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A line of exactly c.caratteri characters, so its pixel width can be measured and
        // compared with the item width.
        const QString riga = QString(c.caratteri - 1, u'x') + u'Z';
        // As the windows do: the lines first, then the item width.
        lista().impostaVoci(VociNumerate({riga, "corta"}));
        lista().impostaLarghezzaVoce(c.larghezzaVoce);
        // Lets the list apply the deferred update of its scroll range before it is measured.
        QCoreApplication::processEvents();
        // The content must be as wide as the larger of the item width and the line itself; the 40
        // pixels of slack below allow for margins and the frame.
        const int attesa = std::max(c.larghezzaVoce, larghezza(riga));
        EXPECT_GE(estensione(), attesa);
        EXPECT_LE(estensione(), attesa + 40);
    }

    // A line added later that is longer than all the others widens the list.
    lista().impostaVoci(VociNumerate({"corta"}));
    lista().impostaLarghezzaVoce(1600);
    QCoreApplication::processEvents();
    const QString lunga = QString(300, u'x');
    // No record number is given here, so aggiungi falls back to its default.
    ASSERT_TRUE(lista().aggiungi(lunga));
    QCoreApplication::processEvents();
    EXPECT_GE(estensione(), larghezza(lunga));
}

TEST_F(Lista, FindNextSelectsTheLineOrShowsTheKindsNotice) {
    // The last search key is kept for each kind, so it is cleared before the test to make the
    // search start afresh, and cleared again at the end so later tests start the same way.
    UltimaChiave(TipoElenco::TrovaRicevute).clear();
    lista().impostaVoci(VociNumerate({"uno", "DUE", "tre", "due"}));
    // The search ignores case: "DUE" in row 1 is found first, and the second search continues
    // after the current selection to reach row 3.
    TrovaInLista(lista(), "due", TipoElenco::TrovaRicevute);
    EXPECT_EQ(lista().rigaSelezionata(), 1);
    TrovaInLista(lista(), "due", TipoElenco::TrovaRicevute);
    EXPECT_EQ(lista().rigaSelezionata(), 3);
    EXPECT_TRUE(ui.eventi().isEmpty());

    lista().svuota();
    TrovaInLista(lista(), "due", TipoElenco::TrovaRicevute);
    // On an empty list each kind gives the same notice text, but in a different form: a message
    // for TrovaRicevute and an information box for RiepAnnuale.
    TrovaInLista(lista(), "due", TipoElenco::RiepAnnuale);
    ASSERT_EQ(ui.eventi().size(), 2);
    EXPECT_EQ(ui.eventi()[0].tipo, InterazioneProva::Tipo::Messaggio);
    EXPECT_EQ(ui.eventi()[1].tipo, InterazioneProva::Tipo::Informazione);
    EXPECT_EQ(ui.testi(), QStringList(2, AvvisoElencoVuoto));
    UltimaChiave(TipoElenco::TrovaRicevute).clear();
    UltimaChiave(TipoElenco::RiepAnnuale).clear();
}

TEST_F(Lista, AHundredThousandLinesOpenAndScrollToTheEnd) {
    QStringList righe;
    righe.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        righe << QStringLiteral("riga %1").arg(i);
    }
    lista().impostaVoci(VociNumerate(righe));
    lista().selezionaRiga(99999);
    QCoreApplication::processEvents();
    const QModelIndex ultima = lista().model()->index(99999, 0);
    // The last row must lie wholly inside the viewport after selecting it, and hit-testing its
    // centre must return that row.
    const QRect riquadro = lista().visualRect(ultima);
    EXPECT_GE(riquadro.top(), 0);
    EXPECT_LE(riquadro.bottom(), lista().viewport()->height());
    EXPECT_EQ(lista().indexAt(lista().visualRect(ultima).center()).row(), 99999);
}

} // namespace
