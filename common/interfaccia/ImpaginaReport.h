// Prepares a report: lays its pages and bands out into printed pages.
#pragma once

#include "common/interfaccia/DisegnoReport.h"
#include "common/interfaccia/LayoutReport.h"

// Each page of the layout gives one printed page, or more when it has bands:
// the bands follow one another from the top of the area inside the margins
// (title, then data, then footer); a band that does not fit moves to a new
// page, and a band that may split prints what fits, cutting its texts
// between two lines, and continues at the top of the next page.
// "[DATE]" becomes the given date in the texts whose expressions are on;
// every other text prints as it stands.
QList<PaginaPronta> ImpaginaReport(const LayoutReport& layout, const QString& data);
