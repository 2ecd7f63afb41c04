/*
 * Provides the help text of the customer card as nine Italian paragraphs. In order they cover the
 * archive's purpose and its import into receipts and tickets, the fields of a card, adding and
 * editing a card, with the name as the only required field, the pending issues and the recontact
 * list, and Duplica, which copies a card without its attachments. They go on to Trova with its
 * combined filters and double-click, attaching up to three files copied into Documenti_Allegati,
 * the green-tick check buttons and the mail button, and finally preview, print, PDF and the
 * archive export.
 */
#include "customers/GuidaClienti.h"

// The list order is the paragraph order, and callers receive it as it stands. Adding or removing
// an entry changes the paragraph count that GuidaClienti.h states.
QStringList GuidaClienti() {
    return {
        QStringLiteral(
            "L'archivio dei Clienti Abituali raccoglie le schede delle persone che utilizzano più "
            "spesso il parcheggio. Le loro schede rendono più rapida la compilazione delle "
            "ricevute e dei tagliandi, perché i dati del cliente si importano dall'archivio senza "
            "riscriverli; dalla scheda si possono inoltre controllare la partita IVA, il codice "
            "fiscale, l'IBAN e il numero della carta di credito e scrivere al cliente per posta "
            "elettronica."),
        QStringLiteral(
            "Ogni scheda riporta i dati anagrafici e di residenza del cliente, la modalità di "
            "pagamento preferita, i numeri di telefono e di fax, l'indirizzo di posta "
            "elettronica, il codice fiscale, la partita IVA, la carta di credito con la sua "
            "scadenza e l'IBAN, il documento di riconoscimento, il veicolo abituale con la targa, "
            "la tariffa oraria concordata, le questioni in sospeso e le note."),
        QStringLiteral(
            "Per inserire un nuovo cliente premere il pulsante Nuovo, compilare i campi e premere "
            "Salva: il solo dato obbligatorio è il cognome e nome. Per modificare una scheda già "
            "archiviata richiamarla con le frecce di scorrimento o con il pulsante Trova, "
            "apportare le modifiche e premere di nuovo Salva."),
        QStringLiteral(
            "Nel campo Questioni in sospeso si annota ciò che resta da definire con il cliente. "
            "Spuntando la casella \"Da ricontattare\" la scheda entra nell'elenco dei clienti da "
            "ricontattare, che si apre con il pulsante omonimo e si può consultare e stampare."),
        QStringLiteral(
            "Il pulsante Duplica è utile per le schede con dati molto simili, per esempio quelle "
            "di familiari che abitano allo stesso indirizzo o che usano lo stesso veicolo: la "
            "scheda visualizzata diventa una scheda nuova con gli stessi dati, senza gli "
            "allegati, che dopo le modifiche si inserisce in archivio con Salva."),
        QStringLiteral(
            "Il pulsante Trova cerca i clienti in archivio: si possono compilare uno o più filtri "
            "contemporaneamente, per esempio il nome e la targa, e vengono elencate le schede che "
            "li contengono tutti. Un doppio clic su una voce dell'elenco richiama la scheda."),
        QStringLiteral(
            "Con il pulsante \"Allega file\" si possono allegare a ogni scheda fino a tre file di "
            "qualsiasi tipo, per esempio la copia di un documento o di un contratto, ciascuno con "
            "una breve descrizione. I file vengono copiati nella cartella Documenti_Allegati del "
            "programma e si aprono con il pulsante Apri."),
        QStringLiteral(
            "I pulsanti con il segno di spunta verde accanto ai campi controllano il codice "
            "fiscale, la partita IVA, il numero della carta di credito e l'IBAN; per una partita "
            "IVA valida viene indicato anche l'ufficio provinciale che l'ha rilasciata. Il "
            "pulsante con la busta accanto all'indirizzo di posta elettronica apre il programma "
            "di posta con un nuovo messaggio per il cliente."),
        QStringLiteral(
            "La scheda visualizzata si può vedere in anteprima, stampare o salvare in un file "
            "PDF con i pulsanti Anteprima, Stampa e \"Crea PDF\". Il pulsante \"Esporta "
            "archivio\" trasferisce tutte le schede in un file che si apre con Microsoft Excel o "
            "con un altro foglio di calcolo."),
    };
}
