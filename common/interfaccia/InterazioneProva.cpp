/*
 * Records each interaction call as an Evento and answers it from queues the test fills beforehand,
 * showing no window. An instance installs itself as the layer in use for its lifetime. Each call
 * appends its event before taking an answer, so what was asked is recorded even when the queue is
 * empty.
 */
#include "common/interfaccia/InterazioneProva.h"

#include <QPrinter>
#include <stdexcept>

namespace {
// The same buttons the Qt layer shows for each kind of box.
const QStringList ok{QStringLiteral("OK")};
const QStringList okAnnulla{QStringLiteral("OK"), QStringLiteral("Cancel")};
const QStringList siNo{QStringLiteral("Yes"), QStringLiteral("No")};
} // namespace

InterazioneProva::InterazioneProva() {
    ImpostaInterazione(this);
}

InterazioneProva::~InterazioneProva() {
    // Puts the Qt layer back, not any layer set before this one.
    ImpostaInterazione(nullptr);
}

// Takes the testo of every event, not only of message boxes: dialog titles appear too, and print
// and preview events add an empty text.
QStringList InterazioneProva::testi() const {
    QStringList risultato;
    for (const Evento& e : eventi_) {
        risultato << e.testo;
    }
    return risultato;
}

const InterazioneProva::Evento& InterazioneProva::ultimo() const {
    if (eventi_.isEmpty()) {
        throw std::logic_error("no interaction was recorded");
    }
    return eventi_.last();
}

// Clears what was recorded but leaves the script queues and the preview file as they are.
void InterazioneProva::svuota() {
    eventi_.clear();
    aperti_.clear();
}

void InterazioneProva::messaggio(QWidget*, const QString& testo) {
    eventi_.append({Tipo::Messaggio, testo, ok, {}});
}

void InterazioneProva::informazione(QWidget*, const QString& testo) {
    eventi_.append({Tipo::Informazione, testo, okAnnulla, {}});
}

void InterazioneProva::avviso(QWidget*, const QString& testo) {
    eventi_.append({Tipo::Avviso, testo, okAnnulla, {}});
}

void InterazioneProva::errore(QWidget*, const QString& testo) {
    eventi_.append({Tipo::Errore, testo, okAnnulla, {}});
}

bool InterazioneProva::domanda(QWidget*, const QString& testo) {
    eventi_.append({Tipo::Domanda, testo, siNo, {}});
    if (domande_.empty()) {
        return false;
    }
    const bool si = domande_.front();
    domande_.pop_front();
    return si;
}

void InterazioneProva::erroreGenerale(QWidget*, const QString& testo) {
    eventi_.append({Tipo::ErroreGenerale, testo, ok, {}});
}

std::optional<QString> InterazioneProva::chiediValore(QWidget*, const QString& titolo,
                                                      const QString& domanda, const QString&) {
    eventi_.append({Tipo::ChiediValore, titolo, okAnnulla, domanda});
    if (valori_.empty()) {
        return std::nullopt;
    }
    auto valore = valori_.front();
    valori_.pop_front();
    return valore;
}

QString InterazioneProva::scegliFile(QWidget*, const QString& titolo, const QString& filtro) {
    eventi_.append({Tipo::ScegliFile, titolo, okAnnulla, filtro});
    if (file_.empty()) {
        return {};
    }
    const QString percorso = file_.front();
    file_.pop_front();
    return percorso;
}

bool InterazioneProva::dialogoStampa(QWidget*, QPrinter& stampante) {
    eventi_.append({Tipo::DialogoStampa, {}, okAnnulla, {}});
    if (stampe_.empty()) {
        return false;
    }
    const QString pdf = stampe_.front();
    stampe_.pop_front();
    // A queued empty path cancels too; otherwise output goes to that PDF file, so the caller's
    // printing writes it.
    if (pdf.isEmpty()) {
        return false;
    }
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(pdf);
    return true;
}

void InterazioneProva::anteprima(QWidget*, QPrinter& stampante,
                                 const std::function<void(QPrinter*)>& disegna) {
    eventi_.append({Tipo::Anteprima, {}, {}, {}});
    // Without a preview file the drawing routine is never called.
    if (!pdfAnteprima_.isEmpty()) {
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdfAnteprima_);
        disegna(&stampante);
    }
}

void InterazioneProva::apri(const QUrl& indirizzo, std::function<void()> seFallisce) {
    aperti_.append(indirizzo);
    // Unlike the Qt layer, a scripted failure runs seFallisce at once, inside this call; an empty
    // queue counts as success.
    if (aperture_.empty()) {
        return;
    }
    const bool riuscita = aperture_.front();
    aperture_.pop_front();
    if (!riuscita && seFallisce) {
        seFallisce();
    }
}
