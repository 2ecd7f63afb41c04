// Any bytes as a settings file, with a key written into it: the key reads
// back before and after the file is written out and read in again, and
// writing out what was read in gives the same bytes.
#include "common/nucleo/CodicePagina.h"
#include "common/nucleo/Ini.h"
#include "fuzz/Verifica.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// A name or value that a line of the file can hold: one line, no blanks at
// the ends (reading trims them), without the characters given.
QString TestoDiRiga(FuzzedDataProvider& dati, const QString& vietati) {
    const std::string byte = dati.ConsumeRandomLengthString(40);
    QString testo = CodicePagina::DaWindows1252(QByteArrayView(byte.data(), byte.size()));
    testo.removeIf([&vietati](QChar c) { return c == u'\r' || c == u'\n' || vietati.contains(c); });
    return testo.trimmed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* byte, std::size_t dimensione) {
    FuzzedDataProvider dati(byte, dimensione);
    const QString sezione = TestoDiRiga(dati, QStringLiteral("]"));
    QString chiave = TestoDiRiga(dati, QStringLiteral("="));
    if (chiave.startsWith(u';') || chiave.startsWith(u'[')) {
        chiave.prepend(u'k');
    }
    QString valore = TestoDiRiga(dati, {});
    if (valore.size() >= 2 && (valore.front() == u'"' || valore.front() == u'\'') &&
        valore.back() == valore.front()) {
        valore.append(u'.'); // a quoted value reads without its quotes
    }
    const std::string resto = dati.ConsumeRemainingBytesAsString();

    FileIni ini = FileIni::daByte(QByteArray(resto.data(), static_cast<qsizetype>(resto.size())));
    ini.scrivi(sezione, chiave, valore);
    VERIFICA(ini.leggi(sezione, chiave) == valore);

    const QByteArray scritto = ini.inByte();
    const FileIni riletto = FileIni::daByte(scritto);
    VERIFICA(riletto.leggi(sezione, chiave) == valore);
    VERIFICA(riletto.inByte() == scritto);
    return 0;
}
