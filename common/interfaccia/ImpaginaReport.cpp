#include "common/interfaccia/ImpaginaReport.h"

#include <algorithm>
#include <cmath>

namespace {

// Measures that differ by less than this are equal, mm.
constexpr double tolleranza = 1e-3;

QPageLayout Impaginazione(const PaginaReport& pagina) {
    return QPageLayout(QPageSize(pagina.formato, QPageSize::Millimeter), pagina.orientamento,
                       QMarginsF(), QPageLayout::Millimeter);
}

ElementoPronto Pronto(const OggettoReport& oggetto, const QString& data) {
    ElementoPronto e{oggetto, {}, 0, {}};
    if (oggetto.tipo == TipoOggetto::Testo) {
        QString testo = oggetto.testo;
        if (oggetto.espressioni) {
            testo.replace(QStringLiteral("[DATE]"), data);
        }
        e.righe = RigheTesto(oggetto, testo);
        e.passo = PassoRiga(oggetto);
    }
    return e;
}

void Sposta(ElementoPronto& e, double dx, double dy) {
    e.oggetto.posizione.translate(dx, dy);
    if (!e.ritaglio.isNull()) {
        e.ritaglio.translate(dx, dy);
    }
}

// An element of a band while the band is laid out. A text that splits across
// pages keeps all its lines and carries which of them are still its own
// (quante from prima), so a long memo is not copied again for every page.
struct Pezzo {
    ElementoPronto elemento;
    qsizetype prima = 0;
    qsizetype quante = elemento.righe.size();

    // The element as it prints: its own lines only.
    ElementoPronto stampabile() const {
        ElementoPronto e = elemento;
        if (prima != 0 || quante != e.righe.size()) {
            e.righe = e.righe.sliced(prima, quante);
        }
        return e;
    }
};

// A band, or what is left of it, with its objects placed from its top.
struct Parte {
    QList<Pezzo> pezzi;
    double altezza = 0;
};

Parte ParteDi(const BandaReport& banda, const QString& data) {
    Parte p{{}, banda.altezza};
    for (const OggettoReport& o : banda.oggetti) {
        p.pezzi.append(Pezzo{Pronto(o, data)});
        p.altezza = std::max(p.altezza, o.posizione.bottom());
    }
    return p;
}

bool Attraversa(const ElementoPronto& e, double taglio) {
    const QRectF& r = e.oggetto.posizione;
    return r.top() < taglio - tolleranza && r.bottom() > taglio + tolleranza;
}

// How many lines of a text crossing the cut print above it.
qsizetype RigheSopra(const Pezzo& p, double taglio, bool almenoUna) {
    const ElementoPronto& e = p.elemento;
    const double spazio = taglio - e.oggetto.posizione.top();
    auto n = static_cast<qsizetype>(std::floor(spazio / e.passo + tolleranza));
    if (almenoUna) {
        n = std::max<qsizetype>(n, 1);
    }
    return std::min(n, p.quante);
}

// Cuts a part at most taglio mm from its top: what prints above the cut and
// what is left. The cut moves up to the last whole line of every text that
// crosses it; on an empty page (forza) at least one line goes above it.
std::pair<Parte, Parte> Dividi(const Parte& intera, double taglio, bool forza) {
    const double massimo = taglio;
    for (bool mosso = true; mosso;) {
        mosso = false;
        for (const Pezzo& p : intera.pezzi) {
            const ElementoPronto& e = p.elemento;
            if (e.oggetto.tipo != TipoOggetto::Testo || !Attraversa(e, taglio)) {
                continue;
            }
            const qsizetype n = RigheSopra(p, taglio, false);
            if (n == p.quante) {
                continue; // every line is above the cut
            }
            const double fine = e.oggetto.posizione.top() + static_cast<double>(n) * e.passo;
            if (fine < taglio - tolleranza) {
                taglio = fine;
                mosso = true;
            }
        }
    }
    if (forza && taglio <= tolleranza) {
        taglio = massimo;
    }

    Parte sopra{{}, taglio};
    Parte sotto{{}, intera.altezza - taglio};
    for (const Pezzo& p : intera.pezzi) {
        const ElementoPronto& e = p.elemento;
        const QRectF& r = e.oggetto.posizione;
        if (r.bottom() <= taglio + tolleranza) {
            sopra.pezzi.append(p);
        } else if (r.top() >= taglio - tolleranza) {
            Pezzo giu = p;
            Sposta(giu.elemento, 0, -taglio);
            sotto.pezzi.append(giu);
        } else if (e.oggetto.tipo == TipoOggetto::Testo) {
            const qsizetype n = RigheSopra(p, taglio, forza);
            Pezzo su = p;
            su.quante = n;
            su.elemento.oggetto.posizione.setBottom(taglio);
            su.elemento.oggetto.verticale = Allineamento::Inizio;
            sopra.pezzi.append(su);
            Pezzo giu = p;
            giu.prima += n;
            giu.quante -= n;
            giu.elemento.oggetto.posizione.setTop(taglio);
            giu.elemento.oggetto.verticale = Allineamento::Inizio;
            Sposta(giu.elemento, 0, -taglio);
            sotto.pezzi.append(giu);
        } else {
            Pezzo tagliato = p;
            tagliato.elemento.ritaglio = QRectF(r.left() - 1, 0, r.width() + 2, taglio);
            sopra.pezzi.append(tagliato);
        }
    }
    return {sopra, sotto};
}

class Impaginatore {
public:
    Impaginatore(const PaginaReport& pagina, const QString& data, QList<PaginaPronta>& pronte)
        : pagina_(pagina), data_(data), pronte_(pronte), area_(pagina.area()) {}

    void esegui() {
        nuovaPagina();
        QList<BandaReport> bande = pagina_.bande;
        std::stable_sort(bande.begin(), bande.end(),
                         [](const auto& a, const auto& b) { return a.tipo < b.tipo; });
        for (const BandaReport& banda : bande) {
            colloca(banda);
        }
    }

private:
    void nuovaPagina() {
        PaginaPronta nuova{Impaginazione(pagina_), {}};
        for (const OggettoReport& o : pagina_.oggetti) {
            ElementoPronto e = Pronto(o, data_);
            Sposta(e, area_.left(), area_.top());
            nuova.elementi.append(e);
        }
        pronte_.append(nuova);
        y_ = 0;
    }

    void stampa(const Parte& p) {
        for (const Pezzo& pezzo : p.pezzi) {
            ElementoPronto e = pezzo.stampabile();
            Sposta(e, area_.left(), area_.top() + y_);
            pronte_.last().elementi.append(e);
        }
        y_ += p.altezza;
    }

    void colloca(const BandaReport& banda) {
        Parte resto = ParteDi(banda, data_);
        for (;;) {
            const bool paginaVuota = y_ <= tolleranza;
            const double libero = area_.height() - y_;
            if (resto.altezza <= libero + tolleranza) {
                stampa(resto);
                return;
            }
            if (!banda.divisibile) {
                if (paginaVuota) {
                    stampa(resto); // taller than a page: the paper cuts it
                    return;
                }
                nuovaPagina();
                continue;
            }
            auto [sopra, sotto] = Dividi(resto, libero, paginaVuota);
            if (sopra.altezza > tolleranza || paginaVuota) {
                stampa(sopra);
            }
            nuovaPagina();
            resto = sotto;
        }
    }

    const PaginaReport& pagina_;
    const QString& data_;
    QList<PaginaPronta>& pronte_;
    QRectF area_;
    double y_ = 0;
};

} // namespace

QList<PaginaPronta> ImpaginaReport(const LayoutReport& layout, const QString& data) {
    QList<PaginaPronta> pronte;
    for (const PaginaReport& pagina : layout.pagine) {
        Impaginatore(pagina, data, pronte).esegui();
    }
    return pronte;
}
