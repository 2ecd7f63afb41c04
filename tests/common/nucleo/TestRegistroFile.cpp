/*
 * Checks that each kind of file failure writes exactly one log line giving the operation, the file
 * path and the cause. Each case runs a preparation, then a failing operation inside a lambda, with
 * any GuastoDisco object alive only for that lambda's scope. The lines captured by RegistroProva
 * must then be one line: the expected text with the path filled in. Causes come from
 * qt_error_string for system errors, or from the reader's own text when the file is not a regular
 * one.
 */
#include "common/nucleo/Archivio.h"
#include "common/nucleo/Ini.h"
#include "common/nucleo/ScritturaFile.h"
#include "tests/common/nucleo/RicevutaProva.h"
#include "tests/support/AmbienteFile.h"
#include "tests/support/Guasti.h"
#include "tests/support/RegistroProva.h"

#include <QFile>

#include <cerrno>
#include <functional>
#include <sys/stat.h>

namespace {

class RegistroFile : public AmbienteFile {};

struct CasoRegistro {
    const char* caso;
    std::function<bool()> prepara; // false: the preparation failed
    std::function<bool()> opera;   // false: the operation failed
    const char* file;
    QString riga; // after the path
};

// Each failure gives one line with the operation, the path and the cause.
TEST_F(RegistroFile, AFailureIsLoggedOnceWithTheOperationThePathAndTheSystemsText) {
    using Chiamata = GuastoDisco::Chiamata;
    const auto niente = [] {
        return true;
    };
    const CasoRegistro casi[] = {
        {"a settings file saved on a full disk", niente,
         [this] {
             // The guard ends with the lambda, so its fault cannot reach the next case.
             const GuastoDisco pieno(Chiamata::Scrittura, 0);
             return ScriviIni(file("Logo.ini"), "Ditta Emittente", "Denominazione", "Rossi");
         },
         "Logo.ini", "scrittura \"%1\": " + qt_error_string(ENOSPC)},
        {"a record whose sync fails", niente,
         [this] {
             const GuastoDisco guasto(Chiamata::SincronizzazioneDati);
             return ArchivioRicevute(file("2026.ric")).aggiungi(RicevutaProva("a", 1)).has_value();
         },
         "2026.ric", "sincronizzazione \"%1\": " + qt_error_string(EIO)},
        {"a whole file that cannot be renamed over the target", niente,
         [this] {
             const GuastoDisco guasto(Chiamata::Rinomina);
             return ScriviFileIntero(file("Contatto.pdf"), QByteArray("%PDF"));
         },
         "Contatto.pdf", "rinomina \"%1\": " + qt_error_string(EIO)},
        {"a settings file that is a FIFO",
         [this] {
             // A FIFO needs no injected fault: the reader refuses a non-regular file and logs its
             // own text instead of a system error.
             return ::mkfifo(QFile::encodeName(file("Quadrivello.ini")).constData(), 0666) == 0;
         },
         [this] {
             return LeggiIni(file("Quadrivello.ini"), "Tariffa Oraria", "Ricevuta").has_value();
         },
         "Quadrivello.ini", "lettura \"%1\": non è un file ordinario"},
    };
    for (const CasoRegistro& c : casi) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(c.prepara());
        // The capture starts after the preparation, so only lines logged by the operation count.
        const RegistroProva registro;
        EXPECT_FALSE(c.opera());
        // %1 takes the full path, so the line must name the file exactly as the operation received
        // it.
        EXPECT_EQ(registro.righe(), QStringList{c.riga.arg(file(c.file))});
    }
}

} // namespace
