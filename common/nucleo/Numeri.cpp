#include "common/nucleo/Numeri.h"

#include "common/nucleo/Testo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

bool Cifra(QChar c) {
    return c >= u'0' && c <= u'9';
}

// 10 to the power n in extended precision (exact up to 10^27).
long double PotenzaDieci(long n) {
    long double risultato = 1.0L;
    long double base = 10.0L;
    while (n > 0) {
        if (n & 1) {
            risultato *= base;
        }
        base *= base;
        n >>= 1;
    }
    return risultato;
}

// The 15 significant digits of a positive finite value and the decimal
// exponent of the first, rounded on the exact binary value with a tie away
// from zero (100000000000000,5 gives 100000000000001).
std::pair<QString, int> CifreSignificative(double valore) {
    // The exact decimal expansion of a double ends within as many digits
    // after the point as its binary fraction has bits: enough digits to see
    // every one of them, so that a tie is told from a value just below it.
    int esponenteBinario = 0;
    std::frexp(valore, &esponenteBinario);
    const int decimaliEsatti = std::max(0, 53 - esponenteBinario);
    const int intere = std::max(1, static_cast<int>(esponenteBinario * 0.30103) + 1);
    const int precisione = std::min(intere + decimaliEsatti + 1, 1200);
    std::vector<char> buffer(static_cast<std::size_t>(precisione) + 16);
    std::snprintf(buffer.data(), buffer.size(), "%.*e", precisione, valore);
    const QString forma = QString::fromLatin1(buffer.data());
    const qsizetype posE = forma.indexOf(u'e');
    QString tutte = forma.left(posE);
    tutte.remove(u'.');
    int esponente = forma.mid(posE + 1).toInt();

    QString cifre = tutte.left(15);
    if (tutte.size() > 15 && tutte[15] >= u'5') {
        qsizetype i = cifre.size() - 1;
        while (i >= 0 && cifre[i] == u'9') {
            cifre[i] = u'0';
            --i;
        }
        if (i < 0) {
            cifre.prepend(u'1');
            cifre.chop(1);
            ++esponente;
        } else {
            cifre[i] = QChar(cifre[i].unicode() + 1);
        }
    }
    return {cifre, esponente};
}

} // namespace

std::optional<double> LeggiDecimale(const QString& testo) {
    const qsizetype n = testo.size();
    qsizetype i = 0;
    while (i < n && testo[i] == u' ') {
        ++i;
    }
    bool negativo = false;
    if (i < n && (testo[i] == u'+' || testo[i] == u'-')) {
        negativo = testo[i] == u'-';
        ++i;
    }
    // The digits are gathered exactly while they fit the 64-bit significand
    // (19 of them); further digits only move the decimal exponent, so that a
    // long run of digits still reads as its number.
    long double mantissa = 0.0L;
    long esponente = 0;
    bool qualcosa = false;
    const auto aggiungiCifra = [&](QChar c, long spostamento) {
        if (mantissa < 1e18L) {
            mantissa = mantissa * 10.0L + (c.unicode() - u'0');
            esponente -= spostamento;
        } else {
            esponente += 1 - spostamento;
        }
    };
    while (i < n && Cifra(testo[i])) {
        aggiungiCifra(testo[i], 0);
        qualcosa = true;
        ++i;
    }
    if (i < n && testo[i] == u',') {
        qualcosa = true;
        ++i;
        while (i < n && Cifra(testo[i])) {
            aggiungiCifra(testo[i], 1);
            ++i;
        }
    }
    if (!qualcosa) {
        return std::nullopt;
    }
    if (i < n && (testo[i] == u'E' || testo[i] == u'e')) {
        ++i;
        bool espNegativo = false;
        if (i < n && (testo[i] == u'+' || testo[i] == u'-')) {
            espNegativo = testo[i] == u'-';
            ++i;
        }
        if (i >= n || !Cifra(testo[i])) {
            return std::nullopt;
        }
        long valoreEsp = 0;
        while (i < n && Cifra(testo[i])) {
            if (valoreEsp < 100000) {
                valoreEsp = valoreEsp * 10 + (testo[i].unicode() - u'0');
            }
            ++i;
        }
        esponente += espNegativo ? -valoreEsp : valoreEsp;
    }
    while (i < n && testo[i] == u' ') {
        ++i;
    }
    if (i != n) {
        return std::nullopt;
    }
    long double valore = mantissa;
    if (mantissa != 0.0L) {
        valore = esponente >= 0 ? mantissa * PotenzaDieci(esponente)
                                : mantissa / PotenzaDieci(-esponente);
    }
    const double risultato = static_cast<double>(negativo ? -valore : valore);
    if (!std::isfinite(risultato)) {
        return std::nullopt;
    }
    return risultato;
}

QString ScriviNumero(double valore) {
    if (!std::isfinite(valore)) {
        return valore != valore ? QStringLiteral("NAN")
                                : (valore > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
    }
    if (valore == 0.0) {
        return QStringLiteral("0");
    }
    const bool negativo = valore < 0;
    auto [cifre, esponente] = CifreSignificative(std::fabs(valore));
    while (cifre.size() > 1 && cifre.endsWith(u'0')) {
        cifre.chop(1);
    }

    QString risultato = negativo ? QStringLiteral("-") : QString();
    if (esponente >= 15) {
        risultato += cifre.left(1);
        if (cifre.size() > 1) {
            risultato += u',' + cifre.mid(1);
        }
        risultato += u'E';
        risultato += QString::number(esponente);
        return risultato;
    }
    if (esponente < 0) {
        risultato += QStringLiteral("0,") + QString(-esponente - 1, u'0') + cifre;
        return risultato;
    }
    const qsizetype intere = esponente + 1;
    if (cifre.size() <= intere) {
        risultato += cifre + QString(intere - cifre.size(), u'0');
    } else {
        risultato += cifre.left(intere) + u',' + cifre.mid(intere);
    }
    return risultato;
}

double Arrotonda(double x, int decimali) {
    double scala = 1.0;
    if (decimali == 1) {
        scala = 10.0;
    } else {
        for (int i = 0; i < decimali; ++i) {
            scala *= 10.0;
        }
    }
    // Both steps in extended precision: the product rounded to a 64-bit
    // significand, then the half added; neither rounded to double.
    volatile long double prodotto = static_cast<long double>(x) * static_cast<long double>(scala);
    volatile long double somma = prodotto + 0.5L;
    // The integer part toward minus infinity, so that negative values round
    // half up as positive ones do.
    const long double intero = std::floor(static_cast<long double>(somma));
    const long double risultato = intero / static_cast<long double>(scala);
    return static_cast<double>(risultato);
}

QString CompletaDecimali(const QString& testo) {
    QString risultato = testo;
    const qsizetype virgola = risultato.indexOf(u',');
    if (virgola < 0) {
        risultato += QStringLiteral(",00");
    } else if (risultato.size() - virgola - 1 == 1) {
        risultato += u'0';
    }
    return risultato;
}

std::optional<QString> FormattaImporto(const QString& testo, int decimali) {
    if (Taglia(testo).isEmpty()) {
        return QStringLiteral("0,00");
    }
    const std::optional<double> valore = LeggiDecimale(testo);
    if (!valore) {
        return std::nullopt;
    }
    return CompletaDecimali(ScriviNumero(Arrotonda(*valore, decimali)));
}
