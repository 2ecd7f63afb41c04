/*
 * Checks how stored attachment names are resolved and how a chosen file is copied into the
 * attachments folder of the program folder. PercorsoAllegato accepts only a bare, trimmed file
 * name. AllegaFile takes the chosen path and a callback that answers the overwrite question, and
 * returns an EsitoAllegato: nome is set when the slot should take the name, and errore holds an
 * "Attenzione:" message naming the file when it fails. The fixture records how many times the
 * question was asked, and each test then inspects the folder on disk.
 */
#include "customers/Allegati.h"

#include "tests/support/AmbienteFile.h"
#include "tests/support/FileNonOrdinari.h"
#include "tests/support/Guasti.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Files the dialog would return are made in `esterna`, a temporary folder apart from the program
// folder `cartella`, so a copy can be told apart from its source.
class Allegati : public AmbienteFile {
protected:
    // A file outside the program folder, as the file dialog would give it.
    QString fuori(const QString& nome, const QByteArray& contenuto) {
        const QString percorso = esterna.filePath(nome);
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        return percorso;
    }

    // Attaches answering the overwrite question; counts the questions.
    EsitoAllegato allega(const QString& scelto, bool risposta = false) {
        // The callback stands in for the yes/no dialog. Each call adds one to `domande`, so a test
        // can prove that no question was asked, for example when the folder was empty or the file
        // was refused.
        return AllegaFile(scelto, [this, risposta] {
            ++domande;
            return risposta;
        });
    }

    QByteArray allegato(const QString& nome) const {
        return leggiFile("Documenti_Allegati/" + nome);
    }

    QTemporaryDir esterna;
    int domande = 0;
};

TEST_F(Allegati, OnlyABareStoredNameOpensAFileOfTheFolder) {
    const QString cartella = file("Documenti_Allegati/");
    EXPECT_EQ(CartellaAllegati(), cartella);
    // Surrounding blanks are trimmed, so "  contratto 2026.pdf " maps to "contratto 2026.pdf", and
    // ".." inside a name is allowed. A name with "/" or "\", "." or "..", or only blanks yields
    // nullopt instead of a path.
    const std::pair<const char*, std::optional<QString>> casi[] = {
        {"contratto.pdf", cartella + "contratto.pdf"},
        {"  contratto 2026.pdf ", cartella + "contratto 2026.pdf"},
        {"rev..2.pdf", cartella + "rev..2.pdf"},
        {"../x", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"..\\x", std::nullopt},
        {"sub/a.pdf", std::nullopt},
        {"..", std::nullopt},
        {".", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& [nome, percorso] : casi) {
        EXPECT_EQ(PercorsoAllegato(QString::fromUtf8(nome)), percorso) << nome;
    }
}

TEST_F(Allegati, FirstFileCreatesTheFolderAndIsCopiedWithoutAQuestion) {
    // The leading blank of " patente.jpg" is dropped from the stored name. No question is asked,
    // since nothing of that name was in the folder.
    const EsitoAllegato esito = allega(fuori(" patente.jpg", "immagine"));
    EXPECT_EQ(esito.nome, "patente.jpg");
    EXPECT_TRUE(esito.errore.isEmpty());
    EXPECT_EQ(allegato("patente.jpg"), "immagine");
    EXPECT_EQ(domande, 0);
}

TEST_F(Allegati, CancelledDialogCreatesNothingAndAsksNothing) {
    // An empty path is what a cancelled dialog gives. The result has neither a name nor an error,
    // and the folder is not created.
    const EsitoAllegato esito = allega(QString());
    EXPECT_FALSE(esito.nome);
    EXPECT_TRUE(esito.errore.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(CartellaAllegati()));
    EXPECT_EQ(domande, 0);
}

TEST_F(Allegati, NameAlreadyInTheFolderIsReplacedOnlyOnYes) {
    const QString primo = fuori("contratto.pdf", "primo");
    ASSERT_EQ(allega(primo).nome, "contratto.pdf");
    const QString secondo = fuori("contratto.pdf", "secondo");

    // No: the slot takes the name, the file of the folder stays.
    EXPECT_EQ(allega(secondo, false).nome, "contratto.pdf");
    EXPECT_EQ(allegato("contratto.pdf"), "primo");
    EXPECT_EQ(domande, 1);

    EXPECT_EQ(allega(secondo, true).nome, "contratto.pdf");
    EXPECT_EQ(allegato("contratto.pdf"), "secondo");
    EXPECT_EQ(domande, 2);

    // A file of the folder chosen again stays as it is.
    EXPECT_EQ(allega(CartellaAllegati() + "contratto.pdf", true).nome, "contratto.pdf");
    EXPECT_EQ(allegato("contratto.pdf"), "secondo");
}

TEST_F(Allegati, FailureNamesTheFileAndLeavesTheSlotAndTheFolderAsTheyWere) {
    const QString scelto = fuori("fattura.pdf", "nuova");
    // The folder is prepared with an old "fattura.pdf" so that a failed replacement can be seen to
    // leave it whole.
    ASSERT_TRUE(QDir().mkpath(CartellaAllegati()));
    scriviFile("Documenti_Allegati/fattura.pdf", "vecchia");
    {
        SolaLettura bloccata(CartellaAllegati());
        SALTA_SE_SCRIVIBILE(bloccata);
        const EsitoAllegato esito = allega(scelto, true);
        EXPECT_FALSE(esito.nome);
        EXPECT_TRUE(esito.errore.startsWith("Attenzione:"));
        EXPECT_TRUE(esito.errore.contains("\"fattura.pdf\"")) << esito.errore.toStdString();
    }
    // Once the lock scope ends, the old content is still there and the folder holds no other file,
    // such as a partial copy.
    EXPECT_EQ(allegato("fattura.pdf"), "vecchia");
    EXPECT_EQ(QDir(CartellaAllegati()).entryList(QDir::Files), QStringList{"fattura.pdf"});
}

TEST_F(Allegati, EveryFailureIsReportedWithTheFileName) {
    struct Caso {
        const char* nome;
        std::function<QString()> prepara; // gives the chosen path
        const char* nominato;
    };
    // `prepara` builds the chosen path, and `nominato` is the text the error must contain. The
    // long case is 247 letters plus ".pdf", 251 characters in all, one more than the 250 accepted
    // by the last test.
    const Caso casi[] = {
        {"a file that cannot be read", [this] { return esterna.filePath("manca.pdf"); },
         "\"manca.pdf\""},
        {"a folder name in place of a file name", [this] { return esterna.filePath("sotto/.."); },
         "sotto/.."},
        {"a name holding a backslash", [this] { return fuori("a\\b.pdf", "x"); }, "a\\b.pdf"},
        {"a name the card would store as '?'",
         [this] { return fuori(QString::fromUtf8("ł.pdf"), "x"); }, "ł.pdf"},
        {"a name longer than the card's field",
         [this] { return fuori(QString(247, u'n') + ".pdf", "x"); }, ".pdf"},
        {"the folder cannot be created",
         [this] {
             // A regular file left where the folder should be means the folder cannot be created,
             // and the copy must fail before writing anything.
             QDir(CartellaAllegati()).removeRecursively();
             scriviFile("Documenti_Allegati", "un file, non una cartella");
             return fuori("ok.pdf", "x");
         },
         "\"ok.pdf\""},
    };
    for (const Caso& c : casi) {
        const EsitoAllegato esito = allega(c.prepara());
        EXPECT_FALSE(esito.nome) << c.nome;
        EXPECT_TRUE(esito.errore.startsWith("Attenzione:")) << c.nome;
        EXPECT_TRUE(esito.errore.contains(QString::fromUtf8(c.nominato)))
            << c.nome << ": " << esito.errore.toStdString();
    }
    // Nothing reached outside the folder.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Documenti_Allegati"});
}

// A FIFO or a link "zero.pdf" to /dev/zero would block the copy for ever or
// fill the disk: anything but a regular file is refused before anything is
// read or written, with a message that names it.
TEST_F(Allegati, AnythingButARegularFileIsRefusedNamingWhatItIsAndNothingIsWritten) {
    // Should the refusal fail, a copy of /dev/zero ends here, not with a full disk.
    const LimiteDimensioneFile limite(1 << 20);
    // Every kind of non-regular file is tried with a "yes" answer ready. The expected message
    // quotes the full chosen path and `natura`, the kind reported by the support code.
    for (const FileNonOrdinario& nonOrdinario : FileNonOrdinari()) {
        SCOPED_TRACE(nonOrdinario.caso);
        const QString scelto = esterna.filePath(nonOrdinario.nome);
        ASSERT_TRUE(nonOrdinario.crea(scelto));

        const EsitoAllegato esito = allega(scelto, true);
        EXPECT_FALSE(esito.nome);
        EXPECT_EQ(esito.errore, QStringLiteral("Attenzione: il file \"%1\" non può essere "
                                               "allegato: non è un file ordinario, ma %2.")
                                    .arg(scelto, QString::fromUtf8(nonOrdinario.natura)));
    }
    // No question was ever asked, so the refusal comes before the check for an existing name, and
    // the folder was not even created.
    EXPECT_EQ(domande, 0);
    EXPECT_EQ(
        QDir(cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{});
}

// Names as long as the card keeps them are attached, whatever their length
// in bytes.
TEST_F(Allegati, NamesAsLongAsTheCardKeepsAreAttached) {
    // The names are 239, 240 and 250 characters long. The last one has 124 "è", which is 124
    // characters but 248 bytes in UTF-8, so the limit is counted in characters.
    const QString lunghi[] = {QString(235, u'a') + ".pdf", QString(236, u'b') + ".pdf",
                              QString(246, u'c') + ".pdf", QString(124, u'è')};
    for (const QString& nome : lunghi) {
        SCOPED_TRACE(QFile::encodeName(nome).size());
        const EsitoAllegato esito = allega(fuori(nome, nome.toUtf8()));
        EXPECT_EQ(esito.nome, nome);
        EXPECT_EQ(esito.errore, QString());
        EXPECT_EQ(allegato(nome), nome.toUtf8());
    }
    // Four entries prove that each long name became its own file, with none cut short onto
    // another.
    EXPECT_EQ(QDir(CartellaAllegati())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .size(),
              4);
}

} // namespace
