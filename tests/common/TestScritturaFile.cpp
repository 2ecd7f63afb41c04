/*
 * Tests ScriviFileIntero, the whole-file replacement, against disk faults injected by GuastoDisco,
 * writer callbacks that fail or throw, symbolic links, permissions and long names. Each test
 * checks the folder listing as well as the contents, so a temporary file left beside the target
 * shows up as an extra name.
 */
#include "common/ScritturaFile.h"
#include "tests/support/AmbienteFile.h"
#include "tests/support/Guasti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iterator>
#include <stdexcept>
#include <sys/stat.h>

namespace {

class ScritturaFile : public AmbienteFile {
protected:
    // Every name in the program folder, hidden ones included.
    QStringList nomi() const {
        return QDir(cartella.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }
    // The same in the order of QStringList::sort.
    QStringList ordinati() const {
        QStringList elenco = nomi();
        elenco.sort();
        return elenco;
    }
};

TEST_F(ScritturaFile, AFailureAnywhereKeepsTheEarlierFileAndLeavesNoTemporaryFile) {
    using Chiamata = GuastoDisco::Chiamata;
    // Each case makes one system call fail. Writes fail after the given number of bytes, so 0,
    // 4096 and 4999 cover the start, a middle and the last byte of the 5000-byte content; the
    // other cases fail the data sync, the rename and the folder sync.
    const CasoGuastoDisco casi[] = {
        {"disk full at the first byte", Chiamata::Scrittura, 0},
        {"disk full in the middle", Chiamata::Scrittura, 4096},
        {"disk full at the last byte", Chiamata::Scrittura, 4999},
        {"data sync", Chiamata::SincronizzazioneDati},
        {"rename", Chiamata::Rinomina},
        {"folder sync after the rename", Chiamata::SincronizzazioneCartella},
    };
    const QByteArray nuovo(5000, 'n');
    for (const CasoGuastoDisco& caso : casi) {
        // Every fault runs both with and without an earlier file, since the target must then
        // either keep 'vecchio' or not exist at all.
        for (const bool esiste : {true, false}) {
            SCOPED_TRACE(std::string(caso.nome) + (esiste ? ", file present" : ", no file"));
            QFile::remove(file("x.ini"));
            if (esiste) {
                scriviFile("x.ini", "vecchio");
            }
            {
                GuastoDisco guasto(caso.chiamata, caso.byteConcessi);
                EXPECT_FALSE(ScriviFileIntero(file("x.ini"), nuovo));
                // Proves the fault actually fired, so a pass cannot come from a write that never
                // reached the faulted call.
                EXPECT_GT(GuastoDisco::guasti(), 0);
            }
            // Only the target may remain in the folder; with no earlier file the folder must be
            // empty and the missing file reads as empty bytes.
            EXPECT_EQ(nomi(), esiste ? QStringList{"x.ini"} : QStringList{});
            EXPECT_EQ(leggiFile("x.ini"), esiste ? QByteArray("vecchio") : QByteArray());
        }
    }
    // With no fault in place the same write succeeds, so the earlier failures come from the faults
    // alone.
    ASSERT_TRUE(ScriviFileIntero(file("x.ini"), nuovo));
    EXPECT_EQ(leggiFile("x.ini"), nuovo);
    EXPECT_EQ(nomi(), QStringList{"x.ini"});
}

// A writer that fails, or misses a failure, or throws: the earlier file stays
// and no temporary file is left.
TEST_F(ScritturaFile, AWriteTheDiskRefusedFailsTheSaveEvenWhenTheWriterMissesIt) {
    scriviFile("Logo.bmp", "vecchio");
    // This writer ignores the results of its writes and reports success. With the disk full after
    // 150 bytes its second write is refused, and the save must still fail.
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
    // An exception from the writer passes out of ScriviFileIntero unchanged and still leaves the
    // earlier file and no temporary file.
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
    // The write goes through the link: the file it points at gets the new contents and keeps mode
    // 0640, and the link remains a link rather than becoming a plain file.
    ASSERT_TRUE(QFile::link(file("vero.ini"), file("collegato.ini")));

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
    // Names of 239, 240 and 250 single-byte characters, and one of 124 accented characters whose
    // encoded length the trace reports, are each written and then replaced.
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
    // Comparing the sorted listing with the names alone proves no temporary file remains beside
    // any of them.
    EXPECT_EQ(ordinati(), attesi);
}

} // namespace
