/*
 * Wraps a maker function in a QIconEngine that forwards every request to a QIcon built by the
 * first request that needs one. After that the maker is dropped and the engine behaves as the
 * built icon. A clone shares the built icon if it already exists; otherwise it keeps its own copy
 * of the maker.
 */
#include "common/interfaccia/IconaDifferita.h"

#include <QIconEngine>
#include <optional>

namespace {

// Every request is passed to the icon, made at the first.
class MotoreDifferito : public QIconEngine {
public:
    MotoreDifferito(std::function<QIcon()> crea, bool nonVuota)
        : crea_(std::move(crea)), nonVuota_(nonVuota) {}

    void paint(QPainter* pittore, const QRect& rettangolo, QIcon::Mode modo,
               QIcon::State stato) override {
        // Centre alignment places the real icon inside the rectangle as QIcon would.
        icona().paint(pittore, rettangolo, Qt::AlignCenter, modo, stato);
    }
    QSize actualSize(const QSize& misura, QIcon::Mode modo, QIcon::State stato) override {
        return icona().actualSize(misura, modo, stato);
    }
    QPixmap pixmap(const QSize& misura, QIcon::Mode modo, QIcon::State stato) override {
        return icona().pixmap(misura, 1.0, modo, stato);
    }
    QPixmap scaledPixmap(const QSize& misura, QIcon::Mode modo, QIcon::State stato,
                         qreal scala) override {
        // QIcon::pixmap takes a device-independent size plus a ratio, so the pixel size is divided
        // by the scale: 64x64 at scale 2 asks for 32x32 at ratio 2.
        return icona().pixmap(misura / scala, scala, modo, stato);
    }
    void addPixmap(const QPixmap& immagine, QIcon::Mode modo, QIcon::State stato) override {
        icona().addPixmap(immagine, modo, stato);
    }
    void addFile(const QString& file, const QSize& misura, QIcon::Mode modo,
                 QIcon::State stato) override {
        icona().addFile(file, misura, modo, stato);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State stato) override {
        return icona().availableSizes(modo, stato);
    }
    QString iconName() override { return icona().name(); }
    bool isNull() override {
        // With nonVuota, an icon not yet made reports non-empty without calling crea; once it is
        // made, its real emptiness is reported.
        if (nonVuota_ && !icona_) {
            return false;
        }
        return icona().isNull();
    }
    QString key() const override { return QStringLiteral("IconaDifferita"); }
    QIconEngine* clone() const override {
        auto* copia = new MotoreDifferito(crea_, nonVuota_);
        // A copy made after the icon exists shares it; a copy made before will call its own crea.
        copia->icona_ = icona_;
        return copia;
    }

private:
    QIcon& icona() {
        if (!icona_) {
            // crea runs at most once per engine; clearing it afterwards frees whatever it
            // captured.
            icona_ = crea_();
            crea_ = nullptr;
        }
        return *icona_;
    }

    std::function<QIcon()> crea_;
    bool nonVuota_;
    std::optional<QIcon> icona_;
};

} // namespace

QIcon IconaDifferita(std::function<QIcon()> crea, bool nonVuota) {
    return QIcon(new MotoreDifferito(std::move(crea), nonVuota));
}

QIcon IconaSvgDifferita(const QString& percorso) {
    return IconaDifferita([percorso] { return QIcon(percorso); });
}
