/*
 * Describes the receipt export: a column table tied by a static_assert to the count the header
 * declares, the sheet and file definition, and the mapping from a TRicevuta to its row cells.
 * CaricaRicevute hands that mapping to the grid model together with the archive opened at the
 * given path.
 */
#include "receipts/EsportazioneRicevute.h"

#include "common/nucleo/Archivio.h"
#include "common/nucleo/Testo.h"

namespace {

// Each entry gives a name, then a header text and a width; the order here is the column order and
// must match the order of the cells built in CelleRicevuta.
constexpr ColonnaGriglia colonne[] = {
    {u"Data emissione", {u"Data emissione", 200}},
    {u"Veicolo", {u"Veicolo", 300}},
    {u"Targa", {u"Targa", 200}},
    {u"Cliente", {u"Cliente", 400}},
    {u"Data inizio sosta", {u"Data inizio sosta", 200}},
    {u"Ora inizio sosta", {u"Ora inizio sosta", 200}},
    {u"Data fine sosta", {u"Data fine sosta", 200}},
    {u"Ora fine sosta", {u"Ora fine sosta", 200}},
    {u"Totale ore", {u"Totale ore", 200}},
    {u"Tariffa oraria", {u"Tariffa oraria", 200}},
    {u"Sconto", {u"Sconto", 200}},
    {u"Totale dovuto", {u"Totale dovuto", 200}},
    {u"Pagamento", {u"Pagamento", 350}},
};
// Adding or removing a column without changing ColonneEsportazioneRicevute in the header stops the
// build.
static_assert(std::size(colonne) == ColonneEsportazioneRicevute);

} // namespace

const DefinizioneEsportazione EsportazioneRicevute = {u"Ricevute e tagliandi",
                                                      u"Ricevute_e_Tagliandi.xls", colonne};

std::array<CellaGriglia, ColonneEsportazioneRicevute> CelleRicevuta(const TRicevuta& r) {
    // The lambda captures the receipt by reference, so every cell holds what TagliaVista gives for
    // a field of the receipt passed in, and that receipt must outlive the returned array.
    const auto campo = [&r](TRicevuta::Campo c) {
        return TagliaVista(r[c]);
    };
    return {{campo(TRicevuta::Data),
             campo(TRicevuta::Veicolo),
             campo(TRicevuta::Targa),
             campo(TRicevuta::Cliente),
             campo(TRicevuta::DataInizio),
             {campo(TRicevuta::DaOre), u':', campo(TRicevuta::DaMin)},
             campo(TRicevuta::DataFine),
             {campo(TRicevuta::AOre), u':', campo(TRicevuta::AMin)},
             campo(TRicevuta::TotOre),
             campo(TRicevuta::Tariffa),
             campo(TRicevuta::Sconto),
             campo(TRicevuta::Totale),
             campo(TRicevuta::Pagamento)}};
}

bool CaricaRicevute(ModelloEsportazione& modello, const QString& percorso) {
    // ArchivioRicevute is built from the path for the length of this call, and CelleRicevuta is
    // passed as the row builder the model uses.
    return modello.carica(ArchivioRicevute(percorso), &CelleRicevuta);
}
