// A scripted interaction layer for the tests: it records every box, dialog
// and open, and answers from a script instead of showing anything.
#pragma once

#include "common/interfaccia/Interazione.h"

#include <QList>
#include <QStringList>
#include <deque>

class InterazioneProva : public Interazione {
public:
    enum class Tipo {
        Messaggio,      // plain box, OK
        Informazione,   // OK and Cancel
        Avviso,         // OK and Cancel
        Errore,         // OK and Cancel
        Domanda,        // Yes and No
        ErroreGenerale, // OK
        ChiediValore,
        ScegliFile,
        DialogoStampa,
        Anteprima,
    };

    struct Evento {
        Tipo tipo;
        QString testo;        // the message, or the title of a dialog
        QStringList pulsanti; // the buttons offered
        QString dettaglio;    // the prompt of an input box, the filter of a file dialog
    };

    // Sets itself as the layer in use; the destructor gives the Qt one back.
    InterazioneProva();
    ~InterazioneProva() override;
    InterazioneProva(const InterazioneProva&) = delete;
    InterazioneProva& operator=(const InterazioneProva&) = delete;

    // The script: answers taken in order; when a queue is empty a question
    // answers No, an input box and a file dialog are cancelled, and a print
    // dialog is cancelled.
    void rispondiDomanda(bool si) { domande_.push_back(si); }
    void rispondiValore(std::optional<QString> valore) { valori_.push_back(std::move(valore)); }
    void rispondiFile(const QString& percorso) { file_.push_back(percorso); }
    // Accepting a print dialog prints to this PDF file; the empty text cancels.
    void rispondiStampa(const QString& pdf) { stampe_.push_back(pdf); }
    // A preview draws its pages into this PDF file when given.
    void anteprimaInPdf(const QString& pdf) { pdfAnteprima_ = pdf; }
    // Whether the desktop's opener opens the next target (true when the
    // queue is empty); a failure is reported at once.
    void rispondiApertura(bool riuscita) { aperture_.push_back(riuscita); }

    const QList<Evento>& eventi() const { return eventi_; }
    const QList<QUrl>& aperti() const { return aperti_; }
    // The texts of the message boxes shown, in order.
    QStringList testi() const;
    // The last event; fails the calling test when there is none.
    const Evento& ultimo() const;
    void svuota();

    void messaggio(QWidget* finestra, const QString& testo) override;
    void informazione(QWidget* finestra, const QString& testo) override;
    void avviso(QWidget* finestra, const QString& testo) override;
    void errore(QWidget* finestra, const QString& testo) override;
    bool domanda(QWidget* finestra, const QString& testo) override;
    void erroreGenerale(QWidget* finestra, const QString& testo) override;
    std::optional<QString> chiediValore(QWidget* finestra, const QString& titolo,
                                        const QString& domanda,
                                        const QString& predefinito) override;
    QString scegliFile(QWidget* finestra, const QString& titolo, const QString& filtro) override;
    bool dialogoStampa(QWidget* finestra, QPrinter& stampante) override;
    void anteprima(QWidget* finestra, QPrinter& stampante,
                   const std::function<void(QPrinter*)>& disegna) override;
    void apri(const QUrl& indirizzo, std::function<void()> seFallisce) override;

private:
    QList<Evento> eventi_;
    QList<QUrl> aperti_;
    std::deque<bool> domande_;
    std::deque<std::optional<QString>> valori_;
    std::deque<QString> file_;
    std::deque<QString> stampe_;
    std::deque<bool> aperture_;
    QString pdfAnteprima_;
};
