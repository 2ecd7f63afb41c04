// The interaction layer on real Qt dialogs.
#pragma once

#include "common/interfaccia/Interazione.h"

#include <QLoggingCategory>

// The log of the desktop's opener: a target it could not open is written
// once, with the cause, to the category "quadrivello.apertura" (standard
// error by default); what the opener prints itself is discarded.
//
//   quadrivello.apertura: apertura "/opt/quadrivello/Guida.pdf": l'apritore
//   "xdg-open" è terminato con il codice 3 (nessun programma del computer sa aprirlo)
Q_DECLARE_LOGGING_CATEGORY(registroApertura)

// A file filter in the form "Description|*.a;*.b|..." as Qt's file dialog
// takes it: "Description (*.a *.b);;...". A description that already shows
// its patterns in brackets keeps them once.
QString FiltroQt(const QString& filtro);

class InterazioneQt : public Interazione {
public:
    // The desktop's opener: a program that takes the target as its one
    // argument and ends with code 0 when it could open it.
    explicit InterazioneQt(QString apritore = QStringLiteral("xdg-open"));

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
    QString apritore_;
};
