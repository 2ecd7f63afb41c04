/*
 * Fills a report layout found by name and turns its prepared pages into print, preview or PDF
 * output. The lookups walk the pages in order, each page's own objects before its bands, and
 * return the first match; the throwing lookups are built on the nullptr-returning search. prepara
 * rebuilds pagine_ from layout_. Each output prepares only when pagine_ is empty, so changes made
 * to the layout after a prepara show only after another prepara. Every output goes through
 * disegna, which sets the paper page by page and paints every prepared page once per copy.
 */
#include "common/interfaccia/Report.h"

#include "common/interfaccia/ImpaginaReport.h"
#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/MetadatiPdf.h"
#include "common/nucleo/Formati.h"
#include "common/nucleo/Orologio.h"
#include "common/nucleo/ScritturaFile.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <optional>

namespace {

// The creator name stamped on print jobs and on PDF files.
const QString creatore = QStringLiteral("Quadrivello");

// The paper and its orientation, one by one: a printer may refuse margins
// of 0 (then it keeps its own), which must not cost the orientation. The
// pages are drawn from the paper's corner whatever the margins.
void ImpostaCarta(QPagedPaintDevice& dispositivo, const QPageLayout& impaginazione) {
    dispositivo.setPageSize(impaginazione.pageSize());
    dispositivo.setPageOrientation(impaginazione.orientation());
    dispositivo.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
}

// Margins are left out of the comparison because ImpostaCarta always sets them to 0.
bool StessaCarta(const QPageLayout& a, const QPageLayout& b) {
    return a.pageSize().isEquivalentTo(b.pageSize()) && a.orientation() == b.orientation();
}

// The device starts with the first prepared page's paper, and disegna changes it later for pages
// that differ; full page puts the drawing origin at the paper's corner.
void PreparaStampante(QPrinter& stampante, const QString& nome, const PaginaPronta& prima) {
    stampante.setDocName(nome);
    stampante.setCreator(creatore);
    stampante.setFullPage(true);
    ImpostaCarta(stampante, prima.impaginazione);
}

} // namespace

Report Report::perNome(const QString& nomeReport) {
    return Report(LayoutPerNome(nomeReport));
}

Report::Report(LayoutReport layout) : layout_(std::move(layout)) {}

PaginaReport& Report::pagina(qsizetype indice) {
    // With two pages, index 2 or -1 throws here instead of reaching QList's unchecked indexing.
    if (indice < 0 || indice >= layout_.pagine.size()) {
        throw ErroreReport(
            QStringLiteral("Il report \"%1\" non ha la pagina %2.").arg(nome()).arg(indice));
    }
    return layout_.pagine[indice];
}

OggettoReport* Report::trovaOggetto(const QString& nomeOggetto) {
    // When names repeat, the first match wins: earlier pages before later ones, and a page's loose
    // objects before its bands.
    for (PaginaReport& p : layout_.pagine) {
        for (OggettoReport& o : p.oggetti) {
            if (o.nome == nomeOggetto) {
                return &o;
            }
        }
        for (BandaReport& b : p.bande) {
            for (OggettoReport& o : b.oggetti) {
                if (o.nome == nomeOggetto) {
                    return &o;
                }
            }
        }
    }
    return nullptr;
}

OggettoReport& Report::oggetto(const QString& nomeOggetto) {
    OggettoReport* trovato = trovaOggetto(nomeOggetto);
    if (!trovato) {
        throw ErroreReport(QStringLiteral("Il report \"%1\" non contiene l'oggetto \"%2\".")
                               .arg(nome(), nomeOggetto));
    }
    return *trovato;
}

BandaReport& Report::banda(const QString& nomeBanda) {
    for (PaginaReport& p : layout_.pagine) {
        for (BandaReport& b : p.bande) {
            if (b.nome == nomeBanda) {
                return b;
            }
        }
    }
    // Reached only when no band of any page has the name; among bands with the same name, the
    // first in page order is returned.
    throw ErroreReport(
        QStringLiteral("Il report \"%1\" non contiene la banda \"%2\".").arg(nome(), nomeBanda));
}

OggettoReport& Report::oggettoDi(const QString& nomeOggetto, TipoOggetto tipo) {
    // A missing name throws from oggetto with its own message; only an object that is found but
    // has the wrong type gets the message below.
    OggettoReport& trovato = oggetto(nomeOggetto);
    if (trovato.tipo != tipo) {
        throw ErroreReport(QStringLiteral("L'oggetto \"%1\" del report \"%2\" è di un altro tipo.")
                               .arg(nomeOggetto, nome()));
    }
    return trovato;
}

void Report::impostaTesto(const QString& nomeOggetto, const QString& testo) {
    oggettoDi(nomeOggetto, TipoOggetto::Testo).testo = testo;
}

void Report::impostaImmagine(const QString& nomeOggetto, const QImage& immagine) {
    OggettoReport& o = oggettoDi(nomeOggetto, TipoOggetto::Immagine);
    o.immagine = immagine;
    // The SVG is cleared so that the object holds only the raster picture just set.
    o.svg.clear();
}

void Report::prepara() {
    // The date is written when the pages are prepared, so pages prepared one day and printed the
    // next keep the earlier date.
    pagine_ = ImpaginaReport(layout_, Formati::ScriviData(Orologio::Oggi()));
}

bool Report::stampa(QWidget* finestra) {
    if (pagine_.isEmpty()) {
        prepara();
    }
    QPrinter stampante(QPrinter::HighResolution);
    PreparaStampante(stampante, nome(), pagine_.first());
    if (!InterazioneCorrente().dialogoStampa(finestra, stampante)) {
        return false;
    }
    // A printer that cannot make copies itself gets the pages again.
    disegna(stampante, stampante.supportsMultipleCopies() ? 1 : stampante.copyCount());
    return true;
}

void Report::anteprima(QWidget* finestra) {
    if (pagine_.isEmpty()) {
        prepara();
    }
    QPrinter stampante(QPrinter::HighResolution);
    PreparaStampante(stampante, nome(), pagine_.first());
    // A failure must not leave through the preview's own event handling.
    std::optional<ErroreReport> errore;
    // Each call draws one copy onto the printer it is handed; the error is only recorded here.
    InterazioneCorrente().anteprima(finestra, stampante, [this, &errore](QPrinter* p) {
        try {
            disegna(*p, 1);
        } catch (const ErroreReport& e) {
            errore = e;
        }
    });
    // Rethrown after the preview returns, so the caller gets the same ErroreReport that stampa and
    // esportaPdf would throw.
    if (errore) {
        throw *errore;
    }
}

void Report::esportaPdf(const QString& percorso, const QString& titolo, const QString& soggetto) {
    if (pagine_.isEmpty()) {
        prepara();
    }
    // The PDF is built in memory first so that its subject can be added to the bytes before
    // anything is written to the file.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter scrittore(&pdf);
        scrittore.setTitle(titolo);
        scrittore.setCreator(creatore);
        disegna(scrittore, 1);
    }
    const auto conSoggetto = ConSoggettoPdf(pdf.data(), soggetto);
    // A failure to add the subject and a failure to write the file both throw the same message.
    if (!conSoggetto || !ScriviFileIntero(percorso, *conSoggetto)) {
        throw ErroreReport(QStringLiteral("Impossibile scrivere il file \"%1\".").arg(percorso));
    }
}

void Report::disegna(QPagedPaintDevice& dispositivo, int copie) const {
    // The message is built once, before the loop, and serves every failure point.
    const QString fallita = QStringLiteral("Impossibile stampare il report \"%1\".").arg(nome());
    QPainter pittore;
    for (int copia = 0; copia < copie; ++copia) {
        for (const PaginaPronta& pagina : pagine_) {
            // Only the very first page begins the painter; every later page, including the first
            // page of each further copy, goes through newPage.
            if (!pittore.isActive()) {
                ImpostaCarta(dispositivo, pagina.impaginazione);
                if (!pittore.begin(&dispositivo)) {
                    throw ErroreReport(fallita);
                }
            } else {
                // The paper is changed before newPage so that the new page takes it; for example a
                // landscape page after a portrait A4 page differs in orientation and sets the
                // paper again.
                if (!StessaCarta(dispositivo.pageLayout(), pagina.impaginazione)) {
                    ImpostaCarta(dispositivo, pagina.impaginazione);
                }
                if (!dispositivo.newPage()) {
                    throw ErroreReport(fallita);
                }
            }
            DisegnaPagina(pittore, pagina);
        }
    }
    // With no pages or 0 copies the painter never began, so there is nothing to end and no error
    // is raised.
    if (pittore.isActive() && !pittore.end()) {
        throw ErroreReport(fallita);
    }
}

// ErroreReport shows its own text; any other std::exception shows what() decoded from the local
// 8-bit encoding; anything else is not caught here and passes on.
bool EseguiReport(QWidget* finestra, const std::function<void()>& azione) {
    try {
        azione();
        return true;
    } catch (const ErroreReport& e) {
        InterazioneCorrente().erroreGenerale(finestra, e.testo());
    } catch (const std::exception& e) {
        InterazioneCorrente().erroreGenerale(finestra, QString::fromLocal8Bit(e.what()));
    }
    return false;
}
