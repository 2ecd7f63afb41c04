// Things that are not regular files of the program folder, put where the
// program expects one of its files.
#include "common/nucleo/Archivio.h"
#include "common/nucleo/Ini.h"
#include "tests/support/AmbienteFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <sys/stat.h>

namespace {

// Adds a temporary folder outside the program folder, so that the tests can check nothing is ever
// created there.
class AccessoFile : public AmbienteFile {
protected:
    QTemporaryDir fuori; // a folder outside the program folder

    // Hidden and system entries are listed too, so that a stray FIFO or link created outside is
    // caught.
    QStringList nomiFuori() const {
        return QDir(fuori.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

struct CasoStrano {
    const char* nome;
    std::function<bool(const QString& percorso, const QString& fuori)> prepara;
};

TEST_F(AccessoFile, AnythingButARegularFileOfTheFolderIsAnAccessFailureAndNothingIsCreatedOutside) {
    // QFile::link makes a symbolic link on this platform, which is what each link case needs.
    const auto collega = [](const QString& bersaglio, const QString& percorso) {
        return QFile::link(bersaglio, percorso);
    };
    const CasoStrano casi[] = {
        {"FIFO",
         [](const QString& p, const QString&) {
             return ::mkfifo(QFile::encodeName(p).constData(), 0666) == 0;
         }},
        {"link to /dev/zero",
         [&](const QString& p, const QString&) {
             return collega("/dev/zero", p);
         }},
        {"dangling link out of the folder",
         [&](const QString& p, const QString& f) {
             // If an operation followed this link to create the file, "creato" would appear
             // outside, and the nomiFuori check would catch it.
             return collega(f + "/creato", p);
         }},
        {"dangling link into the folder",
         [&](const QString& p, const QString&) {
             return collega(p + ".manca", p);
         }},
        {"folder",
         [](const QString& p, const QString&) {
             return QDir().mkdir(p);
         }},
        {"link to a file outside the folder",
         [&](const QString& p, const QString& f) {
             QFile esterno(f + "/esterno");
             return esterno.open(QIODevice::WriteOnly) && esterno.write("esterno") == 7 &&
                    collega(f + "/esterno", p);
         }},
    };
    int n = 0;
    for (const CasoStrano& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The counter gives each case its own names: 2001.ric with strano1.ini, then 2002.ric with
        // strano2.ini, and so on.
        const QString archivio = file(QStringLiteral("%1.ric").arg(2000 + ++n));
        const QString ini = file(QStringLiteral("strano%1.ini").arg(n));
        ASSERT_TRUE(caso.prepara(archivio, fuori.path()));
        ASSERT_TRUE(caso.prepara(ini, fuori.path()));
        const QStringList primaFuori = nomiFuori();

        const ArchivioRicevute a(archivio);
        EXPECT_FALSE(a.tocca());
        // Each operation must report failure and return no value.
        EXPECT_FALSE(a.conta());
        EXPECT_FALSE(a.leggi(1));
        EXPECT_FALSE(a.scorri([](qint64, const TRicevuta&) { return true; }));
        EXPECT_FALSE(a.aggiungi(TRicevuta{}));
        EXPECT_FALSE(a.sovrascrivi(1, TRicevuta{}));
        EXPECT_FALSE(LeggiIni(ini, "S", "K"));
        EXPECT_FALSE(ScriviIni(ini, "S", "K", "v"));

        EXPECT_EQ(nomiFuori(), primaFuori);
        QFile esterno(fuori.filePath("esterno"));
        // Only the last case creates "esterno"; when it exists, its content must be unchanged.
        if (esterno.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(esterno.readAll(), "esterno");
        }
        for (const QString& p : {archivio, ini}) {
            // No regular file may stand at the path afterwards; a link or other special entry left
            // there by prepara is allowed.
            EXPECT_FALSE(QFileInfo(p).isFile() && !QFileInfo(p).isSymLink()) << p.toStdString();
        }
    }
}

TEST_F(AccessoFile, AFileOfTheFolderReachedThroughALinkInsideItIsUsed) {
    ASSERT_TRUE(QDir(cartella.path()).mkdir("dati"));
    // A link inside the folder that points to a file in a subfolder of it.
    ASSERT_TRUE(QFile::link(file("dati/vero.ini"), file("Logo.ini")));
    scriviFile("dati/vero.ini", "[S]\r\nK=1\r\n");
    EXPECT_EQ(LeggiIni(file("Logo.ini"), "S", "K"), "1");
    EXPECT_TRUE(ScriviIni(file("Logo.ini"), "S", "K", "2"));
    // The write goes through the link into the real file and keeps the CRLF line ends.
    EXPECT_EQ(leggiFile("dati/vero.ini"), "[S]\r\nK=2\r\n");
}

TEST_F(AccessoFile, APathOutsideTheFolderIsNeverOpened) {
    // The file that "../2026.ric" would reach; whether it existed before is noted, so the test can
    // check it was neither created nor removed.
    const QString accanto = QFileInfo(cartella.path()).dir().filePath("2026.ric");
    const bool cera = QFileInfo::exists(accanto);
    for (const QString& percorso :
         {fuori.filePath("2026.ric"), file("../2026.ric"), file("manca/2026.ric"), QString()}) {
        SCOPED_TRACE(percorso.toStdString());
        EXPECT_FALSE(ArchivioRicevute(percorso).tocca());
        EXPECT_FALSE(ScriviIni(percorso, "S", "K", "v"));
    }
    EXPECT_EQ(nomiFuori(), QStringList{});
    EXPECT_EQ(QFileInfo::exists(accanto), cera);
}

} // namespace
