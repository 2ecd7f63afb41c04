/*
 * Parses typed dates with a small cursor, `Lettore`, that skips blanks before every number,
 * separator and end test. `LeggiData` reads a day, a separator and a month. Then it takes either
 * the end of the text, which means the current year, or a separator, a year, an optional trailing
 * separator and the end. A year of one or two characters is moved into the window around the
 * current year, and `QDate` has the last word on the result.
 */
#include "common/nucleo/Date.h"

#include "common/nucleo/Formati.h"
#include "common/nucleo/Orologio.h"

namespace {

struct Lettore {
    const QString& testo;
    qsizetype pos = 0;

    void saltaSpazi() {
        while (pos < testo.size() && testo[pos] == u' ') {
            ++pos;
        }
    }

    // A run of digits read while its value so far is below 1000.
    bool numero(int& valore, int& caratteri) {
        saltaSpazi();
        valore = 0;
        caratteri = 0;
        // Reading stops once the value reaches 1000, so the int cannot overflow. The digits left
        // over make the next step fail: for "12345" the reader takes 1234 and leaves the "5".
        while (pos < testo.size() && testo[pos] >= u'0' && testo[pos] <= u'9' && valore < 1000) {
            valore = valore * 10 + (testo[pos].unicode() - u'0');
            ++caratteri;
            ++pos;
        }
        return caratteri > 0;
    }

    bool separatore(QChar s) {
        saltaSpazi();
        if (pos < testo.size() && testo[pos] == s) {
            ++pos;
            return true;
        }
        return false;
    }

    bool fine() {
        saltaSpazi();
        return pos == testo.size();
    }
};

} // namespace

std::optional<QDate> LeggiData(const QString& testo) {
    return LeggiData(testo, Formati::SeparatoreData());
}

std::optional<QDate> LeggiData(const QString& testo, QChar s) {
    Lettore l{testo};
    int giorno = 0;
    int mese = 0;
    int anno = 0;
    int cifre = 0;
    int cifreAnno = 0;
    if (!l.numero(giorno, cifre) || !l.separatore(s) || !l.numero(mese, cifre)) {
        return std::nullopt;
    }
    // The clock is asked only for a date without its year or with a short
    // one: a reading of many full dates asks it nothing.
    if (l.fine()) {
        anno = Orologio::Oggi().year();
        cifreAnno = 4;
    } else {
        if (!l.separatore(s) || !l.numero(anno, cifreAnno)) {
            return std::nullopt;
        }
        // A separator after the year is accepted, so "1/2/2024/" reads.
        l.separatore(s);
        if (!l.fine()) {
            return std::nullopt;
        }
    }
    // The count is of characters, not of the value: "0005" is four characters and is taken as year
    // 5. With the current year 2025, base is 1975, so "30" becomes 1930, which is below base and
    // moves to 2030, while "80" becomes 1980.
    if (cifreAnno <= 2) {
        const int base = Orologio::Oggi().year() - 50;
        anno += base / 100 * 100;
        if (anno < base) {
            anno += 100;
        }
    }
    // A year such as "000" has three characters, so it is not moved into the window; its value of
    // 0 is rejected here.
    if (anno < 1 || anno > 9999 || !QDate::isValid(anno, mese, giorno)) {
        return std::nullopt;
    }
    return QDate(anno, mese, giorno);
}

bool DataValida(const QString& testo) {
    return LeggiData(testo).has_value();
}
