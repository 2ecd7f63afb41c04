// A picture label for the designs: it holds the path of an SVG picture and
// draws it only when the label is first shown, at the size it is shown at
// (its whole area when its contents are scaled, the picture's own size when
// not) and at the screen's pixel density. Creating a window that holds such
// pictures costs nothing for them; a window that is never shown never draws
// them. Until it is shown it has no picture to be measured by: a layout that
// places it must give it a fixed size.
#pragma once

#include <QLabel>
#include <QSize>

class ImmagineSvg : public QLabel {
    Q_OBJECT
    // Set by the designs (a dynamic property there, "disegno").
    Q_PROPERTY(QString disegno READ disegno WRITE impostaDisegno)
public:
    explicit ImmagineSvg(QWidget* proprietario = nullptr);

    QString disegno() const { return disegno_; }
    // A new picture replaces the one drawn; it is drawn when next shown.
    void impostaDisegno(const QString& percorso);

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void disegna();

    QString disegno_;
    // What the picture was last drawn for: the pixels asked for (empty for
    // the picture's own size) and the pixel density.
    bool disegnata_ = false;
    QSize pixelDisegnati_;
    qreal densitaDisegnata_ = 0;
};
