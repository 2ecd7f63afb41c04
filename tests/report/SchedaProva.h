// A receipt card with every field filled, some with blanks around them.
#pragma once

#include "receipts/DatiScheda.h"

DatiScheda SchedaCompilata();
