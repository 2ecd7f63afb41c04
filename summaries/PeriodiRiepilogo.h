// The names of the months, and the months and quarters of the monthly and
// quarterly summaries: the items of their choice list, the name each period
// goes by, and the months it holds.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <span>

// The twelve months, "Gennaio" to "Dicembre": the one table of their names,
// from which the summaries' periods, the statement request's month lists
// and the chart's points take them.
inline constexpr std::array<QStringView, 12> NomiMesi = {
    u"Gennaio", u"Febbraio", u"Marzo",     u"Aprile",  u"Maggio",   u"Giugno",
    u"Luglio",  u"Agosto",   u"Settembre", u"Ottobre", u"Novembre", u"Dicembre",
};

enum class Periodicita { Mensile, Trimestrale };

struct Periodo {
    // The item of the choice list ("MARZO", "GENNAIO, FEBBRAIO, MARZO").
    QStringView voce;
    // The name records of its months go by ("marzo", "gennaio, febbraio, marzo").
    QStringView nome;
    int primoMese;
    int ultimoMese;
};

// The periods in the order of the choice list: twelve months or four quarters.
std::span<const Periodo> Periodi(Periodicita periodicita);

// The items of the choice list, in order.
QStringList VociSelezione(Periodicita periodicita);

// The number of a month piece ("01" to "12", exactly), 0 for any other text.
int NumeroMesePezzo(QStringView pezzo);

// The name a record goes by, from the month piece of its date: the name of
// the period that holds that month, or the piece's own characters when it is
// none of "01" to "12" (a name no choice has).
QString NomePeriodo(Periodicita periodicita, QStringView pezzoMese);

// The period chosen by a selection text: trimmed and lower-cased (A to Z only),
// to be compared with the trimmed names.
QString PeriodoScelto(const QString& voce);
