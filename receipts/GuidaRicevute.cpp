/*
 * Returns the help of the receipts area as a list of Italian paragraphs, built anew on each call
 * and kept in the order they are shown.
 */
#include "receipts/GuidaRicevute.h"

QStringList GuidaRicevute() {
    // The paragraphs describe behaviour coded elsewhere and must change with it. The hours
    // paragraph matches CalcolaOre, which refuses a stay whose start is later than its end when
    // the hours are computed. The logo paragraph matches the JPEG and bitmap filter of the logo
    // window, and it matches the company details stored in Logo.ini and printed on tickets and
    // receipts. The export paragraph matches the single file Ricevute_e_Tagliandi.xls that holds
    // the whole year's archive. The closing remark about the tariff and the prefilled dates and
    // times concerns the receipt card, so a change there needs a matching change here. The text is
    // plain and is shown as written, so quotes inside it are escaped, as around "Apri" and
    // "Calcola ore".
    return {
        QStringLiteral(
            "L'ambiente Ricevute e Tagliandi serve a emettere le ricevute di pagamento della sosta "
            "e i tagliandi da esporre sul cruscotto degli autoveicoli. Le schede sono conservate "
            "in archivi annuali: per iniziare scegliere l'anno solare e premere il pulsante "
            "\"Apri\"."),
        QStringLiteral(
            "Per emettere una nuova scheda premere il pulsante Nuovo, compilare i campi e premere "
            "Salva. Per modificare una scheda già archiviata richiamarla con il pulsante Trova o "
            "con le frecce di scorrimento, apportare le modifiche e premere di nuovo Salva."),
        QStringLiteral(
            "Ogni scheda riporta la data di emissione, inserita automaticamente ma modificabile, "
            "il tipo di veicolo e la targa, i dati del cliente, la modalità di pagamento, la data "
            "e l'ora di inizio e di fine della sosta, la tariffa oraria e l'eventuale sconto."),
        QStringLiteral(
            "Il pulsante \"Calcola ore\" calcola il totale delle ore di sosta. Sono ammesse soste "
            "di più giorni; se la fine della sosta precede l'inizio, il programma lo segnala al "
            "momento del calcolo delle ore."),
        QStringLiteral("La tariffa oraria indicata viene memorizzata all'uscita dall'ambiente e "
                       "riproposta al successivo utilizzo."),
        QStringLiteral(
            "Il pulsante Logo permette di caricare il logo della Ditta, in formato JPEG o bitmap, "
            "da stampare sulle ricevute, e di indicare i dati della Ditta emittente che compaiono "
            "sui tagliandi e sulle ricevute."),
        QStringLiteral(
            "Le date di inizio e di fine sosta e l'ora di inizio sono già compilate con la data e "
            "l'ora correnti; i pulsanti con la freccia verde inseriscono in qualsiasi momento la "
            "data e l'ora correnti nei rispettivi campi."),
        QStringLiteral(
            "Con il pulsante a destra del campo Cliente è possibile importare dall'archivio dei "
            "clienti abituali il nominativo, il recapito telefonico preferito, il veicolo, la "
            "targa e la modalità di pagamento."),
        QStringLiteral("Una volta compilata, la scheda può essere salvata in archivio e se ne "
                       "possono stampare il tagliando e la ricevuta."),
        QStringLiteral(
            "Il tagliando occupa circa la metà superiore di un foglio A4: a sinistra il tagliando "
            "da esporre sul cruscotto, a destra le condizioni del servizio. Riporta in alto i dati "
            "della Ditta, poi la targa, l'inizio e la fine della sosta, con l'ora di fine in "
            "caratteri grandi."),
        QStringLiteral("La ricevuta viene stampata in due copie sullo stesso foglio A4, una delle "
                       "quali da consegnare al cliente."),
        QStringLiteral("Il pulsante Trova permette di cercare una scheda in archivio utilizzando "
                       "più filtri contemporaneamente."),
        QStringLiteral(
            "I pulsanti M, T e A visualizzano il riepilogo mensile, trimestrale e annuale delle "
            "schede emesse (data, cliente, veicolo, targa, ora di inizio e di fine, importo). "
            "L'intero archivio dell'anno può inoltre essere esportato in un file di Microsoft "
            "Excel."),
    };
}
