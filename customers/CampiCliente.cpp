/*
 * Builds a new customer card, tidies the tariff, finds the first field too long to archive, and
 * lists the province codes. It also tests whether a tax code is only digits and builds a
 * percent-encoded mail link. Each function stands alone, with no shared state except the province
 * list, which is built once.
 */
#include "customers/CampiCliente.h"

#include "common/nucleo/Numeri.h"
#include "common/nucleo/Testo.h"

#include <QUrl>

TSchedaCliente SchedaClienteNuova() {
    // A default card has every field empty; only the tariff and the recontact flag get values.
    TSchedaCliente scheda;
    scheda[TSchedaCliente::Prezzo] = QStringLiteral("0,00");
    scheda[TSchedaCliente::Ricontatta] = TSchedaCliente::testoRicontatta(false);
    return scheda;
}

QString UscitaTariffa(const QString& testo) {
    // No value from FormattaImporto, for a blank text or one that is not a number, falls back to
    // "0,00".
    return FormattaImporto(testo, 4).value_or(QStringLiteral("0,00"));
}

std::optional<CampoNonArchiviabile> CampoClienteTroppoLungo(const TSchedaCliente& scheda) {
    // The fields as the card names them.
    static constexpr const char* nomi[TSchedaCliente::NumeroCampi] = {
        "Cognome e nome",
        "Data di nascita",
        "Comune di nascita",
        "Provincia di nascita",
        "Sesso",
        "Telefono preferenziale",
        "Residente in Via / Piazza e numero civico",
        "Provincia di residenza",
        "Comune di residenza",
        "CAP",
        "Modalità di pagamento",
        "Tel. casa",
        "Tel. ufficio",
        "Tel. cellulare",
        "Fax",
        "E-mail",
        "Codice fiscale",
        "Carta di credito n.",
        "Scadenza",
        "Partita IVA",
        "IBAN",
        "Tipo e numero documento",
        "Ente di rilascio",
        "Data di rilascio",
        "Veicolo",
        "Targa",
        "Tariffa oraria",
        "Questioni in sospeso",
        "Note",
        "Da ricontattare",
        "1° file allegato",
        "2° file allegato",
        "3° file allegato",
        "Descrizione del 1° file allegato",
        "Descrizione del 2° file allegato",
        "Descrizione del 3° file allegato",
    };
    // The field widths, the stored values and the captions go in side by side; the first field
    // found too long is the one reported.
    return ControllaLunghezze(TSchedaCliente::campi, scheda.valori, nomi);
}

const QStringList& Province() {
    // Built once, on the first call, and shared by every caller afterwards.
    static const QStringList codici =
        QStringLiteral("AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT "
                       "BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC FE FG "
                       "FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC "
                       "MD ME MI MN MO MS MT NA NO NU OG OR OT PA PC PD PE PG "
                       "PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI "
                       "SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE "
                       "VI VR VT VV")
            .split(u' ');
    return codici;
}

bool CodiceFiscaleNumerico(const QString& codiceFiscale) {
    // Trimmed first, so "  12345678901 " counts as digits only, while a blank text gives false.
    const QString testo = Taglia(codiceFiscale);
    return !testo.isEmpty() && SoloCifre(testo);
}

QString CollegamentoPosta(const QString& indirizzo) {
    // Only letters, digits, "-", ".", "_", "~" and "@" stay as they are, so "a b?x@y" becomes
    // "mailto:a%20b%3Fx@y". The encoded text is plain ASCII, so fromLatin1 loses nothing.
    return QStringLiteral("mailto:") +
           QString::fromLatin1(QUrl::toPercentEncoding(Taglia(indirizzo), QByteArrayLiteral("@")));
}
