#include "common/interfaccia/ImmagineSvg.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

ImmagineSvg::ImmagineSvg(QWidget* proprietario) : QLabel(proprietario) {}

void ImmagineSvg::impostaDisegno(const QString& percorso) {
    disegno_ = percorso;
    disegnata_ = false;
    if (isVisible()) {
        disegna();
    }
}

void ImmagineSvg::showEvent(QShowEvent* evento) {
    disegna();
    QLabel::showEvent(evento);
}

void ImmagineSvg::resizeEvent(QResizeEvent* evento) {
    QLabel::resizeEvent(evento);
    if (isVisible() && hasScaledContents()) {
        disegna();
    }
}

// Drawn as the SVG picture reader would draw it (transparent background, the
// renderer's own hints), so a picture shown at its own size is the same,
// pixel for pixel. A picture that cannot be read leaves the label empty.
void ImmagineSvg::disegna() {
    const qreal densita = devicePixelRatioF();
    const QSize pixel =
        hasScaledContents() ? (QSizeF(contentsRect().size()) * densita).toSize() : QSize();
    if (disegno_.isEmpty() ||
        (disegnata_ && pixel == pixelDisegnati_ && densita == densitaDisegnata_)) {
        return;
    }
    disegnata_ = true;
    pixelDisegnati_ = pixel;
    densitaDisegnata_ = densita;
    QSvgRenderer lettore(disegno_);
    const QSize misura =
        pixel.isValid() ? pixel : (QSizeF(lettore.defaultSize()) * densita).toSize();
    if (!lettore.isValid() || misura.isEmpty()) {
        clear();
        return;
    }
    QImage immagine(misura, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    lettore.render(&pittore);
    pittore.end();
    immagine.setDevicePixelRatio(densita);
    setPixmap(QPixmap::fromImage(immagine));
}
