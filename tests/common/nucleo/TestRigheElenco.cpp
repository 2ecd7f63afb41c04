/*
 * Tests the fixed-column text lines built for list views. AccodaColonna trims one column and pads
 * or cuts it to its width. RigaRicevuta lays out a decoded receipt. AccodaRigaRicevuta and
 * AccodaRigaElenco append a line built straight from an encoded record to a VociElenco, together
 * with a number. The fixed offsets checked here pin where each column starts: a receipt's amount
 * begins at InizioImportoRigaRicevuta, and a customer line's chosen field at InizioCodaRigaElenco.
 */
#include "common/nucleo/RigheElenco.h"
#include "tests/support/CampoGrezzo.h"
#include "tests/support/VociProva.h"

#include <gtest/gtest.h>

namespace {

TEST(RigheElenco, AColumnIsTheTrimmedTextCutOrFilledToItsWidth) {
    struct Caso {
        const char* nome;
        QByteArray testo;
        qsizetype larghezza;
        QByteArray atteso;
    };
    const Caso casi[] = {
        {"shorter text filled", "ab", 5, "ab   "},
        {"longer text cut", "abcdefgh", 5, "abcde"},
        {"blanks at both ends go first", "  ab \t", 4, "ab  "},
        {"empty field is a column of blanks", "", 3, "   "},
        {"an accented letter counts as one", "\xC8\xC8\xC8\xC8", 3, "\xC8\xC8\xC8"},
        {"exactly the width", "abc", 3, "abc"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Starting from "x" shows the column is appended to the line instead of replacing it.
        QByteArray riga = "x";
        AccodaColonna(riga, c.testo, c.larghezza);
        EXPECT_EQ(riga, "x" + c.atteso);
    }
}

TRicevuta Ricevuta() {
    // A customer and plate longer than their columns, and times and total padded with blanks, so
    // the layout tests see both cutting and trimming.
    TRicevuta r;
    r[TRicevuta::Data] = "15/03/2026";
    r[TRicevuta::Cliente] = QString(60, u'C');
    r[TRicevuta::Veicolo] = "Fiat Panda";
    r[TRicevuta::Targa] = "AB123CDXYZ12";
    r[TRicevuta::DaOre] = "08";
    r[TRicevuta::DaMin] = "05";
    r[TRicevuta::AOre] = " 9";
    r[TRicevuta::AMin] = "30 ";
    r[TRicevuta::Totale] = " 12,50 ";
    return r;
}

TEST(RigheElenco, TheReceiptLinePutsEveryColumnInItsPlace) {
    const QString riga = RigaRicevuta(Ricevuta());

    // "Data: " plus ten date characters plus two blanks make 18, so the customer column starts at
    // 18 and runs 45 characters.
    EXPECT_EQ(riga.left(18), "Data: 15/03/2026  ");
    EXPECT_EQ(riga.mid(18, 45), QString(45, u'C')) << "a 60-character customer is cut to 45";
    EXPECT_EQ(riga.mid(63, 8 + 25), "  Auto: Fiat Panda" + QString(15, u' '));
    EXPECT_EQ(riga.mid(96, 9 + 10), "  Targa: AB123CDXYZ") << "a 12-character plate is cut to 10";
    EXPECT_EQ(riga.mid(115, 6 + 5), "  Da: 08:05");
    // " 9" and "30 " are trimmed first, then padded back to their width of 5.
    EXPECT_EQ(riga.mid(126, 5 + 5), "  A: 9:30 ");
    // The total is trimmed and not padded, so the line ends with "12,50".
    EXPECT_EQ(riga.mid(136, 9), QStringLiteral("  Tot. € "));
    EXPECT_EQ(riga.mid(InizioImportoRigaRicevuta), "12,50") << "the amount starts at 146";
}

TEST(RigheElenco, AnEmptyReceiptKeepsItsColumns) {
    const QString riga = RigaRicevuta(TRicevuta{});
    // With no amount the line ends exactly where the amount would start, and the ":" between the
    // empty hours and minutes still shows.
    EXPECT_EQ(riga.size(), InizioImportoRigaRicevuta);
    EXPECT_EQ(riga.mid(115, 11), "  Da: :    ");
    EXPECT_EQ(riga.mid(6, 10), QString(10, u' '));
}

TEST(RigheElenco, AnAccentedCustomerKeepsTheAmountInPlace) {
    TRicevuta r = Ricevuta();
    // Accented letters count as one character each, so the amount does not shift.
    r[TRicevuta::Cliente] = QStringLiteral("NICCOLÒ È");
    EXPECT_EQ(RigaRicevuta(r).mid(InizioImportoRigaRicevuta), "12,50");
}

// The line is written from the fields as stored, not from their decoded
// texts: every byte must show as its character, trimming must take exactly
// the characters of code 32 or less, and a length byte above the width
// (a damaged file) must read as the width.
TEST(RigheElenco, TheLineOfFieldsAsStoredShowsThemAsTheirDecodedTexts) {
    using R = TRicevuta;
    QByteArray archivio = Codifica(Ricevuta());
    // The raw bytes hold a leading tab, then 0x80, 0x81 and 0xA0, then a blank and a zero byte at
    // the end; the tab, the blank and the zero byte are trimmed.
    ScriviCampoGrezzo(archivio, 1, R::Cliente, QByteArray("\t\x80uro\x81\xA0 \0", 8));
    ScriviCampoGrezzo(archivio, 1, R::Targa, QByteArray(255, 'T'));
    // 0x1F is below 32, so it is trimmed and the hour reads 8.
    ScriviCampoGrezzo(archivio, 1, R::DaOre, QByteArray(1, '\x1F') + '8');
    // The zero bytes and the blank after the amount are trimmed away.
    ScriviCampoGrezzo(archivio, 1, R::Totale, QByteArray("12,50\0\0 ", 8));
    ScriviCampoGrezzo(archivio, 1, R::Pagamento, QByteArray(255, 'P'));

    VociElenco voci;
    // 4 is the number stored with the line, as numero(0) shows.
    AccodaRigaRicevuta(voci, VistaRecord<R>(archivio), 4);
    ASSERT_EQ(voci.size(), 1);
    EXPECT_EQ(voci.numero(0), 4);
    const QString riga = voci.riga(0);
    EXPECT_EQ(riga.mid(18, 45), QStringLiteral("\u20ACuro\u0081\u00A0") + QString(39, u' '))
        << "the no-break space (0xA0) is above 32 and stays";
    EXPECT_EQ(riga.mid(105, 10), QString(10, u'T'));
    EXPECT_EQ(riga.mid(115, 11), "  Da: 8:05 ");
    EXPECT_EQ(riga.mid(InizioImportoRigaRicevuta), "12,50");
    // The raw route and the decoded route must give the same line.
    EXPECT_EQ(riga, RigaRicevuta(Decodifica<R>(archivio)));
}

TEST(RigheElenco, TheCustomerLineEndsWithTheChosenFieldWhole) {
    TSchedaCliente s;
    s[TSchedaCliente::Cliente] = QString(30, u'N');
    s[TSchedaCliente::Recapito] = " 333 1234567 ";
    s[TSchedaCliente::Veicolo] = "Fiat Panda";
    s[TSchedaCliente::Targa] = "AB123CDXYZ12";
    s[TSchedaCliente::Note] = QString(250, u'n');
    s[TSchedaCliente::Questioni] = QStringLiteral("da richiamare è urgente");
    const QByteArray byte = Codifica(s);
    VociElenco voci;
    AccodaRigaElenco(voci, VistaRecord<TSchedaCliente>(byte), TSchedaCliente::Note, 2);
    AccodaRigaElenco(voci, VistaRecord<TSchedaCliente>(byte), TSchedaCliente::Questioni, 3);
    // 30 N cut to 26, the phone trimmed and padded, and the plate kept whole at 12 characters,
    // unlike the 10 of the receipt line.
    const QString testa = QString(26, u'N') + "  Tel. 333 1234567    " + "  Veicolo: Fiat Panda" +
                          QString(20, u' ') + "  Targa: AB123CDXYZ12  ";
    ASSERT_EQ(testa.size(), InizioCodaRigaElenco);
    EXPECT_EQ(voci.riga(0), testa + QString(250, u'n'));
    EXPECT_EQ(voci.riga(1), testa + QStringLiteral("da richiamare è urgente"));
    // Numeri lists the numbers in the order the lines were appended.
    EXPECT_EQ(Numeri(voci), (QList<qint64>{2, 3}));
}

} // namespace
