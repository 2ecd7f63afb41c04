/*
 * Turns a JSON report layout into a LayoutReport of pages, bands and objects, rejecting unknown
 * keys, bad values and repeated object names with an ErroreReport. Leggi parses the bytes and
 * hands the root object to a fresh Lettore, which walks layout, pages, bands and objects top down
 * and loads pictures from a folder. Leggi then rewraps any failure with the layout's origin. The
 * public entry points differ in where the bytes and the picture folder come from: text uses the
 * resource folder, a file its own folder.
 */
#include "common/interfaccia/LayoutReport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <vector>

namespace {

// Reads one layout; every failure names the layout file in its text.
class Lettore {
public:
    // One Lettore serves one layout, since the defaults and the names already seen are kept
    // between calls.
    explicit Lettore(QString cartella) : cartella_(std::move(cartella)) {}

    // Must run first: it stores the defaults that later text objects take in. The report name is
    // required, and there must be at least one page.
    LayoutReport layout(const QJsonObject& radice) {
        chiaviAmmesse(radice, {"report", "predefiniti", "pagine"}, QStringLiteral("report"));
        predefiniti_ = radice.value(QStringLiteral("predefiniti")).toObject();
        LayoutReport layout;
        layout.nome = testoObbligatorio(radice, QStringLiteral("report"));
        const QJsonArray pagine = radice.value(QStringLiteral("pagine")).toArray();
        if (pagine.isEmpty()) {
            fallisci(QStringLiteral("il report non ha pagine"));
        }
        for (const QJsonValue& p : pagine) {
            layout.pagine.append(pagina(p.toObject()));
        }
        return layout;
    }

private:
    [[noreturn]] static void fallisci(const QString& motivo) { throw ErroreReport(motivo); }

    // Fails on the first key outside the set: a page with "margine" gives: chiave "margine"
    // sconosciuta in pagina.
    static void chiaviAmmesse(const QJsonObject& oggetto, const QSet<QString>& ammesse,
                              const QString& dove) {
        for (auto it = oggetto.begin(); it != oggetto.end(); ++it) {
            if (!ammesse.contains(it.key())) {
                fallisci(QStringLiteral("chiave \"%1\" sconosciuta in %2").arg(it.key(), dove));
            }
        }
    }

    // A missing key, a non-string value and an empty string all fail alike, since each reads as
    // empty text.
    static QString testoObbligatorio(const QJsonObject& oggetto, const QString& chiave) {
        const QString testo = oggetto.value(chiave).toString();
        if (testo.isEmpty()) {
            fallisci(QStringLiteral("manca \"%1\"").arg(chiave));
        }
        return testo;
    }

    // Collects leading numbers and stops at the first non-number, so the count must equal quanti
    // exactly: for formato [10, 20] passes while [10, "20"] or [10, 20, 30] fails. A missing value
    // reads as an empty array and fails.
    static std::vector<double> numeri(const QJsonValue& valore, qsizetype quanti,
                                      const QString& dove) {
        const QJsonArray elenco = valore.toArray();
        std::vector<double> risultato;
        for (const QJsonValue& v : elenco) {
            if (!v.isDouble()) {
                break;
            }
            risultato.push_back(v.toDouble());
        }
        if (std::ssize(risultato) != quanti) {
            fallisci(QStringLiteral("%1 vuole %2 numeri").arg(dove).arg(quanti));
        }
        return risultato;
    }

    // A missing or non-string value reads as empty text, which gives an invalid color and fails.
    static QColor colore(const QJsonValue& valore, const QString& dove) {
        const QColor c = QColor::fromString(valore.toString());
        if (!c.isValid()) {
            fallisci(QStringLiteral("colore \"%1\" non valido in %2").arg(valore.toString(), dove));
        }
        return c;
    }

    // "centro" serves both axes while the ends differ: sinistra/destra horizontally, alto/basso
    // vertically; anything else, empty included, fails.
    static Allineamento allineamento(const QJsonValue& valore, const QString& inizio,
                                     const QString& fine, const QString& dove) {
        const QString testo = valore.toString();
        if (testo == inizio) {
            return Allineamento::Inizio;
        }
        if (testo == QLatin1String("centro")) {
            return Allineamento::Centro;
        }
        if (testo == fine) {
            return Allineamento::Fine;
        }
        fallisci(QStringLiteral("allineamento \"%1\" non valido in %2").arg(testo, dove));
    }

    // formato needs two numbers and margini four, in QMarginsF order left, top, right, bottom;
    // nome, oggetti and bande may be missing.
    PaginaReport pagina(const QJsonObject& p) {
        chiaviAmmesse(p, {"nome", "formato", "orientamento", "margini", "oggetti", "bande"},
                      QStringLiteral("pagina"));
        PaginaReport pagina;
        pagina.nome = p.value(QStringLiteral("nome")).toString();
        const auto formato =
            numeri(p.value(QStringLiteral("formato")), 2, QStringLiteral("formato"));
        pagina.formato = QSizeF(formato[0], formato[1]);
        // Only "orizzontale" and "verticale" pass, so a missing orientation fails; verticale keeps
        // the orientation PaginaReport starts with.
        const QString orientamento = p.value(QStringLiteral("orientamento")).toString();
        if (orientamento == QLatin1String("orizzontale")) {
            pagina.orientamento = QPageLayout::Landscape;
        } else if (orientamento != QLatin1String("verticale")) {
            fallisci(QStringLiteral("orientamento \"%1\" non valido").arg(orientamento));
        }
        const auto margini =
            numeri(p.value(QStringLiteral("margini")), 4, QStringLiteral("margini"));
        pagina.margini = QMarginsF(margini[0], margini[1], margini[2], margini[3]);
        pagina.oggetti = oggetti(p.value(QStringLiteral("oggetti")).toArray());
        for (const QJsonValue& b : p.value(QStringLiteral("bande")).toArray()) {
            pagina.bande.append(banda(b.toObject()));
        }
        return pagina;
    }

    // tipo must be titolo, piede or dati, so a missing tipo fails; a missing altezza reads 0 and a
    // missing divisibile false.
    BandaReport banda(const QJsonObject& b) {
        chiaviAmmesse(b, {"nome", "tipo", "altezza", "divisibile", "oggetti"},
                      QStringLiteral("banda"));
        BandaReport banda;
        banda.nome = testoObbligatorio(b, QStringLiteral("nome"));
        const QString tipo = b.value(QStringLiteral("tipo")).toString();
        if (tipo == QLatin1String("titolo")) {
            banda.tipo = TipoBanda::Titolo;
        } else if (tipo == QLatin1String("piede")) {
            banda.tipo = TipoBanda::Piede;
        } else if (tipo != QLatin1String("dati")) {
            fallisci(QStringLiteral("tipo di banda \"%1\" non valido").arg(tipo));
        }
        banda.altezza = b.value(QStringLiteral("altezza")).toDouble();
        banda.divisibile = b.value(QStringLiteral("divisibile")).toBool();
        banda.oggetti = oggetti(b.value(QStringLiteral("oggetti")).toArray());
        return banda;
    }

    QList<OggettoReport> oggetti(const QJsonArray& elenco) {
        QList<OggettoReport> risultato;
        for (const QJsonValue& o : elenco) {
            risultato.append(oggetto(o.toObject()));
        }
        return risultato;
    }

    // Taken by value so the defaults can be merged into this copy. Names are checked against every
    // object read so far in the layout, pages and bands alike.
    OggettoReport oggetto(QJsonObject o) {
        OggettoReport oggetto;
        oggetto.nome = testoObbligatorio(o, QStringLiteral("nome"));
        const QString dove = QStringLiteral("\"%1\"").arg(oggetto.nome);
        if (nomi_.contains(oggetto.nome)) {
            fallisci(QStringLiteral("nome %1 ripetuto").arg(dove));
        }
        nomi_.insert(oggetto.nome);
        const QString tipo = o.value(QStringLiteral("tipo")).toString();
        if (tipo == QLatin1String("testo")) {
            // The defaults of the layout hold for its text objects.
            for (auto it = predefiniti_.begin(); it != predefiniti_.end(); ++it) {
                // Only keys the object lacks are copied, so its own values win; copied keys then
                // face the allowed-key check, so an unknown key in predefiniti fails at the first
                // text object.
                if (!o.contains(it.key())) {
                    o.insert(it.key(), it.value());
                }
            }
        } else if (tipo == QLatin1String("rettangolo")) {
            // Rectangles and lines get a black frame unless cornice is given.
            oggetto.tipo = TipoOggetto::Rettangolo;
            oggetto.cornice = Qt::black;
        } else if (tipo == QLatin1String("linea")) {
            oggetto.tipo = TipoOggetto::Linea;
            oggetto.cornice = Qt::black;
        } else if (tipo == QLatin1String("immagine")) {
            oggetto.tipo = TipoOggetto::Immagine;
        } else {
            fallisci(QStringLiteral("tipo \"%1\" non valido in %2").arg(tipo, dove));
        }
        // Runs after the type check, so a bad type is reported before any unknown key.
        chiaviAmmesse(o,
                      {"nome", "tipo", "pos", "testo", "carattere", "punti", "grassetto", "colore",
                       "sfondo", "cornice", "spessore", "orizzontale", "verticale", "aCapo",
                       "espressioni", "interlinea", "immagine", "centrata"},
                      dove);

        const auto pos = numeri(o.value(QStringLiteral("pos")), 4, dove);
        oggetto.posizione = QRectF(pos[0], pos[1], pos[2], pos[3]);

        const QJsonValue testo = o.value(QStringLiteral("testo"));
        // An array of lines is joined with newlines; non-string items become empty lines.
        if (testo.isArray()) {
            QStringList righe;
            for (const QJsonValue& r : testo.toArray()) {
                righe << r.toString();
            }
            oggetto.testo = righe.join(u'\n');
        } else {
            oggetto.testo = testo.toString();
        }
        // A missing carattere, punti or spessore keeps the value OggettoReport starts with; the
        // booleans fall back to false.
        oggetto.carattere = o.value(QStringLiteral("carattere")).toString(oggetto.carattere);
        oggetto.punti = o.value(QStringLiteral("punti")).toDouble(oggetto.punti);
        oggetto.grassetto = o.value(QStringLiteral("grassetto")).toBool();
        if (o.contains(QStringLiteral("colore"))) {
            oggetto.colore = colore(o.value(QStringLiteral("colore")), dove);
        }
        if (o.contains(QStringLiteral("sfondo"))) {
            oggetto.sfondo = colore(o.value(QStringLiteral("sfondo")), dove);
        }
        if (o.contains(QStringLiteral("cornice"))) {
            oggetto.cornice = colore(o.value(QStringLiteral("cornice")), dove);
        }
        oggetto.spessore = o.value(QStringLiteral("spessore")).toDouble(oggetto.spessore);
        if (o.contains(QStringLiteral("orizzontale"))) {
            oggetto.orizzontale =
                allineamento(o.value(QStringLiteral("orizzontale")), QStringLiteral("sinistra"),
                             QStringLiteral("destra"), dove);
        }
        if (o.contains(QStringLiteral("verticale"))) {
            oggetto.verticale = allineamento(o.value(QStringLiteral("verticale")),
                                             QStringLiteral("alto"), QStringLiteral("basso"), dove);
        }
        oggetto.aCapo = o.value(QStringLiteral("aCapo")).toBool();
        oggetto.espressioni = o.value(QStringLiteral("espressioni")).toBool();
        if (o.contains(QStringLiteral("interlinea"))) {
            oggetto.interlinea = o.value(QStringLiteral("interlinea")).toDouble();
        }
        if (o.contains(QStringLiteral("immagine"))) {
            immagine(oggetto, o.value(QStringLiteral("immagine")).toString());
        }
        oggetto.centrata = o.value(QStringLiteral("centrata")).toBool();
        return oggetto;
    }

    // A picture file beside the layout: SVG artwork or a bitmap.
    void immagine(OggettoReport& oggetto, const QString& nome) const {
        // An .svg suffix, in any letter case, keeps the raw bytes; any other file must decode as a
        // bitmap or fails.
        QFile file(cartella_ + u'/' + nome);
        if (!file.open(QIODevice::ReadOnly)) {
            fallisci(QStringLiteral("immagine \"%1\" mancante").arg(nome));
        }
        const QByteArray dati = file.readAll();
        if (nome.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            oggetto.svg = dati;
        } else if (!oggetto.immagine.loadFromData(dati)) {
            fallisci(QStringLiteral("immagine \"%1\" illeggibile").arg(nome));
        }
    }

    QString cartella_;
    QJsonObject predefiniti_;
    QSet<QString> nomi_; // objects are found by name: each name once
};

// A non-object document covers both broken JSON and an array or scalar root. A text layout without
// report ends as: Layout di report non valido (testo): manca "report".
LayoutReport Leggi(const QByteArray& json, const QString& cartella, const QString& origine) {
    QJsonParseError errore{};
    const QJsonDocument documento = QJsonDocument::fromJson(json, &errore);
    try {
        if (!documento.isObject()) {
            throw ErroreReport(errore.errorString());
        }
        return Lettore(cartella).layout(documento.object());
    } catch (const ErroreReport& e) {
        throw ErroreReport(
            QStringLiteral("Layout di report non valido (%1): %2.").arg(origine, e.testo()));
    }
}

const QString cartellaLayout = QStringLiteral(":/layouts/reports");

} // namespace

// Swaps width and height in landscape: formato 210 × 297 gives 297 × 210.
QSizeF PaginaReport::carta() const {
    return orientamento == QPageLayout::Landscape ? formato.transposed() : formato;
}

// With a 210 × 297 sheet and margins 10, 15, 10, 20 the area starts at (10, 15) and is 190 × 262.
QRectF PaginaReport::area() const {
    return QRectF(QPointF(0, 0), carta()).marginsRemoved(margini);
}

LayoutReport LeggiLayoutReport(const QByteArray& json) {
    return Leggi(json, cartellaLayout, QStringLiteral("testo"));
}

// A file that cannot be opened fails before parsing; pictures are read from the file's folder.
LayoutReport CaricaLayoutReport(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ErroreReport(QStringLiteral("Layout di report mancante: %1.").arg(percorso));
    }
    return Leggi(file.readAll(), QFileInfo(percorso).path(), percorso);
}

// Reads and checks each .json layout in turn until the report name matches; an invalid file stops
// the search with its own error.
LayoutReport LayoutPerNome(const QString& nomeReport) {
    QDirIterator file(cartellaLayout, {QStringLiteral("*.json")}, QDir::Files);
    while (file.hasNext()) {
        LayoutReport layout = CaricaLayoutReport(file.next());
        if (layout.nome == nomeReport) {
            return layout;
        }
    }
    throw ErroreReport(QStringLiteral("Layout di report mancante: \"%1\".").arg(nomeReport));
}

// Scales at 96 units to the inch: 96 gives 25.4 and 192 gives 50.8.
double UnitaInMm(double unita) {
    return unita * 25.4 / 96.0;
}
