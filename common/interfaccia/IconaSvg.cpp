/*
 * An icon engine that draws an SVG with QSvgRenderer, opening the file only on the first request
 * and caching each pixmap by size, mode and state. paint converts its rectangle to device pixels
 * and goes through pixmap. pixmap sizes the image through actualSize, renders the picture, lets
 * the style derive the mode's look and stores the result.
 */
#include "common/interfaccia/IconaSvg.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

namespace {

class MotoreSvg : public QIconEngine {
public:
    explicit MotoreSvg(QString percorso) : percorso_(std::move(percorso)) {}

    QPixmap pixmap(const QSize& misura, QIcon::Mode modo, QIcon::State stato) override {
        // Width from bit 40, height from bit 16, mode from bit 4 and state in the lowest bits:
        // 32x32, Normal, On gives 32<<40 | 32<<16.
        const quint64 chiave = (quint64(misura.width()) << 40) | (quint64(misura.height()) << 16) |
                               (quint64(modo) << 4) | quint64(stato);
        if (const auto trovata = fatte_.constFind(chiave); trovata != fatte_.cend()) {
            return *trovata;
        }
        const QSize reale = actualSize(misura, modo, stato);
        // An unreadable file gives an empty size and a null pixmap, which is not cached.
        if (reale.isEmpty()) {
            return {};
        }
        QImage immagine(reale, QImage::Format_ARGB32_Premultiplied);
        // Zero is fully transparent in premultiplied ARGB, so areas the picture leaves uncovered
        // stay clear.
        immagine.fill(0);
        QPainter pittore(&immagine);
        lettore().render(&pittore);
        pittore.end();
        QPixmap fatta = QPixmap::fromImage(immagine);
        QStyleOption opzione;
        opzione.palette = QApplication::palette();
        // The style gives the look of the mode, such as greyed for Disabled; if it returns a null
        // pixmap, the plain rendering is kept.
        const QPixmap generata = QApplication::style()->generatedIconPixmap(modo, fatta, &opzione);
        if (!generata.isNull()) {
            fatta = generata;
        }
        fatte_.insert(chiave, fatta);
        return fatta;
    }

    QSize actualSize(const QSize& misura, QIcon::Mode, QIcon::State) override {
        if (!lettore().isValid()) {
            return {};
        }
        QSize reale = lettore().defaultSize();
        // Fits the picture inside the request and keeps its proportions: 100x50 asked at 32x32
        // becomes 32x16.
        if (!reale.isNull()) {
            reale.scale(misura, Qt::KeepAspectRatio);
        }
        return reale;
    }

    void paint(QPainter* pittore, const QRect& rettangolo, QIcon::Mode modo,
               QIcon::State stato) override {
        QSize misura = rettangolo.size();
        if (pittore->device() != nullptr) {
            // On a ratio-2 screen a 16x16 rectangle is drawn from a 32x32 pixmap, so it stays
            // sharp instead of being stretched.
            misura *= pittore->device()->devicePixelRatio();
        }
        pittore->drawPixmap(rettangolo, pixmap(misura, modo, stato));
    }

    bool isNull() override { return !lettore().isValid(); }
    QString key() const override { return QStringLiteral("IconaSvg"); }
    // A clone starts with no renderer and no cache and reads the file again on first use.
    QIconEngine* clone() const override { return new MotoreSvg(percorso_); }

private:
    QSvgRenderer& lettore() {
        if (!lettore_) {
            lettore_ = std::make_unique<QSvgRenderer>(percorso_);
        }
        return *lettore_;
    }

    QString percorso_;
    std::unique_ptr<QSvgRenderer> lettore_;
    // The pixmaps made, by size, mode and state.
    QHash<quint64, QPixmap> fatte_;
};

} // namespace

QIcon IconaSvg(const QString& percorso) {
    return QIcon(new MotoreSvg(percorso));
}
