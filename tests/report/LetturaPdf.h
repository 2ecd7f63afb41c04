// Reads printed output back with the poppler tools: the words of a PDF file
// with their boxes, its pages, its document information, its images, and a
// page as a picture.
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

struct ParolaPdf {
    int pagina = 0; // from 1
    QString testo;
    QRectF box; // mm from the page's top-left corner
};

class LetturaPdf {
public:
    explicit LetturaPdf(QString percorso);

    const QList<ParolaPdf>& parole() const { return parole_; }
    int pagine() const { return pagine_; }

    // The words of a page whose centre lies inside a box (mm), in reading
    // order, and the box that holds them all.
    QList<ParolaPdf> paroleIn(int pagina, const QRectF& area) const;
    static QString unisci(const QList<ParolaPdf>& parole);
    static QRectF ingombro(const QList<ParolaPdf>& parole);

    // A field of the document information ("Title", "Subject", ...).
    QString info(const QString& campo) const;
    // The sizes in pixels of the images drawn on the pages, in order.
    QList<QSize> immagini() const;
    // A page rendered at the given resolution (dots per inch).
    QImage pagina(int numero, int dpi) const;

private:
    QString percorso_;
    QList<ParolaPdf> parole_;
    int pagine_ = 0;
};

// Runs a poppler tool; its standard output, empty when it fails.
QByteArray EseguiStrumento(const QString& programma, const QStringList& argomenti);
