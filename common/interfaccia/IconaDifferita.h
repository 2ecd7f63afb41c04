// An icon made when it is first needed: drawn, measured or asked whether it
// is empty. Until then it holds only the function that makes it, so windows
// that carry many icons are cheap to create and a window never shown never
// reads its icons.
#pragma once

#include <QIcon>
#include <functional>

//
// nonVuota: the caller knows the icon will not be empty, so asking whether it
// is empty (as a button does to measure itself) does not make it.
QIcon IconaDifferita(std::function<QIcon()> crea, bool nonVuota = false);

// The SVG picture at the path, read when the icon is first needed.
QIcon IconaSvgDifferita(const QString& percorso);
