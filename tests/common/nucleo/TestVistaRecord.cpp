#include "common/nucleo/ChiaveCampo.h"
#include "common/nucleo/CodicePagina.h"
#include "common/nucleo/Testo.h"
#include "common/nucleo/VistaRecord.h"

#include <gtest/gtest.h>

namespace {

using C = TSchedaCliente;

TEST(VistaRecord, FieldsAreReadAloneAsStoredOrDecoded) {
    TSchedaCliente s;
    s[C::Cliente] = QString::fromUtf8("Caffè Rossi");
    s[C::Note] = "note";
    s[C::Targa] = "AB123CD";
    QByteArray byte = Codifica(s);
    // A damaged length byte: read as the width, nothing past the field.
    byte[C::campi[C::Targa].offset] = static_cast<char>(200);
    byte[C::campi[C::Targa].offset + 1 + 11] = ' ';
    const VistaRecord<TSchedaCliente> vista(byte);

    EXPECT_EQ(vista.byteCampo(C::Cliente), QByteArrayView("Caff\xE8 Rossi"));
    EXPECT_EQ(vista.byteCampo(C::Targa).size(), 12);
    EXPECT_EQ(vista.campo(C::Targa), "AB123CD");
    EXPECT_EQ(vista.campo(C::Cliente), s[C::Cliente]);

    TSchedaCliente scelti;
    scelti[C::Note] = "resta";
    const std::array<C::Campo, 2> campi{C::Cliente, C::Targa};
    vista.leggi(campi, scelti);
    EXPECT_EQ(scelti[C::Cliente], s[C::Cliente]);
    EXPECT_EQ(scelti[C::Note], "resta");
    EXPECT_EQ(vista.record().valori, Decodifica<TSchedaCliente>(byte).valori);
}

TEST(ChiaveCampo, MatchesAsContieneChiaveOnTheDecodedText) {
    struct Caso {
        const char* testo;  // stored, Windows-1252
        const char* chiave; // typed, UTF-8
        bool trovata;
    };
    const Caso casi[] = {
        {"Mario Rossi", "rossi", true},
        {"mario rossi", "ROSSI", true},
        {"Mario Rossi", " rossi", true},
        {"Rossi Mario", " rossi", false},
        {"Mario Rossi", "rossi ", false},
        {"Mario Rossi ", "rossi ", true},
        {"Mario Rossi", "", false},
        {"Ross", "rossi", false},
        {"\xC8rica", "\xC3\xA8rica", false}, // È is not è
        {"\xC8rica", "\xC3\x88RICA", true},
        {"\xE8 \x80 5", "\xE2\x82\xAC 5", true}, // the euro sign is byte 0x80
        {"Rossi?", "rossi\xC5\x82", false},      // ł has no byte: not even '?'
        {"Rossi?", "rossi?", true},
        {"[AB]", "[ab]", true},
    };
    for (const Caso& c : casi) {
        const QByteArrayView testo(c.testo);
        const QString chiave = QString::fromUtf8(c.chiave);
        EXPECT_EQ(ChiaveCampo(chiave).in(testo), c.trovata) << c.testo << " / " << c.chiave;
        EXPECT_EQ(ContieneChiave(CodicePagina::DaWindows1252(testo), MinuscoloAscii(chiave)),
                  c.trovata)
            << c.testo << " / " << c.chiave;
    }
}

// Long texts are sought sixteen places at a time: the key must be found at
// every place, the first and the last ones of each sixteen among them, in
// either letter case, and nowhere else, whatever bytes stand around it.
TEST(ChiaveCampo, FindsTheKeyAtEveryPlaceOfALongText) {
    const char testoFondo[] = "\x80 r\xE8o-R0?s@`[{ ro ros rOS ROSS i\xC8 \xFF\0rossx";
    const QByteArray fondo(testoFondo, sizeof testoFondo - 1);
    for (const QByteArray& chiave : {QByteArray("rossi"), QByteArray("r"), QByteArray("@r"),
                                     QByteArray("\xE8o"), QByteArray("0?")}) {
        const ChiaveCampo cercata(CodicePagina::DaWindows1252(chiave));
        for (qsizetype lunghezza = 0; lunghezza <= fondo.size(); ++lunghezza) {
            const QByteArray testo = fondo.left(lunghezza);
            const bool attesa = ContieneChiave(CodicePagina::DaWindows1252(testo),
                                               MinuscoloAscii(CodicePagina::DaWindows1252(chiave)));
            ASSERT_EQ(cercata.in(testo), attesa) << chiave.toStdString() << " " << lunghezza;
            for (qsizetype dove = 0; dove + chiave.size() <= lunghezza; ++dove) {
                QByteArray con = testo;
                con.replace(dove, chiave.size(), dove % 2 ? chiave.toUpper() : chiave);
                ASSERT_TRUE(cercata.in(con)) << chiave.toStdString() << " " << dove;
            }
        }
    }
}

} // namespace
