// Texts shown as text in the failures of the tests, not as bytes.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}
