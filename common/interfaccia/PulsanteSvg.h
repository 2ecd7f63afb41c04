// A picture button for the designs: its SVG icon is named by path (the
// designs' "icona" property) and read only when the button is first drawn.
#pragma once

#include <QToolButton>

class PulsanteSvg : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QString icona READ icona WRITE impostaIcona)
public:
    explicit PulsanteSvg(QWidget* proprietario = nullptr);

    QString icona() const { return icona_; }
    void impostaIcona(const QString& percorso);

private:
    QString icona_;
};
