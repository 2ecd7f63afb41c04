#include "common/nucleo/FileScelto.h"
#include "tests/support/AmbienteFile.h"
#include "tests/support/FileNonOrdinari.h"

#include <QFile>

namespace {

class SceltaFile : public AmbienteFile {
protected:
    QTemporaryDir altrove; // where the operator's files lie
};

TEST_F(SceltaFile, AnythingButARegularFileIsRefusedBeforeItIsOpenedAndNamed) {
    for (const FileNonOrdinario& nonOrdinario : FileNonOrdinari()) {
        SCOPED_TRACE(nonOrdinario.caso);
        const QString percorso = altrove.filePath(nonOrdinario.nome);
        ASSERT_TRUE(nonOrdinario.crea(percorso));
        FileScelto file(percorso);
        EXPECT_EQ(file.esito(), FileScelto::Esito::NonOrdinario);
        EXPECT_EQ(file.natura(), nonOrdinario.natura);
        EXPECT_FALSE(file.isOpen());
    }
}

TEST_F(SceltaFile, AMissingFileIsUnreadable) {
    FileScelto file(altrove.filePath("manca.pdf"));
    EXPECT_EQ(file.esito(), FileScelto::Esito::Illeggibile);
    EXPECT_FALSE(file.isOpen());
}

// A file that grows while it is read is read up to the size it had when it
// was opened; one cut short is a read error, not a shorter file.
TEST_F(SceltaFile, OnlyTheBytesTheFileHadWhenOpenedAreRead) {
    const QString percorso = altrove.filePath("documento.pdf");
    QFile scrittore(percorso);
    ASSERT_TRUE(scrittore.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    ASSERT_EQ(scrittore.write(QByteArray(3000, 'a')), 3000);

    FileScelto cresce(percorso);
    ASSERT_EQ(cresce.esito(), FileScelto::Esito::Aperto);
    EXPECT_EQ(cresce.read(1000), QByteArray(1000, 'a'));
    ASSERT_EQ(scrittore.write(QByteArray(5000, 'b')), 5000);
    EXPECT_EQ(cresce.readAll(), QByteArray(2000, 'a'));
    EXPECT_TRUE(cresce.atEnd());

    FileScelto accorciato(percorso);
    ASSERT_EQ(accorciato.size(), 8000);
    ASSERT_TRUE(scrittore.resize(4000));
    EXPECT_EQ(accorciato.read(4000).size(), 4000);
    char resto[4000];
    EXPECT_EQ(accorciato.read(resto, sizeof resto), -1);
}

} // namespace
