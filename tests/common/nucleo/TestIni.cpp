/*
 * Tests LeggiIni and ScriviIni against INI files in the fixture's folder. Reads decode
 * Windows-1252 or UTF-8 with a byte-order mark and match sections and keys without regard to case.
 * Writes change one key in place, normalise line endings to CR LF and keep the rest of the file.
 * Unreadable, UTF-16 or oversized files, and saves that cannot complete, fail and leave the file
 * as it was.
 */
#include "common/nucleo/Ini.h"
#include "tests/support/AmbienteFile.h"
#include "tests/support/Guasti.h"

#include <QDir>
#include <QFile>

namespace {

class Ini : public AmbienteFile {};

TEST_F(Ini, ReadsAFileAsAWindowsProgramWritesIt) {
    // This file uses CR LF line endings and single Windows-1252 bytes, such as 0xE8 for è and 0x80
    // for €.
    scriviFile("Quadrivello.ini", "[Tariffa Oraria]\r\nRicevuta=1,50\r\n");
    scriviFile("Logo.ini", "[Ditta Emittente]\r\nDenominazione=Caff\xE8 Rossi \x80 S.r.l.\r\n");

    EXPECT_EQ(LeggiIni(file("Quadrivello.ini"), "Tariffa Oraria", "Ricevuta"), "1,50");
    EXPECT_EQ(LeggiIni(file("Logo.ini"), "Ditta Emittente", "Denominazione"),
              QString::fromUtf8("Caffè Rossi € S.r.l."));
}

TEST_F(Ini, LooksUpWithoutRegardToCaseAndAcceptsLooseLines) {
    // The lines here contain a comment, blanks inside the brackets and around '=', a value in
    // double quotes and keys in different case.
    scriviFile("a.ini", "; comment\n[ accesso ]\n  VALORE =  \"A1B2\"  \n[Altro]\nValore=X\n");

    EXPECT_EQ(LeggiIni(file("a.ini"), "Accesso", "Valore"), "A1B2");
    EXPECT_EQ(LeggiIni(file("a.ini"), "Altro", "valore"), "X");
    EXPECT_EQ(LeggiIni(file("a.ini"), "Accesso", "Manca", "def"), "def");
    // A missing key gives the default passed in, or "" when no default is given.
    EXPECT_EQ(LeggiIni(file("a.ini"), "Manca", "Valore"), "");
}

TEST_F(Ini, MissingFileReadsAsDefaultAndUnreadableFileFails) {
    EXPECT_EQ(LeggiIni(file("nessuno.ini"), "S", "K", "x"), "x");

    // A folder named like the file cannot be read, so the result is empty, unlike a missing file,
    // which gives the default.
    QDir(cartella.path()).mkdir("cartella.ini");
    EXPECT_FALSE(LeggiIni(file("cartella.ini"), "S", "K").has_value());
}

TEST_F(Ini, WritesSectionNamesExactlyAndNoBlanksAroundEquals) {
    ASSERT_TRUE(ScriviIni(file("Quadrivello.ini"), "Tariffa Oraria", "Ricevuta", "1,50"));

    EXPECT_EQ(leggiFile("Quadrivello.ini"), QByteArray("[Tariffa Oraria]\r\nRicevuta=1,50\r\n"));
}

TEST_F(Ini, WritingOneKeyKeepsEverythingElse) {
    // The file mixes LF-only lines with CR LF lines. After the three writes every line ends in CR
    // LF, and the section keeps its name as written in the file. The key takes the case given by
    // the caller ("Ricevuta"), C lands after B and before the blank line, and the new section is
    // appended at the end with è as byte 0xE8.
    scriviFile("x.ini", "[Primo]\r\nA=1\r\nB=2\r\n\r\n[Tariffa Oraria]\r\nricevuta=3\r\nAltra=4\r\n"
                        "[Ultimo]\nZ=\xE8\n");

    ASSERT_TRUE(ScriviIni(file("x.ini"), "TARIFFA ORARIA", "Ricevuta", "2,00"));
    ASSERT_TRUE(ScriviIni(file("x.ini"), "Primo", "C", "nuovo"));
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
        SALTA_SE_SCRIVIBILE(file_);
        SALTA_SE_SCRIVIBILE(cartella_);

        EXPECT_FALSE(ScriviIni(file("x.ini"), "S", "K", "nuovo"));
    }
    EXPECT_EQ(LeggiIni(file("x.ini"), "S", "K"), "vecchio");
}

TEST_F(Ini, AUtf8MarkIsReadAndKeptAndTheFirstSectionIsNotWrittenTwice) {
    // A UTF-8 byte-order mark makes the file read as UTF-8. The mark is not taken as part of the
    // first section name, and it is kept when the file is written.
    scriviFile("unins000.dll",
               "\xEF\xBB\xBF[Accesso]\r\nValore=A1\r\n[Altro]\r\nNome=Citt\xC3\xA0\r\n");

    EXPECT_EQ(LeggiIni(file("unins000.dll"), "Accesso", "Valore"), "A1");
    EXPECT_EQ(LeggiIni(file("unins000.dll"), "Altro", "Nome"), QString::fromUtf8("Città"));
    ASSERT_TRUE(ScriviIni(file("unins000.dll"), "Accesso", "Valore", "B2"));

    EXPECT_EQ(leggiFile("unins000.dll"),
              QByteArray("\xEF\xBB\xBF[Accesso]\r\nValore=B2\r\n[Altro]\r\nNome=Citt\xC3\xA0\r\n"));
}

TEST_F(Ini, AUtf16FileCannotBeReadAndIsNotWritten) {
    for (const QByteArray& marca : {QByteArray("\xFF\xFE"), QByteArray("\xFE\xFF")}) {
        SCOPED_TRACE(marca.toHex().toStdString());
        // The explicit length of 16 keeps the embedded NUL bytes that a plain C string would cut
        // off.
        const QByteArray utf16 = marca + QByteArray("[\0S\0]\0\r\0\n\0K\0=\0001\0", 16);
        scriviFile("x.ini", utf16);
        EXPECT_FALSE(LeggiIni(file("x.ini"), "S", "K"));
        EXPECT_FALSE(ScriviIni(file("x.ini"), "S", "K", "2"));
        // The rejected write leaves the UTF-16 bytes exactly as they were.
        EXPECT_EQ(leggiFile("x.ini"), utf16);
    }
}

TEST_F(Ini, AFileTooLongForSettingsIsUnreadable) {
    // 2 << 20 adds 2,097,152 comment characters after a valid key, and that key is still not read.
    scriviFile("x.ini", "[S]\r\nK=1\r\n" + QByteArray(2 << 20, ';'));
    EXPECT_FALSE(LeggiIni(file("x.ini"), "S", "K"));
}

// A value longer than the file-size limit allows: the save fails and the file
// keeps its earlier content, instead of a file cut at the limit.
TEST_F(Ini, AFileSizeLimitFailsTheSaveAndKeepsTheFile) {
    const QByteArray prima = "[Tariffa Oraria]\r\nRicevuta=1,50\r\n";
    scriviFile("Quadrivello.ini", prima);
    {
        LimiteDimensioneFile limite(1024);
        EXPECT_FALSE(
            ScriviIni(file("Quadrivello.ini"), "Tariffa Oraria", "Ricevuta", QString(2000, u'9')));
    }
    EXPECT_EQ(leggiFile("Quadrivello.ini"), prima);
    // Hidden files are listed as well, so a leftover file from the failed save would show up.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Quadrivello.ini"});
}

} // namespace
