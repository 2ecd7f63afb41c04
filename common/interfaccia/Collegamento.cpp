/*
 * A clickable label that turns orange on a left-button press and dark blue again on release,
 * emitting cliccato only when released inside itself. Bound picture buttons forward their press,
 * release and click to the same handlers, so the text and its pictures behave as one link.
 */
#include "common/interfaccia/Collegamento.h"

#include <QAbstractButton>
#include <QMouseEvent>

Collegamento::Collegamento(QWidget* proprietario) : QLabel(proprietario) {
    setCursor(Qt::PointingHandCursor);
    colora(bluScuro);
}

void Collegamento::lega(QAbstractButton* immagine) {
    // The picture has no caption of its own: the link's words name it.
    if (immagine->accessibleName().isEmpty()) {
        // Copies the link's text at binding time. A later change of the text does not rename the
        // picture.
        immagine->setAccessibleName(text());
    }
    immagine->setCursor(Qt::PointingHandCursor);
    connect(immagine, &QAbstractButton::pressed, this, &Collegamento::premuto);
    connect(immagine, &QAbstractButton::released, this, &Collegamento::rilasciato);
    // The picture's click is forwarded as the link's own cliccato, so a single handler serves
    // both.
    connect(immagine, &QAbstractButton::clicked, this, &Collegamento::cliccato);
}

void Collegamento::colora(QRgb colore) {
    QPalette tavolozza = palette();
    // The label draws its text in the WindowText role. colore reads the same role back.
    tavolozza.setColor(QPalette::WindowText, QColor::fromRgba(colore));
    setPalette(tavolozza);
}

QRgb Collegamento::colore() const {
    return palette().color(QPalette::WindowText).rgba();
}

void Collegamento::premuto() {
    colora(arancio);
}

void Collegamento::rilasciato() {
    colora(bluScuro);
}

// The label takes the press, so that the release comes back to it.
void Collegamento::mousePressEvent(QMouseEvent* evento) {
    // Other buttons keep the label's default handling.
    if (evento->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(evento);
        return;
    }
    premuto();
    evento->accept();
}

void Collegamento::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(evento);
        return;
    }
    rilasciato();
    evento->accept();
    // A release after dragging off the label restores the colour but emits nothing.
    if (rect().contains(evento->position().toPoint())) {
        emit cliccato();
    }
}
