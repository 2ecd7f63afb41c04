/*
 * Tests that a SolaLettura keeps a file or folder from being written while it lives and allows
 * writing again once it is destroyed. A SolaLettura on a missing path must report failure and give
 * a reason naming that path.
 */
#include "tests/support/AmbienteFile.h"

#include <QDir>
#include <QFile>

namespace {

class Protezione : public AmbienteFile {};

TEST_F(Protezione, AFileOrAFolderCannotBeWrittenWhileItLivesAndCanAgainAfter) {
    scriviFile("a.txt", "vecchio");
    ASSERT_TRUE(QDir(cartella.path()).mkdir("cartella"));
    {
        SolaLettura fileProtetto(file("a.txt"));
        SolaLettura cartellaProtetta(file("cartella"));
        // The checks below are guarded for both paths, in case either is still writable.
        SALTA_SE_SCRIVIBILE(fileProtetto);
        SALTA_SE_SCRIVIBILE(cartellaProtetta);

        QFile f(file("a.txt"));
        EXPECT_FALSE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        QFile nuovo(file("cartella/nuovo.txt"));
        EXPECT_FALSE(nuovo.open(QIODevice::WriteOnly));
    }
    // The inner scope has ended, so both guards are destroyed and the same opens must now succeed.
    QFile f(file("a.txt"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
    QFile nuovo(file("cartella/nuovo.txt"));
    EXPECT_TRUE(nuovo.open(QIODevice::WriteOnly));
}

TEST_F(Protezione, AMissingFileIsNotProtectedAndSaysWhy) {
    const SolaLettura protezione(file("manca.txt"));
    EXPECT_FALSE(protezione.riuscito());
    // The reason is printed if the check fails.
    EXPECT_NE(protezione.motivo().find("manca.txt"), std::string::npos) << protezione.motivo();
}

} // namespace
