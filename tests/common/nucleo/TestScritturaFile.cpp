/*
 * Tests ScriviFileIntero, which replaces a whole file by way of a temporary file beside it, and
 * RimuoviFileProvvisoriRimasti, which clears temporaries left by an abrupt end. Faults are
 * injected at the write, the data sync, the rename and the folder sync. Each time the test checks
 * that the earlier content survives and that the folder holds nothing but the target. Further
 * cases cover writers that fail or throw, the permissions and links of the replaced file, very
 * long names, and exactly which leftovers the cleanup may remove.
 */
#include "common/nucleo/ScritturaFile.h"
#include "tests/support/AmbienteFile.h"
#include "tests/support/Guasti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ScritturaFile : public AmbienteFile {
protected:
    // Every name in the program folder, hidden ones included.
    QStringList nomi() const {
        // Hidden entries are listed because the temporary files' names start with a dot.
        return QDir(cartella.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }
    // The same in the order of QStringList::sort.
    QStringList ordinati() const {
        QStringList elenco = nomi();
        // Both sides of a comparison are sorted the same way, so the folder's own order does not
        // matter.
        elenco.sort();
        return elenco;
    }
};

TEST_F(ScritturaFile, AFailureAnywhereKeepsTheEarlierFileAndLeavesNoTemporaryFile) {
    using Chiamata = GuastoDisco::Chiamata;
    const CasoGuastoDisco casi[] = {
        {"disk full at the first byte", Chiamata::Scrittura, 0},
        {"disk full in the middle", Chiamata::Scrittura, 4096},
        {"disk full at the last byte", Chiamata::Scrittura, 4999},
        {"data sync", Chiamata::SincronizzazioneDati},
        {"rename", Chiamata::Rinomina},
        {"folder sync after the rename", Chiamata::SincronizzazioneCartella},
    };
    // 5000 bytes, so a fault allowing 4096 or 4999 bytes strikes mid-file or at the last byte.
    const QByteArray nuovo(5000, 'n');
    for (const CasoGuastoDisco& caso : casi) {
        // Each fault runs with and without an earlier file, covering both replacing and creating.
        for (const bool esiste : {true, false}) {
            SCOPED_TRACE(std::string(caso.nome) + (esiste ? ", file present" : ", no file"));
            QFile::remove(file("x.ini"));
            if (esiste) {
                scriviFile("x.ini", "vecchio");
            }
            {
                GuastoDisco guasto(caso.chiamata, caso.byteConcessi);
                EXPECT_FALSE(ScriviFileIntero(file("x.ini"), nuovo));
                // guasti() confirms the fault actually struck, so a pass cannot come from a fault
                // that never fired.
                EXPECT_GT(GuastoDisco::guasti(), 0);
            }
            // Checked after the guard is gone: the target only if it existed, and no temporary
            // file.
            EXPECT_EQ(nomi(), esiste ? QStringList{"x.ini"} : QStringList{});
            EXPECT_EQ(leggiFile("x.ini"), esiste ? QByteArray("vecchio") : QByteArray());
        }
    }
    // Without a fault the same write succeeds and leaves only the target.
    ASSERT_TRUE(ScriviFileIntero(file("x.ini"), nuovo));
    EXPECT_EQ(leggiFile("x.ini"), nuovo);
    EXPECT_EQ(nomi(), QStringList{"x.ini"});
}

// A writer that fails, or misses a failure, or throws: the earlier file stays
// and no temporary file is left.
TEST_F(ScritturaFile, AWriteTheDiskRefusedFailsTheSaveEvenWhenTheWriterMissesIt) {
    scriviFile("Logo.bmp", "vecchio");
    // This writer ignores what write returns and reports success anyway; with 150 bytes allowed of
    // 200 written, the save must still fail.
    const auto distratto = [](QIODevice& dispositivo) {
        dispositivo.write(QByteArray(100, 'x'));
        dispositivo.write(QByteArray(100, 'y'));
        return true;
    };
    {
        GuastoDisco pieno(GuastoDisco::Chiamata::Scrittura, 150);
        EXPECT_FALSE(ScriviFileIntero(file("Logo.bmp"), distratto));
    }
    EXPECT_FALSE(ScriviFileIntero(file("Logo.bmp"), [](QIODevice&) { return false; }));
    // The exception reaches the caller unchanged, and the half-written temporary must still be
    // gone.
    EXPECT_THROW(ScriviFileIntero(file("Logo.bmp"),
                                  [](QIODevice& dispositivo) -> bool {
                                      dispositivo.write("mezzo");
                                      throw std::runtime_error("writer failed");
                                  }),
                 std::runtime_error);
    EXPECT_EQ(leggiFile("Logo.bmp"), "vecchio");
    EXPECT_EQ(nomi(), QStringList{"Logo.bmp"});
}

TEST_F(ScritturaFile, AReplacedFileKeepsItsPermissionsAndALinkInTheFolderKeepsPointingAtIt) {
    scriviFile("vero.ini", "vecchio");
    ASSERT_EQ(::chmod(QFile::encodeName(file("vero.ini")).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(file("vero.ini"), file("collegato.ini")));

    // Writing through the link must replace the file it points to: the link stays a link and the
    // target keeps mode 0640.
    ASSERT_TRUE(ScriviFileIntero(file("collegato.ini"), QByteArray("nuovo")));

    EXPECT_EQ(leggiFile("vero.ini"), "nuovo");
    EXPECT_TRUE(QFileInfo(file("collegato.ini")).isSymLink());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file("vero.ini")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// The writer's own files beside the target have short names of their own,
// so every name the file system takes can be written, and replaced.
TEST_F(ScritturaFile, NamesUpToTheFileSystemsLimitAreWrittenAndReplaced) {
    // In UTF-8 each è takes two bytes, so the last name is 248 bytes long.
    const QString lunghi[] = {QString(239, u'a'), QString(240, u'b'), QString(250, u'c'),
                              QString(124, u'è')};
    for (const QString& nome : lunghi) {
        SCOPED_TRACE(QFile::encodeName(nome).size());
        ASSERT_TRUE(ScriviFileIntero(file(nome), QByteArray("primo")));
        ASSERT_TRUE(ScriviFileIntero(file(nome), QByteArray("secondo")));
        EXPECT_EQ(leggiFile(nome), "secondo");
    }
    QStringList attesi(std::begin(lunghi), std::end(lunghi));
    attesi.sort();
    // Only the long names remain, so no temporary outlived a write.
    EXPECT_EQ(ordinati(), attesi);
}

// What an abrupt end leaves behind is a regular file of the writer's own
// naming that no writer holds locked: it goes. Everything else stays: other
// names, what is not a regular file, and a file another program still writes.
TEST_F(ScritturaFile, TheLeftoversOfAnAbruptEndAreRemovedAndNothingElse) {
    // Both match the writer's pattern: a dot, "quadrivello-", sixteen lowercase hex digits, then
    // ".nuovo" or ".vecchio".
    const QString rimasti[] = {".quadrivello-0123456789abcdef.nuovo",
                               ".quadrivello-fedcba9876543210.vecchio"};
    for (const QString& nome : rimasti) {
        scriviFile(nome, "rimasto");
    }
    // Each breaks the pattern in one way: another name, a non-hex 'g', too few digits, a trailing
    // '~', or no leading dot.
    const QString altri[] = {"Logo.ini", ".quadrivello-0123456789abcdeg.nuovo",
                             ".quadrivello-0123.nuovo", ".quadrivello-0123456789abcdef.nuovo~",
                             "quadrivello-0123456789abcdef.nuovo"};
    for (const QString& nome : altri) {
        scriviFile(nome, "altro");
    }
    const QString fifo = ".quadrivello-1111111111111111.nuovo";
    // A matching name that is a FIFO, a link or a folder is not a regular file and must stay.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file(fifo)).constData(), 0666), 0);
    const QString collegamento = ".quadrivello-2222222222222222.vecchio";
    ASSERT_TRUE(QFile::link(file("Logo.ini"), file(collegamento)));
    const QString sottocartella = ".quadrivello-3333333333333333.nuovo";
    ASSERT_TRUE(QDir(cartella.path()).mkdir(sottocartella));
    // Another program writing: it holds its file locked.
    const QString inScrittura = ".quadrivello-4444444444444444.nuovo";
    scriviFile(inScrittura, "a metà");
    // An open file description lock stands in for another program still writing; the cleanup must
    // leave this file.
    const int scrittore = ::open(QFile::encodeName(file(inScrittura)).constData(), O_RDWR);
    ASSERT_GE(scrittore, 0);
    struct flock blocco {};
    blocco.l_type = F_WRLCK;
    blocco.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(scrittore, F_OFD_SETLK, &blocco), 0);

    // The lock is held across the cleanup and released only after it.
    RimuoviFileProvvisoriRimasti(cartella.path());
    ::close(scrittore);

    QStringList restano(std::begin(altri), std::end(altri));
    restano << fifo << collegamento << sottocartella << inScrittura;
    restano.sort();
    EXPECT_EQ(ordinati(), restano);
    for (const QString& nome : altri) {
        EXPECT_EQ(leggiFile(nome), "altro") << nome.toStdString();
    }
}

// The cleanup of a program that starts while this one writes leaves the
// temporary file alone, and the write ends well.
TEST_F(ScritturaFile, TheTemporaryFileOfAWriteThatRunsIsNotALeftover) {
    QStringList durante;
    // The cleanup runs in the middle of the write, when the temporary file already exists.
    ASSERT_TRUE(ScriviFileIntero(file("Logo.ini"), [&](QIODevice& dispositivo) {
        dispositivo.write("prima metà, ");
        RimuoviFileProvvisoriRimasti(cartella.path());
        durante = nomi();
        return dispositivo.write("seconda metà") > 0;
    }));
    // One name only during the write: the temporary, since the target does not exist yet.
    ASSERT_EQ(durante.size(), 1);
    const QRegularExpression temporaneo(QStringLiteral("^\\.quadrivello-[0-9a-f]{16}\\.nuovo$"));
    EXPECT_TRUE(temporaneo.match(durante.first()).hasMatch()) << durante.first().toStdString();
    EXPECT_EQ(leggiFile("Logo.ini"), "prima metà, seconda metà");
    EXPECT_EQ(nomi(), QStringList{"Logo.ini"});
}

} // namespace
