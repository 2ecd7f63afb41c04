/*
 * Tests the record archives for receipts and customer cards, and FileRecord beneath them, which
 * hands a reading over block by block. The checks cover creation on first use, counting whole
 * records only, one byte per character, overwriting in place, read-only files, injected disk
 * faults, and locking across threads and processes. Records come from RicevutaProva, whose fields
 * all carry a writer name and sequence number, so a record torn or mixed from two writes fails the
 * comparison. The process tests start the scrittore_archivio helper at SCRITTORE_ARCHIVIO to
 * append from another process or to hold a lock. Attesa sets the lock wait only for its own
 * lifetime.
 */
#include "common/nucleo/Archivio.h"
#include "tests/common/nucleo/RicevutaProva.h"
#include "tests/support/AmbienteFile.h"
#include "tests/support/Guasti.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <array>
#include <atomic>
#include <fcntl.h>
#include <future>
#include <map>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

// Sets how long a lock is waited for while it lives.
class Attesa {
public:
    // The wait in force is saved before the new one is set, so that the destructor can put it
    // back.
    explicit Attesa(std::chrono::milliseconds attesa) : prima_(AttesaBlocco()) {
        ImpostaAttesaBlocco(attesa);
    }
    ~Attesa() { ImpostaAttesaBlocco(prima_); }
    // Copying is deleted so the old wait is restored exactly once.
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;

private:
    std::chrono::milliseconds prima_;
};

class Archivi : public AmbienteFile {
protected:
    // n receipts as the bytes of an archive file.
    static QByteArray ricevute(const QString& scrittore, int n) {
        // Records 1 to n laid end to end, with nothing between them: n times the record size in
        // bytes.
        QByteArray byte;
        for (int i = 1; i <= n; ++i) {
            byte += Codifica(RicevutaProva(scrittore, i));
        }
        return byte;
    }
};

TEST_F(Archivi, AMissingFileIsCreatedEmptyByEveryOperation) {
    // Each operation runs on a missing file of its own; leggi and sovrascrivi of record 1 fail on
    // the empty file, yet the file must still be created, with size 0.
    const std::vector<std::pair<const char*, std::function<void(const ArchivioRicevute&)>>>
        operazioni = {
            {"tocca",
             [](const ArchivioRicevute& a) {
                 EXPECT_TRUE(a.tocca());
             }},
            {"conta",
             [](const ArchivioRicevute& a) {
                 EXPECT_EQ(a.conta(), 0);
             }},
            {"leggi",
             [](const ArchivioRicevute& a) {
                 EXPECT_FALSE(a.leggi(1));
             }},
            {"scorri",
             [](const ArchivioRicevute& a) {
                 EXPECT_TRUE(a.scorri([](qint64, const TRicevuta&) { return true; }));
             }},
            {"sovrascrivi",
             [](const ArchivioRicevute& a) {
                 EXPECT_FALSE(a.sovrascrivi(1, TRicevuta{}));
             }},
        };
    for (const auto& [nome, operazione] : operazioni) {
        const QString percorso = file(QStringLiteral("%1.ric").arg(nome));
        operazione(ArchivioRicevute(percorso));
        EXPECT_TRUE(QFileInfo::exists(percorso)) << nome;
        EXPECT_EQ(QFileInfo(percorso).size(), 0) << nome;
    }
}

TEST_F(Archivi, APieceShorterThanARecordIsNotCountedAndTheNextAppendCoversIt) {
    const QByteArray due = ricevute("a", 2);
    // Two whole records followed by 100 extra bytes, which conta does not count.
    scriviFile("2026.ric", due + QByteArray(100, '\x7f'));
    const ArchivioRicevute archivio(PercorsoArchivioRicevute("2026"));

    EXPECT_EQ(archivio.conta(), 2);
    EXPECT_FALSE(archivio.leggi(3));
    // The append numbers the record 3 and writes it straight after record 2, over the extra bytes,
    // as the comparison below shows.
    EXPECT_EQ(archivio.aggiungi(RicevutaProva("b", 3)), 3);

    EXPECT_EQ(leggiFile("2026.ric"), due + Codifica(RicevutaProva("b", 3)));
    EXPECT_EQ(archivio.leggi(3)->valori, RicevutaProva("b", 3).valori);
    EXPECT_EQ(ArchivioContatti(file("Contatti.qdv")).conta(), 0);
}

TEST_F(Archivi, TheCustomerArchiveCountsWholeCardsOnly) {
    scriviFile("Contatti.qdv", QByteArray(2 * TSchedaCliente::dimensione + 100, '\0'));
    EXPECT_EQ(ArchivioContatti(PercorsoArchivioContatti()).conta(), 2);
}

TEST_F(Archivi, ALetterOfTheCodePageIsOneByteAndReadsBack) {
    const ArchivioRicevute archivio(file("2026.ric"));
    TRicevuta r;
    r[TRicevuta::Cliente] = QString::fromUtf8("Niccolò è qui");
    ASSERT_EQ(archivio.aggiungi(r), 1);

    const QByteArray byte = leggiFile("2026.ric");
    // The field starts with the count byte 0x0D, which is 13, the number of characters; then comes
    // one byte for each letter, then a zero byte.
    EXPECT_EQ(byte.mid(TRicevuta::campi[TRicevuta::Cliente].offset, 15),
              QByteArray("\x0dNiccol\xF2 \xE8 qui\0", 15));
    EXPECT_EQ(archivio.leggi(1)->valori[TRicevuta::Cliente], r[TRicevuta::Cliente]);
}

TEST_F(Archivi, RecontactFlagAndLongTextsGoThroughTheCustomerArchive) {
    const ArchivioContatti archivio(PercorsoArchivioContatti());
    TSchedaCliente s;
    s[TSchedaCliente::Cliente] = "Rossi Mario";
    s[TSchedaCliente::Questioni] = QString(250, u'q');
    s[TSchedaCliente::Ricontatta] = TSchedaCliente::testoRicontatta(true);
    ASSERT_EQ(archivio.aggiungi(s), 1);

    const QByteArray byte = leggiFile("Contatti.qdv");
    ASSERT_EQ(byte.size(), TSchedaCliente::dimensione);
    // The flag is stored as a short counted field whose first byte gives its length, 2.
    EXPECT_EQ(byte.mid(TSchedaCliente::campi[TSchedaCliente::Ricontatta].offset, 3),
              QByteArray("\x02\x53\xEC"));
    const auto letta = archivio.leggi(1);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->valori, s.valori);
    EXPECT_EQ(letta->ricontatta(), true);
}

TEST_F(Archivi, OverwritingARecordTouchesNoOtherByte) {
    const QByteArray prima = ricevute("a", 3) + QByteArray(50, '\x55');
    scriviFile("2026.ric", prima);
    const ArchivioRicevute archivio(file("2026.ric"));

    ASSERT_TRUE(archivio.sovrascrivi(2, RicevutaProva("nuovo", 2)));
    QByteArray atteso = prima;
    // Only the bytes of record 2 change; records 1 and 3 and the 0x55 tail stay as they were.
    atteso.replace(TRicevuta::dimensione, TRicevuta::dimensione,
                   Codifica(RicevutaProva("nuovo", 2)));
    EXPECT_EQ(leggiFile("2026.ric"), atteso);

    // There is no record 4 or 0 to overwrite: nothing is written.
    EXPECT_FALSE(archivio.sovrascrivi(4, RicevutaProva("x", 4)));
    // Record numbers start at 1, so 0 is out of range just like 4.
    EXPECT_FALSE(archivio.sovrascrivi(0, RicevutaProva("x", 0)));
    EXPECT_EQ(leggiFile("2026.ric"), atteso);
}

TEST_F(Archivi, EveryOperationFailsOnAReadOnlyFileAndLeavesItAsItWas) {
    const QByteArray prima = ricevute("a", 2);
    scriviFile("2026.ric", prima);
    const ArchivioRicevute archivio(file("2026.ric"));
    SolaLettura protezione(file("2026.ric"));
    // Skips the test when the protection does not take effect, since the checks below need a file
    // that really cannot be written.
    SALTA_SE_SCRIVIBILE(protezione);

    EXPECT_FALSE(archivio.tocca());
    EXPECT_FALSE(archivio.conta());
    EXPECT_FALSE(archivio.leggi(1));
    int visti = 0;
    // The visitor must never be called: visti stays 0.
    EXPECT_FALSE(archivio.scorri([&visti](qint64, const TRicevuta&) { return ++visti > 0; }));
    EXPECT_EQ(visti, 0);
    EXPECT_FALSE(archivio.aggiungi(RicevutaProva("b", 3)));
    EXPECT_FALSE(archivio.sovrascrivi(1, RicevutaProva("b", 1)));
    EXPECT_EQ(leggiFile("2026.ric"), prima);
}

TEST_F(Archivi, AMissingFileInAReadOnlyFolderIsAnAccessFailure) {
    // The folder is read-only, so the missing file cannot be created; conta fails instead of
    // returning 0.
    SolaLettura protezione(cartella.path());
    SALTA_SE_SCRIVIBILE(protezione);
    EXPECT_FALSE(ArchivioContatti(PercorsoArchivioContatti()).conta());
    EXPECT_FALSE(QFileInfo::exists(PercorsoArchivioContatti()));
}

TEST_F(Archivi, ScorriHandsOverEveryRecordInOrderAcrossBlocks) {
    const int quanti = 5000;
    // 5000 records, enough to span several blocks, plus a 10-byte tail that must not be handed
    // over.
    scriviFile("2026.ric", ricevute("a", quanti) + QByteArray(10, 'x'));
    const ArchivioRicevute archivio(file("2026.ric"));

    qint64 atteso = 0;
    EXPECT_TRUE(archivio.scorri([&](qint64 numero, const TRicevuta& r) {
        ++atteso;
        EXPECT_EQ(numero, atteso);
        EXPECT_EQ(r.valori, RicevutaProva("a", static_cast<int>(numero)).valori);
        return true;
    }));
    EXPECT_EQ(atteso, quanti);

    qint64 ultimo = 0;
    EXPECT_TRUE(archivio.scorri([&ultimo](qint64 numero, const TRicevuta&) {
        ultimo = numero;
        // Returning false stops the scan at record 3000, and scorri still reports success.
        return numero < 3000;
    }));
    EXPECT_EQ(ultimo, 3000);
}

// Every block a reading hands over, one after the other; none when it fails.
std::optional<QByteArray> Letto(const FileRecord& archivio) {
    QByteArray letto;
    const bool riuscita = archivio.scorri([&letto](qint64 primo, QByteArrayView blocco) {
        // Each block's first number must follow the records already gathered: after k records, the
        // next block starts at k + 1.
        EXPECT_EQ(primo, letto.size() / TRicevuta::dimensione + 1);
        letto.append(blocco);
        return true;
    });
    return riuscita ? std::optional(letto) : std::nullopt;
}

// Every reading reads into the block its thread kept from the reading
// before; it hands over the file as it is now, never what the block held.
TEST_F(Archivi, EachReadingHandsOverTheFileAsItIsNow) {
    const QByteArray tremila = ricevute("a", 3000); // several blocks
    const QByteArray cinque = ricevute("b", 5);
    QByteArray sovrascritta = tremila;
    // Records 1 and 2049 are rewritten by writer "c", which puts changes in more than one block.
    for (const int numero : {1, 2049}) {
        sovrascritta.replace((numero - 1) * TRicevuta::dimensione, TRicevuta::dimensione,
                             Codifica(RicevutaProva("c", numero)));
    }
    struct Caso {
        const char* nome;
        QByteArray prima;
        QByteArray dopo;
        // In the last case the 700 trailing bytes do not make a whole record, so only the five
        // records are read.
        QByteArray letto; // after the change
    };
    const Caso casi[] = {
        {"shorter", tremila, cinque, cinque},
        {"emptied", tremila, {}, {}},
        {"longer", cinque, tremila, tremila},
        {"two records overwritten", tremila, sovrascritta, sovrascritta},
        {"shorter, with a piece of a record", tremila, cinque + QByteArray(700, 'x'), cinque},
    };
    const FileRecord archivio(file("2026.ric"), TRicevuta::dimensione);
    for (const Caso& caso : casi) {
        // In a thread of its own, whose first reading finds no block kept.
        std::thread([&] {
            SCOPED_TRACE(caso.nome);
            scriviFile("2026.ric", caso.prima);
            EXPECT_TRUE(Letto(archivio) == caso.prima);
            // Another handle writes the file in place, as another workstation would.
            scriviFile("2026.ric", caso.dopo);
            EXPECT_TRUE(Letto(archivio) == caso.letto);
        }).join();
    }
}

// A visitor that starts another reading: the inner one reads into a block of
// its own, and the outer one's block still holds its records after it.
TEST_F(Archivi, AReadingStartedInsideAnotherReadsIntoABlockOfItsOwn) {
    scriviFile("2026.ric", ricevute("a", 3000));
    scriviFile("2025.ric", ricevute("b", 3000));
    const FileRecord esterno(file("2026.ric"), TRicevuta::dimensione);
    const FileRecord interno(file("2025.ric"), TRicevuta::dimensione);
    QByteArray letto;
    EXPECT_TRUE(esterno.scorri([&](qint64, QByteArrayView blocco) {
        // The outer block is copied before the inner reading starts, so any overwrite of it shows
        // afterwards.
        const QByteArray prima = blocco.toByteArray();
        EXPECT_TRUE(Letto(interno) == leggiFile("2025.ric"));
        EXPECT_TRUE(blocco == prima) << "the inner reading wrote into the outer one's block";
        letto.append(blocco);
        return true;
    }));
    EXPECT_TRUE(letto == leggiFile("2026.ric"));
}

// Threads reading at once, each its own archive: no two read into one block.
TEST_F(Archivi, ThreadsReadingAtOnceEachReadTheirOwnArchive) {
    constexpr int fili = 4;
    for (int t = 0; t < fili; ++t) {
        scriviFile(QStringLiteral("202%1.ric").arg(t), ricevute(QString::number(t), 3000));
    }
    std::atomic<int> pronti{0};
    std::atomic<int> sbagliate{0};
    std::vector<std::thread> lettori;
    for (int t = 0; t < fili; ++t) {
        const QString nome = QStringLiteral("202%1.ric").arg(t);
        // Each thread captures its own expected content and path by value; only the two counters
        // are shared.
        lettori.emplace_back([&, contenuto = leggiFile(nome), percorso = file(nome)] {
            const FileRecord archivio(percorso, TRicevuta::dimensione);
            // Every reader starts when all are there.
            ++pronti;
            // Spins until all four threads are ready, so that their readings really overlap.
            while (pronti < fili) {
                std::this_thread::yield();
            }
            for (int i = 0; i < 20; ++i) {
                sbagliate += Letto(archivio) == contenuto ? 0 : 1;
            }
        });
    }
    for (std::thread& lettore : lettori) {
        lettore.join();
    }
    EXPECT_EQ(sbagliate, 0);
}

// Two programs append to one archive at once: every record lands whole, in a
// place of its own.
TEST_F(Archivi, TwoProcessesAppendingAtOnceLoseAndMixNothing) {
    const int perScrittore = 500;
    const QString percorso = file("2026.ric");
    std::vector<std::unique_ptr<QProcess>> scrittori;
    for (const char* nome : {"uno", "due"}) {
        auto processo = std::make_unique<QProcess>();
        // The helper gets the archive, a writer name and a count, and waits for a line on its
        // input before writing; that lets both writers start at nearly the same moment.
        processo->start(QStringLiteral(SCRITTORE_ARCHIVIO),
                        {percorso, QString(nome), QString::number(perScrittore)});
        ASSERT_TRUE(processo->waitForStarted());
        scrittori.push_back(std::move(processo));
    }
    for (auto& processo : scrittori) {
        processo->write("via\n");
        ASSERT_TRUE(processo->waitForBytesWritten());
    }
    for (auto& processo : scrittori) {
        ASSERT_TRUE(processo->waitForFinished(120000));
        EXPECT_EQ(processo->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(processo->exitCode(), 0);
    }

    // The size must be exactly 1000 records: none lost and none partly written.
    ASSERT_EQ(QFileInfo(percorso).size(), 2 * perScrittore * TRicevuta::dimensione);
    std::map<std::pair<QString, int>, int> visti;
    // RicevutaProva puts "writer.sequence;" at the start of every field, so the Data field names
    // who wrote each record.
    const QRegularExpression marca(QStringLiteral("^(uno|due)\\.(\\d+);"));
    ASSERT_TRUE(ArchivioRicevute(percorso).scorri([&](qint64 numero, const TRicevuta& r) {
        const auto m = marca.match(r[TRicevuta::Data]);
        EXPECT_TRUE(m.hasMatch()) << "record " << numero;
        if (m.hasMatch()) {
            const QString scrittore = m.captured(1);
            const int sequenza = m.captured(2).toInt();
            // Comparing the whole record catches any field taken from a different write.
            EXPECT_EQ(r.valori, RicevutaProva(scrittore, sequenza).valori) << "record " << numero;
            ++visti[{scrittore, sequenza}];
        }
        return true;
    }));
    for (const char* nome : {"uno", "due"}) {
        for (int i = 1; i <= perScrittore; ++i) {
            // Every sequence of every writer must appear exactly once.
            EXPECT_EQ((visti[{nome, i}]), 1) << nome << " " << i;
        }
    }
}

// A record that failed to reach the disk is not left in the file: it would
// be counted, and the card, still without its number, would store it again.
TEST_F(Archivi, AFailedAppendOrOverwriteLeavesTheFileAsItWasAndARetryStoresTheRecordOnce) {
    using Chiamata = GuastoDisco::Chiamata;
    // byteConcessi is how many bytes the fault lets through before the write fails: 0 fails at
    // once, 300 fails partway into the record, and the sync case fails after the whole record is
    // written.
    const CasoGuastoDisco casi[] = {
        {"write fails at once", Chiamata::Scrittura, 0},
        {"write fails inside the record", Chiamata::Scrittura, 300},
        {"sync fails after the whole record", Chiamata::SincronizzazioneDati},
    };
    for (const CasoGuastoDisco& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // A shorter piece at the end, which an append writes over.
        const QByteArray prima = ricevute("a", 2) + QByteArray(100, '\x7f');
        scriviFile("2026.ric", prima);
        const ArchivioRicevute archivio(file("2026.ric"));
        {
            GuastoDisco guasto(caso.chiamata, caso.byteConcessi);
            EXPECT_FALSE(archivio.aggiungi(RicevutaProva("b", 3)));
            // The file must match byte for byte, the tail included, so a failed append leaves no
            // part of the record behind.
            EXPECT_EQ(leggiFile("2026.ric"), prima);
            EXPECT_FALSE(archivio.sovrascrivi(2, RicevutaProva("b", 2)));
            EXPECT_EQ(leggiFile("2026.ric"), prima);
            EXPECT_EQ(archivio.conta(), 2);
        }
        // Once the fault is gone, the retry gets number 3, not 4, because the failed attempt added
        // nothing.
        EXPECT_EQ(archivio.aggiungi(RicevutaProva("b", 3)), 3);
        EXPECT_TRUE(archivio.sovrascrivi(2, RicevutaProva("b", 2)));
        // Record 1 from "a", record 2 overwritten by "b", record 3 appended over the old tail; the
        // tail itself is gone.
        EXPECT_EQ(leggiFile("2026.ric"), ricevute("a", 1) + Codifica(RicevutaProva("b", 2)) +
                                             Codifica(RicevutaProva("b", 3)));
    }
}

// Locks belong to each opening of the file, so threads of one program keep
// out of each other as two programs do.
TEST_F(Archivi, EightThreadsAppendingAtOnceGetANumberEachAndLoseNothing) {
    // A long wait makes the threads queue for the lock instead of giving up.
    const Attesa senzaFretta(std::chrono::minutes(5));
    constexpr int fili = 8;
    constexpr int perFilo = 1000;
    const ArchivioRicevute archivio(file("2026.ric"));
    std::vector<std::vector<qint64>> numeri(fili);
    std::vector<std::thread> lavori;
    for (int f = 0; f < fili; ++f) {
        lavori.emplace_back([&archivio, &numeri, f] {
            const QString nome = QStringLiteral("f%1").arg(f);
            for (int i = 1; i <= perFilo; ++i) {
                // A failed append is recorded as 0, which the range check below rejects.
                numeri[f].push_back(archivio.aggiungi(RicevutaProva(nome, i)).value_or(0));
            }
        });
    }
    for (std::thread& lavoro : lavori) {
        lavoro.join();
    }

    ASSERT_EQ(archivio.conta(), fili * perFilo);
    ASSERT_EQ(QFileInfo(file("2026.ric")).size(), fili * perFilo * TRicevuta::dimensione);
    std::vector<TRicevuta> scritte;
    ASSERT_TRUE(archivio.scorri([&scritte](qint64, const TRicevuta& r) {
        scritte.push_back(r);
        return true;
    }));
    // Indexed by record number, 1 to 8000; slot 0 is unused, so the count below skips it.
    std::vector<int> volte(fili * perFilo + 1, 0);
    for (int f = 0; f < fili; ++f) {
        for (int i = 1; i <= perFilo; ++i) {
            const qint64 numero = numeri[f][i - 1];
            ASSERT_TRUE(numero >= 1 && numero <= fili * perFilo) << f << " " << i;
            ++volte[numero];
            EXPECT_EQ(scritte[numero - 1].valori,
                      RicevutaProva(QStringLiteral("f%1").arg(f), i).valori)
                << "record " << numero;
        }
    }
    EXPECT_EQ(std::count(volte.begin() + 1, volte.end(), 1), fili * perFilo);
}

// Another workstation keeps the archive locked and never lets go: every
// operation that its lock keeps out gives up after the set wait, the file
// stays as it was, and a save that gave up keeps no reading out after it.
TEST_F(Archivi, ALockHeldLongerThanTheWaitIsAnAccessFailure) {
    const QByteArray prima = ricevute("a", 2);
    const auto attesa = std::chrono::milliseconds(300);
    const Attesa breve(attesa);
    const ArchivioRicevute archivio(file("2026.ric"));
    // The order matters: the final leggi runs after the refused saves, to show that a save that
    // gave up leaves nothing behind that keeps readings out.
    const std::pair<const char*, std::function<bool()>> operazioni[] = {
        {"leggi",
         [&] {
             return archivio.leggi(1).has_value();
         }},
        {"scorri",
         [&] {
             return archivio.scorri([](qint64, const TRicevuta&) { return true; });
         }},
        {"aggiungi",
         [&] {
             return archivio.aggiungi(RicevutaProva("b", 3)).has_value();
         }},
        {"sovrascrivi",
         [&] {
             return archivio.sovrascrivi(1, RicevutaProva("b", 1));
         }},
        {"leggi after the saves",
         [&] {
             return archivio.leggi(2).has_value();
         }},
    };
    // Whether each operation goes through the holder's lock.
    const std::pair<const char*, std::array<bool, 5>> tenitori[] = {
        {"--tieni", {false, false, false, false, false}},
        {"--tieni-lettura", {true, true, false, false, true}},
    };
    for (const auto& [modo, riescono] : tenitori) {
        SCOPED_TRACE(modo);
        scriviFile("2026.ric", prima);
        QProcess tenitore;
        tenitore.start(QStringLiteral(SCRITTORE_ARCHIVIO), {file("2026.ric"), QString(modo)});
        // Waiting for "tenuto" ensures the lock is held before any operation is tried.
        ASSERT_TRUE(tenitore.waitForReadyRead(30000));
        ASSERT_EQ(tenitore.readLine().trimmed(), "tenuto");

        for (std::size_t i = 0; i < std::size(operazioni); ++i) {
            const auto& [nome, operazione] = operazioni[i];
            QElapsedTimer tempo;
            tempo.start();
            EXPECT_EQ(operazione(), riescono[i]) << nome;
            if (!riescono[i]) {
                // An operation that fails must have waited at least the 300 milliseconds set
                // above.
                EXPECT_GE(tempo.elapsed(), attesa.count()) << nome;
            }
        }
        EXPECT_EQ(leggiFile("2026.ric"), prima);

        tenitore.write("via\n");
        ASSERT_TRUE(tenitore.waitForFinished(30000));
        // Once the holder lets go, an append gets number 3, which confirms that nothing was
        // written while the lock was held.
        EXPECT_EQ(archivio.aggiungi(RicevutaProva("b", 3)), 3);
    }
}

// Whether a program holds an exclusive lock on some part of the file: a save
// that waits for the readings running. Looked for up to ten seconds.
bool Prenotato(const QString& percorso) {
    // A separate open, so the probe below also sees locks held through other openings in this same
    // process.
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_CLOEXEC);
    bool trovato = false;
    for (int i = 0; i < 1000 && fd >= 0 && !trovato; ++i) {
        struct flock blocco {};
        blocco.l_type = F_RDLCK;
        blocco.l_whence = SEEK_SET;
        // F_OFD_GETLK with a read-lock probe reports a conflicting write lock through l_type; 1000
        // tries 10 milliseconds apart give about ten seconds.
        trovato = ::fcntl(fd, F_OFD_GETLK, &blocco) == 0 && blocco.l_type == F_WRLCK;
        if (!trovato) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return trovato;
}

// Once a save waits, a reading already running finishes, and a reading that
// comes after the save starts only when the save is done: it sees the new
// record.
TEST_F(Archivi, ASaveThatWaitsGoesBeforeTheReadingsThatComeAfterIt) {
    const Attesa senzaFretta(std::chrono::minutes(5));
    scriviFile("2026.ric", ricevute("a", 10));
    const ArchivioRicevute archivio(file("2026.ric"));
    const auto ultimoVisto = [&archivio] {
        qint64 ultimo = 0;
        const bool letto = archivio.scorri([&ultimo](qint64 numero, const TRicevuta&) {
            ultimo = numero;
            return true;
        });
        return letto ? ultimo : -1;
    };

    std::promise<void> iniziata;
    std::promise<void> prosegui;
    qint64 vistiInCorso = 0;
    // The running reading pauses at record 1 until prosegui is set, so that the save has to wait
    // behind it.
    std::thread inCorso([&] {
        archivio.scorri([&](qint64 numero, const TRicevuta&) {
            if (numero == 1) {
                iniziata.set_value();
                prosegui.get_future().wait();
            }
            vistiInCorso = numero;
            return true;
        });
    });
    iniziata.get_future().wait();
    std::optional<qint64> salvato;
    std::thread salvataggio([&] { salvato = archivio.aggiungi(RicevutaProva("b", 11)); });
    // The save must be seen waiting with its exclusive lock before the later reading starts.
    EXPECT_TRUE(Prenotato(file("2026.ric")));

    std::atomic<qint64> vistiDopo{0};
    std::thread dopo([&] { vistiDopo = ultimoVisto(); });
    // Time for the new reading to get in before the save, if it could.
    for (int i = 0; i < 50 && vistiDopo == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Lets the first reading go on; the save and the later reading then finish in turn.
    prosegui.set_value();
    for (std::thread* filo : {&inCorso, &salvataggio, &dopo}) {
        filo->join();
    }

    // The running reading saw only the ten old records, the save got number 11, and the reading
    // that came after it saw 11.
    EXPECT_EQ(vistiInCorso, 10);
    EXPECT_EQ(salvato, 11);
    EXPECT_EQ(vistiDopo, 11);
}

// Readers that follow one another without pause, as the summaries and
// searches of other workstations do, keep no save out, nor the saves them.
// A year of a busy car park: a scan takes long enough that a save polling for
// its lock would seldom find the archive free.
TEST_F(Archivi, ReadersScanningWithoutPauseRefuseNoSaveAndNoSaveRefusesThem) {
    constexpr int salvataggi = 20;
    constexpr int quante = 100000;
    scriviFile("2026.ric", ricevute("a", quante));
    const ArchivioRicevute archivio(file("2026.ric"));
    std::atomic<bool> fine{false};
    std::atomic<int> lettureRifiutate{0};
    std::vector<std::thread> lettori;
    for (int l = 0; l < 3; ++l) {
        // Three readers scan the 100000 records over and over until the saves are done.
        lettori.emplace_back([&] {
            while (!fine) {
                if (!archivio.scorri([](qint64, const TRicevuta&) { return true; })) {
                    ++lettureRifiutate;
                }
            }
        });
    }
    int rifiutati = 0;
    for (int i = 1; i <= salvataggi; ++i) {
        // Twenty saves made while the readers keep scanning; none of them may be refused.
        rifiutati += archivio.aggiungi(RicevutaProva("b", i)) ? 0 : 1;
    }
    fine = true;
    for (std::thread& lettore : lettori) {
        lettore.join();
    }

    EXPECT_EQ(rifiutati, 0);
    EXPECT_EQ(lettureRifiutate, 0);
    EXPECT_EQ(archivio.conta(), quante + salvataggi);
}

TEST_F(Archivi, OnlyAYearOfFourDigitsNamesAReceiptArchive) {
    EXPECT_EQ(PercorsoArchivioRicevute("2026"), file("2026.ric"));
    // Path-like text, blanks, full-width digits, three or five digits, and empty text must all
    // give no path.
    for (const QString& anno :
         {QStringLiteral("../x"), QStringLiteral("20 26"), QString::fromUtf8("２０２６"),
          QStringLiteral("202"), QStringLiteral("20261"), QStringLiteral("/026"), QString()}) {
        SCOPED_TRACE(anno.toStdString());
        EXPECT_EQ(PercorsoArchivioRicevute(anno), QString());
    }
}

} // namespace
