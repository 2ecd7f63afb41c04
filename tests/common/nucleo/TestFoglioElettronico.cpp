/*
 * Exercises ScriviFoglio, which writes a one-line HTML table in Windows-1252 from column titles
 * and a per-cell getter, and ScriviFoglioSuFile, which writes the same table to a file. Helpers
 * build a one-column sheet in memory and cut out the bytes of its single body cell. The tests
 * cover escaping, trimming and control characters, the overall markup, write failures on a device
 * that runs out of space, and whole-file replacement on disk.
 */
#include "common/nucleo/FoglioElettronico.h"
#include "tests/support/AmbienteFile.h"

#include <QBuffer>
#include <QDir>

namespace {

// This opening tag starts every body cell. Title cells carry an extra bold style, so the first
// match is the first data cell, not the title.
constexpr char inizioCella[] = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";

// A sheet of one column and the given cells.
QByteArray Foglio(const QStringList& celle, QStringView titolo = u"Titolo") {
    const ColonnaFoglio colonne[] = {{titolo, 120}};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The getter gets a row and a column index; with one column, only the row is used.
    EXPECT_TRUE(ScriviFoglio(buffer, u"Foglio", colonne, celle.size(),
                             [&celle](qsizetype riga, qsizetype) { return celle[riga]; }));
    return buffer.data();
}

// A cell's text and the bytes written for it.
struct CasoCella {
    const char* nome;
    QString cella;
    QByteArray atteso;
};

// The bytes written for a sheet's one cell.
QByteArray Cella(const QByteArray& scritto) {
    // `inizio` points just past the opening tag, and the cut runs up to the next "</td>". For
    // example, in "…@\">a</td>" it yields "a".
    const qsizetype inizio = scritto.indexOf(inizioCella) + qstrlen(inizioCella);
    return scritto.mid(inizio, scritto.indexOf("</td>", inizio) - inizio);
}

// Leading and trailing blanks and line breaks are cut. &, <, > and " become entities, and each
// character outside the code page becomes a single '?'.
TEST(FoglioElettronico, EachCellIsTrimmedEscapedAndInWindows1252) {
    const CasoCella casi[] = {
        {"blanks and controls cut at both ends", "\t  a  b \r\n", "a  b"},
        {"ampersand", "Rossi & Figli", "Rossi &amp; Figli"},
        {"angle brackets", "<td>", "&lt;td&gt;"},
        {"double quotes", "\"Il Faro\"", "&quot;Il Faro&quot;"},
        {"an escape already written is escaped again", "&amp;", "&amp;amp;"},
        {"accented letter as one byte", QStringLiteral("Città è"), "Citt\xE0 \xE8"},
        {"euro sign", QStringLiteral("€ 5"), "\x80 5"},
        {"a letter outside the code page", QStringLiteral("Łódź"),
         "?\xF3"
         "d?"},
        {"a character beyond 16 bits is one '?'", QStringLiteral("a\U0001F697b"), "a?b"},
        {"empty", "", ""},
    };
    for (const CasoCella& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Cella(Foglio({c.cella})), c.atteso);
    }
}

// Inside a cell, a tab and other control bytes become numeric entities. CR LF, a lone CR and a
// lone LF each become one same-cell break tag.
TEST(FoglioElettronico, ControlCharactersInsideACellAreWrittenAsMarkupAndNeverBreakTheLine) {
    const QByteArray accapo = "<br style=\"mso-data-placement:same-cell\">";
    const CasoCella casi[] = {
        {"tab", "a\tb", "a&#9;b"},
        {"two tabs", "a\t\tb", "a&#9;&#9;b"},
        {"line feed", "a\nb", "a" + accapo + "b"},
        {"CR LF is one line break", "a\r\nb", "a" + accapo + "b"},
        {"a lone CR is a line break", "a\rb", "a" + accapo + "b"},
        {"an empty line between", "a\r\n\r\nb", "a" + accapo + accapo + "b"},
        {"LF then CR are two line breaks", "a\n\rb", "a" + accapo + accapo + "b"},
        {"other control bytes", "a\001b\033c\037d", "a&#1;b&#27;c&#31;d"},
        {"NUL", QStringLiteral("a") + QChar(0) + u'b', "a&#0;b"},
    };
    for (const CasoCella& c : casi) {
        SCOPED_TRACE(c.nome);
        const QByteArray scritto = Foglio({c.cella});
        EXPECT_EQ(Cella(scritto), c.atteso);
        // The check covers the whole output, titles and markup included, not only the cell.
        EXPECT_FALSE(scritto.contains('\n'));
        EXPECT_FALSE(scritto.contains('\r'));
    }
}

TEST(FoglioElettronico, TitlesAreEscapedAndTheWholeSheetIsOneLine) {
    const QByteArray scritto = Foglio({"uno", "due"}, u"Prezzi <€> & \"sconti\"");
    EXPECT_TRUE(
        scritto.contains("<td style=\"text-align: left; font-weight: bold;\" width=120 "
                         "sdnum=\"1040;0;@\">Prezzi &lt;\x80&gt; &amp; &quot;sconti&quot;</td>"));
    EXPECT_TRUE(scritto.startsWith("<html xmlns:o="));
    EXPECT_TRUE(scritto.contains("<x:Name>Foglio</x:Name>"));
    // The last cell closes the row, the table and the document with no trailing newline.
    EXPECT_TRUE(scritto.endsWith(QByteArray(inizioCella) + "due</td></tr></table></body></html>"));
    EXPECT_FALSE(scritto.contains('\n'));
    EXPECT_FALSE(scritto.contains('\r'));
}

// A device that takes a given number of bytes and then fails every write.
class DispositivoPieno : public QIODevice {
public:
    // The device opens itself so that QIODevice::write reaches writeData without a caller opening
    // it.
    explicit DispositivoPieno(qint64 spazio) : spazio_(spazio) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // A write larger than the space left fails whole rather than being cut short, and the space is
    // kept for later writes.
    qint64 writeData(const char*, qint64 n) override {
        if (n > spazio_) {
            return -1;
        }
        spazio_ -= n;
        return n;
    }

private:
    qint64 spazio_;
};

TEST(FoglioElettronico, AFailedWriteIsReported) {
    const QStringList righe(5000, QString(40, u'x'));
    // The size comes from a full write into a memory buffer. Each space tried, from none up to one
    // byte short of that size, must make ScriviFoglio return false.
    const qint64 intero = Foglio(righe).size();
    for (const qint64 spazio : {qint64(0), intero / 2, intero - 1}) {
        SCOPED_TRACE(spazio);
        DispositivoPieno dispositivo(spazio);
        const ColonnaFoglio colonne[] = {{u"Titolo", 120}};
        EXPECT_FALSE(ScriviFoglio(dispositivo, u"Foglio", colonne, righe.size(),
                                  [&righe](qsizetype riga, qsizetype) { return righe[riga]; }));
    }
}

class FoglioSuFile : public AmbienteFile {
protected:
    bool scrivi(const QString& cella) const {
        const ColonnaFoglio colonne[] = {{u"Titolo", 120}};
        // Every call writes Foglio.xls in the fixture's folder with one row holding `cella`.
        return ScriviFoglioSuFile(file(QStringLiteral("Foglio.xls")), u"Foglio", colonne, 1,
                                  [&cella](qsizetype, qsizetype) { return QStringView(cella); });
    }
};

TEST_F(FoglioSuFile, ANewExportReplacesTheFileWhole) {
    ASSERT_TRUE(scrivi(QStringLiteral("prima esportazione, più lunga della seconda")));
    ASSERT_TRUE(scrivi(QStringLiteral("seconda")));

    const QByteArray scritto = leggiFile(QStringLiteral("Foglio.xls"));
    EXPECT_TRUE(scritto.contains(">seconda</td>"));
    EXPECT_FALSE(scritto.contains("prima"));
    EXPECT_TRUE(scritto.endsWith("</html>"));
    // Only Foglio.xls is left in the folder, with no side files from the export.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{"Foglio.xls"});
}

TEST_F(FoglioSuFile, AnExportIntoAnUnwritableFolderFailsAndKeepsTheEarlierFile) {
    ASSERT_TRUE(scrivi(QStringLiteral("prima")));
    const QByteArray prima = leggiFile(QStringLiteral("Foglio.xls"));
    {
        // While `cartella_` is alive the folder is read-only, and riuscito reports whether that
        // took effect.
        SolaLettura cartella_(cartella.path());
        ASSERT_TRUE(cartella_.riuscito());
        EXPECT_FALSE(scrivi(QStringLiteral("seconda")));
    }
    EXPECT_EQ(leggiFile(QStringLiteral("Foglio.xls")), prima);
}

} // namespace
