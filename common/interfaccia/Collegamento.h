// A link text: underlined (by its design font), dark blue, orange while the
// mouse button is held on it or on a picture bound to it. A click on the text
// or on a bound picture emits cliccato().
#pragma once

#include <QLabel>
#include <QRgb>

class QAbstractButton;

class Collegamento : public QLabel {
    Q_OBJECT
public:
    static constexpr QRgb bluScuro = 0xFF00008B;
    static constexpr QRgb arancio = 0xFFFFA500;

    explicit Collegamento(QWidget* proprietario = nullptr);

    // Binds a picture to the link: it shares the link's mouse handlers.
    void lega(QAbstractButton* immagine);

    void colora(QRgb colore);
    QRgb colore() const;

signals:
    void cliccato();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void premuto();
    void rilasciato();
};
