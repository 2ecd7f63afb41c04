// Small text routines shared by every window: cutting, trimming, letter case.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// The first n characters of a text (all of it when shorter).
QString Sinistra(const QString& testo, std::uint16_t n);

// The last n characters of a text (all of it when n exceeds the length).
QString Destra(const QString& testo, std::uint16_t n);

// At most n characters from the 1-based position inizio; 0 counts as 1.
QString Estrai(const QString& testo, std::uint16_t inizio, std::uint16_t n);

// True when every character is one of '0' to '9' (also for the empty text).
bool SoloCifre(const QString& testo);

// Removes every character of code 32 or less from both ends.
QString Taglia(const QString& testo);
// The same as a view into the text, without a copy.
QStringView TagliaVista(QStringView testo);

// Upper- and lower-casing that change only the letters A to Z.
QString MaiuscoloAscii(const QString& testo);
QString MinuscoloAscii(const QString& testo);

// True when the key occurs anywhere in the text, the text lower-cased as
// MinuscoloAscii does (A to Z only, so an accented letter matches only
// itself); the key must be lower-cased already. An empty key occurs nowhere.
bool ContieneChiave(QStringView testo, QStringView chiave);

// Orders two texts without regard to case: the letters a to z count as their
// capitals, every other character by its code, a text before its longer
// continuations. Negative, zero or positive, as a comes before, with or
// after b.
int ConfrontaSenzaMaiuscole(QStringView a, QStringView b);

// Trimmed, then upper-cased: the form of plates, tax codes and IBANs.
QString TagliaMaiuscolo(const QString& testo);
