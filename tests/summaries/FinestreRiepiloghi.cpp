/*
 * Reads a printed PDF back as text lines, so tests can compare them with the lines a list window
 * shows. Words are grouped by page and height, each group is ordered from the left, and its words
 * are joined by single blanks. comeStampate applies the same blank rule to the window's lines.
 */
#include "tests/summaries/FinestreRiepiloghi.h"

#include "tests/report/LetturaPdf.h"

#include <algorithm>

QStringList FinestreRiepiloghi::righeStampate(const QString& pdf) {
    QList<ParolaPdf> parole = LetturaPdf(pdf).parole();
    // A stable sort keeps the reader's order among words whose page and top are equal.
    std::stable_sort(parole.begin(), parole.end(), [](const ParolaPdf& a, const ParolaPdf& b) {
        return std::pair(a.pagina, a.box.top()) < std::pair(b.pagina, b.box.top());
    });
    // The words of one line lie at the same height; a line reads from the left.
    QStringList righe;
    for (qsizetype i = 0; i < parole.size();) {
        qsizetype fine = i + 1;
        // A word belongs to the line when it is on the same page and its top is less than 1 below
        // the top of the line's first word. For example, tops 100.0, 100.4 and 100.9 join one
        // line, and 101.0 starts the next.
        while (fine < parole.size() && parole[fine].pagina == parole[i].pagina &&
               parole[fine].box.top() - parole[i].box.top() < 1) {
            ++fine;
        }
        std::sort(
            parole.begin() + i, parole.begin() + fine,
            [](const ParolaPdf& a, const ParolaPdf& b) { return a.box.left() < b.box.left(); });
        QStringList riga;
        // i ends at fine, so the outer loop resumes at the first word of the next line.
        for (; i < fine; ++i) {
            riga << parole[i].testo;
        }
        righe << riga.join(u' ');
    }
    return righe;
}

QStringList FinestreRiepiloghi::comeStampate(const QStringList& righe) {
    QStringList stampate;
    for (const QString& riga : righe) {
        // simplified trims the ends and turns each run of whitespace into one blank, so "Rossi
        // Mario " becomes "Rossi Mario".
        stampate << riga.simplified();
    }
    return stampate;
}
