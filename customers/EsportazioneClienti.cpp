/*
 * Sets out the customer export to a spreadsheet: the column table, the export definition that
 * names its sheet and file, and the turning of one card into a row of cells. CaricaClienti hands
 * the archive and CelleCliente to the model, which builds one row per card. The cells must follow
 * the columns in number and order.
 */
#include "customers/EsportazioneClienti.h"

#include "common/nucleo/Archivio.h"
#include "common/nucleo/Testo.h"

namespace {

// Each column carries two captions and a width. The birthplace and residence columns each hold a
// town and its province together.
constexpr ColonnaGriglia colonne[] = {
    {u"Cognome e nome", {u"Cognome e nome", 250}},
    {u"Data di nascita", {u"Data di nascita", 200}},
    {u"Comune / Stato estero di nascita", {u"Comune di nascita", 250}},
    {u"Tel. preferenziale", {u"Tel. preferenziale", 250}},
    {u"Indirizzo di residenza", {u"Indirizzo di residenza", 300}},
    {u"Comune di residenza", {u"Comune di residenza", 250}},
    {u"Modalità di pagamento", {u"Modalità di pagamento", 250}},
    {u"Tel. casa", {u"Tel. casa", 250}},
    {u"Tel. ufficio", {u"Tel. ufficio", 250}},
    {u"Tel. cellulare", {u"Tel. cellulare", 250}},
    {u"Fax", {u"Fax", 250}},
    {u"E-mail", {u"E-mail", 250}},
    {u"Codice fiscale", {u"Codice fiscale", 250}},
    {u"Partita IVA", {u"Partita IVA", 250}},
    {u"Carta di credito n.", {u"Carta di credito n.", 300}},
    {u"Scadenza", {u"Scadenza", 150}},
    {u"IBAN", {u"IBAN", 300}},
    {u"Tipo e numero documento", {u"Tipo e numero documento", 280}},
    {u"Ente di rilascio", {u"Ente di rilascio", 250}},
    {u"Data di rilascio", {u"Data di rilascio", 250}},
    {u"Veicolo", {u"Veicolo", 300}},
    {u"Targa", {u"Targa", 200}},
    {u"Tariffa oraria", {u"Tariffa oraria", 200}},
    {u"Questioni in sospeso", {u"Questioni in sospeso", 300}},
    {u"Note", {u"Note", 300}},
};
// The check covers only the number of columns; their order against CelleCliente is kept by hand.
static_assert(std::size(colonne) == ColonneEsportazioneClienti);

} // namespace

// The export's title, its file name "Contatti.xls" and the column table above.
const DefinizioneEsportazione EsportazioneClienti = {u"Clienti abituali", u"Contatti.xls", colonne};

std::array<CellaGriglia, ColonneEsportazioneClienti> CelleCliente(const TSchedaCliente& s) {
    const auto campo = [&s](TSchedaCliente::Campo c) {
        // Each cell is the stored field trimmed.
        return TagliaVista(s[c]);
    };
    using C = TSchedaCliente;
    // Sex, the recontact flag and the six attachment fields get no cell. Town and province are
    // joined with a space between them, so "Roma" and "RM" give "Roma RM".
    return {{campo(C::Cliente),
             campo(C::DataNasc),
             {campo(C::ComuneNasc), u' ', campo(C::ProvNasc)},
             campo(C::Recapito),
             campo(C::IndirizzoRes),
             {campo(C::ComuneRes), u' ', campo(C::ProvRes)},
             campo(C::Estremi),
             campo(C::TelCasa),
             campo(C::TelUff),
             campo(C::TelCel),
             campo(C::Fax),
             campo(C::Email),
             campo(C::CodFisc),
             campo(C::PartitaIva),
             campo(C::Carta),
             campo(C::ScadeCarta),
             campo(C::Iban),
             campo(C::Documento),
             campo(C::EnteRil),
             campo(C::DataRil),
             campo(C::Veicolo),
             campo(C::Targa),
             campo(C::Prezzo),
             campo(C::Questioni),
             campo(C::Note)}};
}

bool CaricaClienti(ModelloEsportazione& modello, const QString& percorso) {
    // A fresh archive object is handed over for each load, and the model's result is returned as
    // it comes.
    return modello.carica(ArchivioContatti(percorso), &CelleCliente);
}
