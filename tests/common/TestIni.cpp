/*
 * Tests the INI reader and writer on files in a scratch folder from AmbienteFile. The reader must
 * handle CRLF files with single-byte accented text, match sections and keys without regard to
 * case, and give defaults for missing files and keys. The writer must change one key, keep every
 * other line of the file, and write CRLF lines.
 */
#include "common/Ini.h"
#include "tests/support/AmbienteFile.h"

#include <QDir>
#include <QFile>

namespace {

class Ini : public AmbienteFile {};

TEST_F(Ini, ReadsAFileAsAWindowsProgramWritesIt) {
    scriviFile("Quadrivello.ini", "[Tariffa Oraria]\r\nRicevuta=1,50\r\n");
    scriviFile("Logo.ini", "[Ditta Emittente]\r\nDenominazione=Caff\xE8 Rossi \x80 S.r.l.\r\n");

    EXPECT_EQ(LeggiIni(file("Quadrivello.ini"), "Tariffa Oraria", "Ricevuta"), "1,50");
    EXPECT_EQ(LeggiIni(file("Logo.ini"), "Ditta Emittente", "Denominazione"),
              QString::fromUtf8("Caffè Rossi € S.r.l."));
}

TEST_F(Ini, LooksUpWithoutRegardToCaseAndAcceptsLooseLines) {
    scriviFile("a.ini", "; comment\n[ accesso ]\n  VALORE =  \"A1B2\"  \n[Altro]\nValore=X\n");

    EXPECT_EQ(LeggiIni(file("a.ini"), "Accesso", "Valore"), "A1B2");
    EXPECT_EQ(LeggiIni(file("a.ini"), "Altro", "valore"), "X");
    // A missing key in a present section yields the given default; a missing section with no
    // default yields an empty string rather than a failure.
    EXPECT_EQ(LeggiIni(file("a.ini"), "Accesso", "Manca", "def"), "def");
    EXPECT_EQ(LeggiIni(file("a.ini"), "Manca", "Valore"), "");
}

TEST_F(Ini, MissingFileReadsAsDefaultAndUnreadableFileFails) {
    // A missing file is not an error and gives the default, while a folder in the file's place
    // cannot be read and the result holds no value.
    EXPECT_EQ(LeggiIni(file("nessuno.ini"), "S", "K", "x"), "x");

    QDir(cartella.path()).mkdir("cartella.ini");
    EXPECT_FALSE(LeggiIni(file("cartella.ini"), "S", "K").has_value());
}

TEST_F(Ini, WritesSectionNamesExactlyAndNoBlanksAroundEquals) {
    ASSERT_TRUE(ScriviIni(file("Quadrivello.ini"), "Tariffa Oraria", "Ricevuta", "1,50"));

    EXPECT_EQ(leggiFile("Quadrivello.ini"), QByteArray("[Tariffa Oraria]\r\nRicevuta=1,50\r\n"));
}

TEST_F(Ini, WritingOneKeyKeepsEverythingElse) {
    scriviFile("x.ini", "[Primo]\r\nA=1\r\nB=2\r\n\r\n[Tariffa Oraria]\r\nricevuta=3\r\nAltra=4\r\n"
                        "[Ultimo]\nZ=\xE8\n");

    // The section is matched without regard to case and keeps its own spelling, while the key
    // takes the case given here: 'ricevuta=3' becomes 'Ricevuta=2,00' under '[Tariffa Oraria]'.
    ASSERT_TRUE(ScriviIni(file("x.ini"), "TARIFFA ORARIA", "Ricevuta", "2,00"));
    // A new key goes at the end of its section, before the blank line that separates it from the
    // next section.
    ASSERT_TRUE(ScriviIni(file("x.ini"), "Primo", "C", "nuovo"));
    // A new section is appended at the end, with its value written in the same single-byte form as
    // the existing Z line; the LF-only lines of the last section come back with CRLF.
    ASSERT_TRUE(ScriviIni(file("x.ini"), "Nuova Sezione", "K", QString::fromUtf8("è")));

    EXPECT_EQ(
        leggiFile("x.ini"),
        QByteArray("[Primo]\r\nA=1\r\nB=2\r\nC=nuovo\r\n\r\n[Tariffa Oraria]\r\nRicevuta=2,00\r\n"
                   "Altra=4\r\n[Ultimo]\r\nZ=\xE8\r\n[Nuova Sezione]\r\nK=\xE8\r\n"));
}

TEST_F(Ini, WriteIntoAFolderWithoutWritePermissionFailsAndKeepsTheFile) {
    scriviFile("x.ini", "[S]\r\nK=vecchio\r\n");
    {
        SolaLettura file_(file("x.ini"));
        SolaLettura cartella_(cartella.path());
        // The test is skipped where the file or folder can still be written, since the failure
        // could not then be brought about.
        SALTA_SE_SCRIVIBILE(file_);
        SALTA_SE_SCRIVIBILE(cartella_);

        EXPECT_FALSE(ScriviIni(file("x.ini"), "S", "K", "nuovo"));
    }
    // Once the read-only guards are gone, the file still holds the old value.
    EXPECT_EQ(LeggiIni(file("x.ini"), "S", "K"), "vecchio");
}

} // namespace
