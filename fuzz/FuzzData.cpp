// Any text through the date reader: a date read is a real date, and its
// "dd/mm/yyyy" text reads back as the same date.
#include "common/nucleo/Date.h"
#include "common/nucleo/Formati.h"
#include "common/nucleo/Orologio.h"
#include "fuzz/Verifica.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Orologio::Imposta(QDateTime(QDate(2026, 12, 14), QTime(10, 30, 15)));
    Formati::ImpostaSeparatoreData(u'/');
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const QString testo =
        QString::fromUtf8(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
    const std::optional<QDate> data = LeggiData(testo);
    VERIFICA(data.has_value() == DataValida(testo));
    if (data) {
        VERIFICA(data->isValid() && data->year() >= 1 && data->year() <= 9999);
        VERIFICA(LeggiData(Formati::ScriviData(*data)) == data);
    }
    return 0;
}
