// A receipt card and a customer card with every field filled, some with
// blanks around them.
#pragma once

#include "common/nucleo/Record.h"
#include "receipts/DatiScheda.h"

DatiScheda SchedaCompilata();
TSchedaCliente SchedaClienteCompilata();
