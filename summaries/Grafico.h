// A chart of one series of labelled, coloured points, drawn as 3D bars or as
// a 3D pie in orthogonal projection, with value marks (none over another, over
// the pie or outside the plot), a legend at the bottom, a title and a foot.
// The same drawing serves the screen, images and the printer. Pointing at a
// point shows its label and value as a tooltip and tells the window which
// point it is.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

class QPainter;
class QPainterPath;
class QPrinter;

class Grafico : public QWidget {
    Q_OBJECT

public:
    enum class Tipo { Barre, Torta };

    struct Punto {
        double valore;
        QString etichetta;
        QColor colore;
    };

    // A text of the chart (title, foot): font sizes in points.
    struct Testo {
        QString testo;
        QFont font;
        QColor colore;
    };

    explicit Grafico(QWidget* proprietario = nullptr);

    void svuota();
    void aggiungi(double valore, const QString& etichetta, const QColor& colore);
    const QList<Punto>& punti() const { return punti_; }

    // The kind of drawing; the points stay.
    void impostaTipo(Tipo tipo);
    Tipo tipo() const { return tipo_; }

    void impostaTitolo(const Testo& titolo);
    const Testo& titolo() const { return titolo_; }
    void impostaPiede(const Testo& piede);
    const Testo& piede() const { return piede_; }
    void impostaTitoloLegenda(const QString& titolo);
    const QString& titoloLegenda() const { return titoloLegenda_; }

    // A value mark as placed: the point it belongs to (from 0), the value's
    // text in its box, and where its line leaves the rim of its slice (the
    // pie's marks).
    struct Marca {
        int punto;
        QString testo;
        QRectF riquadro;
        QPointF attacco;
    };

    // Draws the whole chart into a rectangle, in pixels of 1/96 inch.
    void disegna(QPainter& pittore, const QRectF& area) const;
    // For a chart drawn into that rectangle: the part between the title and
    // the legend, where the plot and its marks lie, and the value marks of
    // the points that have one.
    QRectF corpo(const QRectF& area) const;
    QList<Marca> marche(const QRectF& area) const;
    // The chart drawn on a white image of that size.
    QImage immagine(const QSize& dimensione) const;
    // Prints the chart on landscape pages, as many times as the printer's
    // copy count, each a single copy: one page each in one print job. False
    // when the printer cannot be opened.
    bool stampa(QPrinter& stampante) const;

    // The point drawn at a position of the widget, -1 for none.
    int puntoIn(const QPointF& posizione) const;

signals:
    // The pointer moved onto another point, or off every point (-1).
    void puntoIndicato(int indice);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    struct Geometria;
    Geometria geometria(const QRectF& area) const;
    QList<QPainterPath> forme(const Geometria& g) const;
    void disegnaBarre(QPainter& pittore, const Geometria& g) const;
    void disegnaTorta(QPainter& pittore, const Geometria& g) const;
    void disegnaLegenda(QPainter& pittore, const Geometria& g) const;
    void indica(int indice);

    QList<Punto> punti_;
    Tipo tipo_ = Tipo::Barre;
    Testo titolo_;
    Testo piede_;
    QString titoloLegenda_;
    int indicato_ = -1;
};
