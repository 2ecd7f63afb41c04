// The values and rules of the customer card's fields that need no window: a
// new card, the tariff on leaving its field, the province codes, the check a
// tax code goes to and the mail link.
#pragma once

#include "common/nucleo/Record.h"
#include "common/nucleo/SchedaArchivio.h"

#include <QString>
#include <QStringList>
#include <optional>

// A new card: every text empty, the tariff "0,00", not to be recontacted.
TSchedaCliente SchedaClienteNuova();

// The tariff when its field is left: rounded to four decimals and shown with
// at least two ("1,23456" gives "1,2346", "12" gives "12,00"); blank or not
// a number gives "0,00".
QString UscitaTariffa(const QString& testo);

// The first field of the card that the archive cannot keep whole (the
// tariff completed past its width), with the warning that names it by its
// caption; nothing when every field fits.
std::optional<CampoNonArchiviabile> CampoClienteTroppoLungo(const TSchedaCliente& scheda);

// The 112 province codes of the two province lists, in their order.
const QStringList& Province();

// Whether the tax code field goes to the VAT number check: its trimmed text
// is not empty and holds only the digits 0 to 9.
bool CodiceFiscaleNumerico(const QString& codiceFiscale);

// The mail link to an address: "mailto:" and the trimmed address with every
// character but letters, digits, '-', '.', '_', '~' and '@' percent-encoded,
// so that whatever is typed stays the address and can never add a subject,
// a body, an attachment or another recipient.
QString CollegamentoPosta(const QString& indirizzo);
