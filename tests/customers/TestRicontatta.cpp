/*
 * Tests LeggiClientiDaRicontattare, which reads the customer archive and returns the flagged cards
 * as list lines with their record numbers. The first test writes one card per stored flag value,
 * overwriting the flag bytes raw, so only an exact stored match counts. The second test checks the
 * line layout and the sort. The last two check a missing archive and a path that cannot be opened
 * as a file.
 */
#include "customers/ClientiDaRicontattare.h"

#include "customers/ElencoClienti.h"
#include "tests/customers/ClientiProva.h"
#include "tests/support/AmbienteFile.h"
#include "tests/support/VociProva.h"

#include <QDir>
#include <QFileInfo>

namespace {

using C = TSchedaCliente;

class Ricontatta : public AmbienteFile {
protected:
    QString percorso = file("Contatti.qdv");
};

TEST_F(Ricontatta, ListsTheCardsFlaggedSiExactly) {
    struct Flag {
        QByteArray byte; // as stored; a length above the width reads as the width
        bool elencato;
    };
    // Only the first two entries are listed: the exact stored value, and the same value followed
    // by blanks. A leading blank, a different letter case or second byte, plain Si, No and an
    // empty flag are not listed.
    const Flag flag[] = {
        {"S\xEC", true},  {"S\xEC   ", true}, {" S\xEC", false}, {"s\xEC", false},
        {"S\xCC", false}, {"Si", false},      {"No", false},     {"", false},
    };
    QByteArray archivio;
    QList<qint64> attesi;
    for (int i = 0; i < int(std::size(flag)); ++i) {
        archivio += Codifica(ClienteProva({{C::Cliente, QStringLiteral("Cliente %1").arg(i)}}));
        // Records are 1-based, so card i is record i + 1 and its flag is overwritten there.
        ScriviCampoGrezzo(archivio, i + 1, C::Ricontatta, flag[i].byte);
        if (flag[i].elencato) {
            attesi << i + 1;
        }
    }
    scriviFile("Contatti.qdv", archivio);
    const EsitoRicontatta esito = LeggiClientiDaRicontattare(percorso);
    EXPECT_TRUE(esito.accesso);
    EXPECT_EQ(Numeri(esito.voci), attesi);
}

TEST_F(Ricontatta, LinesEndWithThePendingIssuesSortedByName) {
    const QString si = C::testoRicontatta(true);
    const TSchedaCliente rossi = ClienteProva({{C::Cliente, "rossi"},
                                               {C::Note, "le note non compaiono"},
                                               {C::Questioni, "  fattura di marzo  "},
                                               {C::Ricontatta, si}});
    TSchedaCliente copiaNonSegnata = rossi; // a duplicated card, no longer flagged
    copiaNonSegnata[C::Ricontatta] = C::testoRicontatta(false);
    scriviFile(
        "Contatti.qdv",
        ArchivioClienti({rossi, ClienteProva({{C::Questioni, "chiamare"}, {C::Ricontatta, si}}),
                         ClienteProva({{C::Cliente, "Bianchi"}, {C::Ricontatta, si}}),
                         copiaNonSegnata}));

    const EsitoRicontatta esito = LeggiClientiDaRicontattare(percorso);
    // This is the line of a card with no name, telephone, vehicle or plate: its padded columns end
    // at InizioCodaRigaElenco, where the pending issues begin.
    const QString vuota = QString(26, u' ') + "  Tel. " + QString(15, u' ') +
                          "  Veicolo: " + QString(30, u' ') + "  Targa: " + QString(12, u' ') +
                          "  ";
    ASSERT_EQ(vuota.size(), InizioCodaRigaElenco);
    // The nameless card sorts first on its blanks, then Bianchi, then rossi. Each mid drops as
    // many blanks as the name has characters, and rossi's issues are trimmed while its notes never
    // appear.
    EXPECT_EQ(Righe(esito.voci), QStringList({vuota + "chiamare", "Bianchi" + vuota.mid(7),
                                              "rossi" + vuota.mid(5) + "fattura di marzo"}));
    // The unflagged copy of rossi, record 4, is left out.
    EXPECT_EQ(Numeri(esito.voci), QList<qint64>({2, 3, 1}));
}

TEST_F(Ricontatta, MissingArchiveIsCreatedAndListsNothing) {
    const EsitoRicontatta esito = LeggiClientiDaRicontattare(percorso);
    EXPECT_TRUE(esito.accesso);
    EXPECT_EQ(esito.voci.size(), 0);
    EXPECT_TRUE(QFileInfo::exists(percorso));
}

TEST_F(Ricontatta, ArchiveThatCannotBeOpenedEndsTheListSilently) {
    // A directory in place of the archive makes the open fail, giving no access and an empty list.
    ASSERT_TRUE(QDir().mkdir(percorso));
    const EsitoRicontatta esito = LeggiClientiDaRicontattare(percorso);
    EXPECT_FALSE(esito.accesso);
    EXPECT_EQ(esito.voci.size(), 0);
}

} // namespace
