// The interaction layer: every message box, input box, file dialog, print
// dialog, print preview and shell open of the program goes through here, so
// that the windows can be driven and checked under the offscreen platform.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

class Interazione {
public:
    virtual ~Interazione() = default;

    // A plain message box with an OK button only.
    virtual void messaggio(QWidget* finestra, const QString& testo) = 0;
    // Information, warning and error boxes with OK and Cancel; the answer is ignored.
    virtual void informazione(QWidget* finestra, const QString& testo) = 0;
    virtual void avviso(QWidget* finestra, const QString& testo) = 0;
    virtual void errore(QWidget* finestra, const QString& testo) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool domanda(QWidget* finestra, const QString& testo) = 0;
    // The program's general error report: a box with the error's text.
    virtual void erroreGenerale(QWidget* finestra, const QString& testo) = 0;

    // A one-value input box; nothing when cancelled.
    virtual std::optional<QString> chiediValore(QWidget* finestra, const QString& titolo,
                                                const QString& domanda,
                                                const QString& predefinito) = 0;

    // A file-open dialog; the filter is in the form
    // "Description (*.a *.b)|*.a;*.b|...". The empty text when cancelled.
    virtual QString scegliFile(QWidget* finestra, const QString& titolo, const QString& filtro) = 0;

    // The print dialog on a printer: printer and copies, or cancel (false).
    virtual bool dialogoStampa(QWidget* finestra, QPrinter& stampante) = 0;

    // A modal print preview that draws its pages with the given routine.
    virtual void anteprima(QWidget* finestra, QPrinter& stampante,
                           const std::function<void(QPrinter*)>& disegna) = 0;

    // Hands a file, folder, web address or mail link to the desktop's opener
    // and returns at once: the window goes on while the opener works. When
    // the opener reports that it could not open the target, seFallisce runs
    // later, on the user-interface thread; a success is silent.
    virtual void apri(const QUrl& indirizzo, std::function<void()> seFallisce) = 0;
};

// The layer in use: the Qt implementation unless another was set.
Interazione& InterazioneCorrente();

// Sets the layer in use (tests); nullptr gives the Qt implementation back.
void ImpostaInterazione(Interazione* nuova);
