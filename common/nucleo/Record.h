// The two record types of the archives and their codec. A record is a packed
// run of fields; each field is a length byte followed by its width of
// Windows-1252 bytes. Bytes after the text are written as zeros and ignored
// on reading.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>
#include <span>

struct DefinizioneCampo {
    const char* nome;
    int larghezza;
    int offset; // of the length byte, from the start of the record
};

// Builds the field table from the widths: each field takes its width plus
// its length byte, one after the other.
template <std::size_t N>
constexpr std::array<DefinizioneCampo, N> TabellaCampi(const std::array<const char*, N>& nomi,
                                                       const std::array<int, N>& larghezze) {
    std::array<DefinizioneCampo, N> tabella{};
    int offset = 0;
    for (std::size_t i = 0; i < N; ++i) {
        tabella[i] = {nomi[i], larghezze[i], offset};
        offset += larghezze[i] + 1;
    }
    return tabella;
}

template <std::size_t N> constexpr int DimensioneRecord(const std::array<DefinizioneCampo, N>& t) {
    return t[N - 1].offset + t[N - 1].larghezza + 1;
}

// A receipt: one card of the receipt archive of a year.
struct TRicevuta {
    enum Campo : int {
        Data,
        Veicolo,
        Targa,
        Cliente,
        DataInizio,
        DaOre,
        DaMin,
        DataFine,
        AOre,
        AMin,
        TotOre,
        Tariffa,
        Sconto,
        Totale,
        Pagamento,
        NumeroCampi
    };
    static constexpr std::array<DefinizioneCampo, NumeroCampi> campi = TabellaCampi<NumeroCampi>(
        {"Data", "Veicolo", "Targa", "Cliente", "DataInizio", "DaOre", "DaMin", "DataFine", "AOre",
         "AMin", "TotOre", "Tariffa", "Sconto", "Totale", "Pagamento"},
        {10, 120, 12, 250, 10, 2, 2, 10, 2, 2, 15, 15, 15, 15, 250});
    static constexpr int dimensione = DimensioneRecord(campi);

    std::array<QString, NumeroCampi> valori;
    QString& operator[](Campo c) { return valori[c]; }
    const QString& operator[](Campo c) const { return valori[c]; }
};
static_assert(TRicevuta::dimensione == 745);
static_assert(TRicevuta::campi[TRicevuta::Pagamento].offset == 494);

// A yes/no field as stored: "Sì" or "No".
QString TestoSiNo(bool si);
// The stored flag, trimmed: true for "Sì", false for "No", nothing for any
// other text (compared exactly, letter case included).
std::optional<bool> LeggiSiNo(const QString& testo);

// A customer card of the customer archive.
struct TSchedaCliente {
    enum Campo : int {
        Cliente,
        DataNasc,
        ComuneNasc,
        ProvNasc,
        Sesso,
        Recapito,
        IndirizzoRes,
        ProvRes,
        ComuneRes,
        CapRes,
        Estremi,
        TelCasa,
        TelUff,
        TelCel,
        Fax,
        Email,
        CodFisc,
        Carta,
        ScadeCarta,
        PartitaIva,
        Iban,
        Documento,
        EnteRil,
        DataRil,
        Veicolo,
        Targa,
        Prezzo,
        Questioni,
        Note,
        Ricontatta,
        File01,
        File02,
        File03,
        Desc01,
        Desc02,
        Desc03,
        NumeroCampi
    };
    static constexpr std::array<DefinizioneCampo, NumeroCampi> campi = TabellaCampi<NumeroCampi>(
        {"Cliente",      "DataNasc",   "ComuneNasc", "ProvNasc",  "Sesso",   "Recapito",
         "IndirizzoRes", "ProvRes",    "ComuneRes",  "CapRes",    "Estremi", "TelCasa",
         "TelUff",       "TelCel",     "Fax",        "Email",     "CodFisc", "Carta",
         "ScadeCarta",   "PartitaIva", "Iban",       "Documento", "EnteRil", "DataRil",
         "Veicolo",      "Targa",      "Prezzo",     "Questioni", "Note",    "Ricontatta",
         "File01",       "File02",     "File03",     "Desc01",    "Desc02",  "Desc03"},
        {50, 30, 50, 2,   1,  50, 50,  2,  50, 5,   250, 30, 30,  30,  30,  50,  16,  30,
         30, 11, 27, 120, 50, 50, 120, 12, 15, 250, 250, 2,  250, 250, 250, 250, 250, 250});
    static constexpr int dimensione = DimensioneRecord(campi);

    std::array<QString, NumeroCampi> valori;
    QString& operator[](Campo c) { return valori[c]; }
    const QString& operator[](Campo c) const { return valori[c]; }

    // The recontact flag as stored: "Sì" or "No".
    static QString testoRicontatta(bool ricontatta);
    // The stored flag: true for "Sì", false for "No", nothing for any other text.
    std::optional<bool> ricontatta() const;
};
static_assert(TSchedaCliente::dimensione == 3229);
static_assert(TSchedaCliente::campi[TSchedaCliente::Ricontatta].offset == 1720);
static_assert(TSchedaCliente::campi[TSchedaCliente::Desc03].offset == 2978);

namespace CodecRecord {

// Writes the fields into a record of the table's size: each text trimmed,
// converted to Windows-1252 and cut at its width.
void CodificaCampi(std::span<const DefinizioneCampo> campi, std::span<const QString> valori,
                   char* record);

// The bytes of a field without those of code 32 or less at both ends,
// which in Windows-1252 are exactly the characters of code 32 or less: the
// field trimmed as its text would be.
QByteArrayView Tagliato(QByteArrayView testo);

// Reads the fields of a record: each converted and trimmed. A length byte
// above its width reads as the width.
void DecodificaCampi(std::span<const DefinizioneCampo> campi, const char* record,
                     std::span<QString> valori);

// The first field whose trimmed text is longer than its width, which the
// codec would store cut; nothing when every field fits.
std::optional<std::size_t> CampoTroppoLungo(std::span<const DefinizioneCampo> campi,
                                            std::span<const QString> valori);

} // namespace CodecRecord

template <typename Record> QByteArray Codifica(const Record& r) {
    QByteArray byte(Record::dimensione, '\0');
    CodecRecord::CodificaCampi(Record::campi, r.valori, byte.data());
    return byte;
}

// The view must hold at least Record::dimensione bytes.
template <typename Record> Record Decodifica(QByteArrayView byte) {
    Record r;
    CodecRecord::DecodificaCampi(Record::campi, byte.data(), r.valori);
    return r;
}
