/*
 * Tests the fixed-width record encoding. Each field sits at its offset as one length byte followed
 * by a slot of its width. Text is trimmed and cut, then stored one byte per character, with
 * characters the encoding lacks stored as '?'. Decodifica reads the stored bytes back. Campo pulls
 * one field's bytes out of an encoded record and ByteCampo builds the expected length-plus-slot
 * bytes, so the tests check the raw layout as well as the decoded text.
 */
#include "common/nucleo/Record.h"

#include <gtest/gtest.h>

namespace {

// The length byte and the text bytes of one field of an encoded record.
template <typename Record> QByteArray Campo(const QByteArray& record, typename Record::Campo c) {
    const DefinizioneCampo& d = Record::campi[c];
    // The slot spans the length byte at offset plus larghezza text bytes, hence the width plus
    // one.
    return record.mid(d.offset, d.larghezza + 1);
}

QByteArray ByteCampo(QByteArrayView testo, int larghezza) {
    // Bytes past the text stay zero, so the expected slot is zero-padded after the text.
    QByteArray atteso(larghezza + 1, '\0');
    atteso[0] = static_cast<char>(testo.size());
    atteso.replace(1, testo.size(), testo.toByteArray());
    return atteso;
}

struct CasoCampo {
    TRicevuta::Campo campo;
    QString scritto;
    QByteArray memorizzato;
    QString riletto;
};

TEST(Record, ReceiptFieldsAreTrimmedConvertedAndCut) {
    // Trimming comes before the cut, so leading blanks never use up width. A cut can still leave a
    // trailing blank: "1 2" in a two-wide slot stores "1 " and reads back "1".
    const std::vector<CasoCampo> casi = {
        {TRicevuta::Cliente, QString::fromUtf8("  Caffè  Rossi \t"), "Caff\xE8  Rossi",
         QString::fromUtf8("Caffè  Rossi")},
        {TRicevuta::Totale, "1234567890123,45", "1234567890123,4", "1234567890123,4"},
        {TRicevuta::Tariffa, "123456789012345", "123456789012345", "123456789012345"},
        {TRicevuta::Pagamento, QString::fromUtf8("€ a ł"), "\x80 a ?", QString::fromUtf8("€ a ?")},
        {TRicevuta::Targa, "   ", "", ""},
        // Cut first, so the blank before the cut is stored and trimmed on loading.
        {TRicevuta::Targa, "AB1234567890 X", "AB1234567890", "AB1234567890"},
        {TRicevuta::DaOre, "1 2", "1 ", "1"},
    };
    for (const auto& c : casi) {
        TRicevuta r;
        r[c.campo] = c.scritto;
        const QByteArray byte = Codifica(r);
        ASSERT_EQ(byte.size(), TRicevuta::dimensione);
        EXPECT_EQ(Campo<TRicevuta>(byte, c.campo),
                  ByteCampo(c.memorizzato, TRicevuta::campi[c.campo].larghezza))
            << c.scritto.toStdString();
        EXPECT_EQ(Decodifica<TRicevuta>(byte)[c.campo], c.riletto) << c.scritto.toStdString();
    }
}

TEST(Record, EveryFieldKeepsToItsOwnBytes) {
    TRicevuta r;
    for (int i = 0; i < TRicevuta::NumeroCampi; ++i) {
        // 300 copies of the field's own letter exceed every width, so bytes spilling into a
        // neighbouring slot would show up as the wrong letter there.
        r.valori[i] = QString(300, QChar(u'A' + i));
    }
    const QByteArray byte = Codifica(r);
    for (int i = 0; i < TRicevuta::NumeroCampi; ++i) {
        const int larghezza = TRicevuta::campi[i].larghezza;
        EXPECT_EQ(Campo<TRicevuta>(byte, TRicevuta::Campo(i)),
                  ByteCampo(QByteArray(larghezza, char('A' + i)), larghezza));
    }
    const TRicevuta letto = Decodifica<TRicevuta>(byte);
    for (int i = 0; i < TRicevuta::NumeroCampi; ++i) {
        EXPECT_EQ(letto.valori[i], r.valori[i].left(TRicevuta::campi[i].larghezza));
    }
}

TEST(Record, ALengthByteAboveTheWidthReadsAsTheWidth) {
    // Clamping: a length byte of 255 on the 12-wide plate reads 12 characters, 251 on the 250-wide
    // payment reads 250, and 3 reads exactly three.
    QByteArray byte(TRicevuta::dimensione, 'X');
    const int targa = TRicevuta::campi[TRicevuta::Targa].offset;
    const int cliente = TRicevuta::campi[TRicevuta::Cliente].offset;
    byte[targa] = static_cast<char>(255);
    byte[cliente] = 3;
    byte[TRicevuta::campi[TRicevuta::Pagamento].offset] = static_cast<char>(251);

    const TRicevuta r = Decodifica<TRicevuta>(byte);
    EXPECT_EQ(r[TRicevuta::Targa], QString(12, u'X'));
    EXPECT_EQ(r[TRicevuta::Cliente], "XXX");
    EXPECT_EQ(r[TRicevuta::Pagamento], QString(250, u'X'));
}

TEST(Record, CustomerTextOfTheFullWidthIsStoredWhole) {
    TSchedaCliente s;
    // A note of exactly 250 characters must survive whole, while 251 estremi lose their last
    // character.
    s[TSchedaCliente::Note] = QString(249, u'n') + u'z';
    s[TSchedaCliente::Estremi] = QString(250, u'e') + u'!';
    // Sixteen characters: the price slot keeps the first fifteen.
    s[TSchedaCliente::Prezzo] = "1234567890123,45";
    const TSchedaCliente letta = Decodifica<TSchedaCliente>(Codifica(s));
    EXPECT_EQ(letta[TSchedaCliente::Note], s[TSchedaCliente::Note]);
    EXPECT_EQ(letta[TSchedaCliente::Estremi], QString(250, u'e'));
    EXPECT_EQ(letta[TSchedaCliente::Prezzo], "1234567890123,4");
}

TEST(Record, RecontactFlagIsStoredAsFixedBytes) {
    TSchedaCliente s;
    // Each flag text from testoRicontatta must store as the same fixed bytes, with a length byte
    // of 2.
    s[TSchedaCliente::Ricontatta] = TSchedaCliente::testoRicontatta(true);
    EXPECT_EQ(Campo<TSchedaCliente>(Codifica(s), TSchedaCliente::Ricontatta),
              QByteArray("\x02\x53\xEC"));
    s[TSchedaCliente::Ricontatta] = TSchedaCliente::testoRicontatta(false);
    EXPECT_EQ(Campo<TSchedaCliente>(Codifica(s), TSchedaCliente::Ricontatta),
              QByteArray("\x02\x4E\x6F"));
}

TEST(Record, RecontactFlagLoadsOnlyFromSiOrNo) {
    // Only the two exact stored forms give a flag. A different case, a different length, a
    // different accented byte or an empty slot all give no value.
    const std::vector<std::pair<QByteArray, std::optional<bool>>> casi = {
        {QByteArray("\x02\x53\xEC"), true},
        {QByteArray("\x02No"), false},
        {QByteArray("\x01S"), std::nullopt},
        {QByteArray("\x02si"), std::nullopt},
        {QByteArray("\x02NO"), std::nullopt},
        {QByteArray("\x02S\xCC"), std::nullopt},
        {QByteArray("\x00\x00\x00", 3), std::nullopt},
    };
    for (const auto& [byte, atteso] : casi) {
        // A zero-filled record isolates the flag; only its three bytes are replaced.
        QByteArray record(TSchedaCliente::dimensione, '\0');
        record.replace(TSchedaCliente::campi[TSchedaCliente::Ricontatta].offset, 3, byte);
        EXPECT_EQ(Decodifica<TSchedaCliente>(record).ricontatta(), atteso) << byte.toHex().data();
    }
}

} // namespace
