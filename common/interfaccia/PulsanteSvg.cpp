/*
 * Keeps the path for the icona property and sets a deferred SVG icon from it.
 */
#include "common/interfaccia/PulsanteSvg.h"

#include "common/interfaccia/IconaDifferita.h"

PulsanteSvg::PulsanteSvg(QWidget* proprietario) : QToolButton(proprietario) {}

void PulsanteSvg::impostaIcona(const QString& percorso) {
    icona_ = percorso;
    setIcon(IconaSvgDifferita(percorso));
}
