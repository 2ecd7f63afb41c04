/*
 * A tool button that remembers its SVG icon path and shows a deferred icon built from it.
 */
#include "common/PulsanteSvg.h"

#include "common/IconaDifferita.h"

PulsanteSvg::PulsanteSvg(QWidget* parent) : QToolButton(parent) {}

void PulsanteSvg::impostaIcona(const QString& percorso) {
    icona_ = percorso;
    setIcon(IconaSvgDifferita(percorso));
}
