/*
 * Reads a PDF file back through the poppler command-line tools, each run by EseguiStrumento. The
 * constructor runs pdftotext once and parses its HTML into words, each with its page and its box
 * in millimetres. paroleIn, unisci and ingombro then select, join and enclose those words without
 * running any tool again. info, immagini and pagina run their tool afresh on every call. A tool
 * that fails yields empty results rather than an error.
 */
#include "tests/report/LetturaPdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// A PDF point is 1/72 inch and an inch is 25.4 mm, so 72 points give 25.4 mm.
constexpr double mmPerPunto = 25.4 / 72.0;

// &amp; is replaced last, so "&amp;lt;" becomes "&lt;" and not "<".
QString SenzaEntita(QString testo) {
    testo.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    testo.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    testo.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    testo.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    testo.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    testo.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return testo;
}

} // namespace

QByteArray EseguiStrumento(const QString& programma, const QStringList& argomenti) {
    QProcess processo;
    processo.start(programma, argomenti);
    // A tool that cannot start, runs past 60 s, crashes or exits non-zero gives empty output, so
    // callers just see no words, fields or images.
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() != 0) {
        return {};
    }
    return processo.readAllStandardOutput();
}

LetturaPdf::LetturaPdf(QString percorso) : percorso_(std::move(percorso)) {
    const QString html = QString::fromUtf8(EseguiStrumento(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), percorso_, QStringLiteral("-")}));
    // One pattern matches both page starts and words, so a single pass sees them in document
    // order; each word takes the count of pages seen so far, from 1.
    static const QRegularExpression elemento(QStringLiteral(
        R"re(<page |<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"));
    for (auto it = elemento.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++pagine_;
            continue;
        }
        // pdftotext gives corners in points from the page's top-left corner; both are scaled to mm
        // here.
        const QPointF alto(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF basso(m.captured(3).toDouble(), m.captured(4).toDouble());
        parole_.append(
            {pagine_, SenzaEntita(m.captured(5)), QRectF(alto * mmPerPunto, basso * mmPerPunto)});
    }
}

QList<ParolaPdf> LetturaPdf::paroleIn(int pagina, const QRectF& area) const {
    QList<ParolaPdf> dentro;
    for (const ParolaPdf& p : parole_) {
        if (p.pagina == pagina && area.contains(p.box.center())) {
            dentro.append(p);
        }
    }
    // Reading order: lines from the top (words of a line share their middle), then left to right.
    std::stable_sort(dentro.begin(), dentro.end(), [](const ParolaPdf& a, const ParolaPdf& b) {
        // Centres less than 0.5 mm apart in height count as one line; otherwise the higher line
        // comes first.
        if (std::abs(a.box.center().y() - b.box.center().y()) > 0.5) {
            return a.box.center().y() < b.box.center().y();
        }
        return a.box.left() < b.box.left();
    });
    return dentro;
}

QString LetturaPdf::unisci(const QList<ParolaPdf>& parole) {
    QStringList testi;
    for (const ParolaPdf& p : parole) {
        testi << p.testo;
    }
    return testi.join(u' ');
}

QRectF LetturaPdf::ingombro(const QList<ParolaPdf>& parole) {
    QRectF tutto;
    for (const ParolaPdf& p : parole) {
        // The first box starts the union; an empty list gives a null rectangle.
        tutto = tutto.isNull() ? p.box : tutto.united(p.box);
    }
    return tutto;
}

QString LetturaPdf::info(const QString& campo) const {
    const QString testo =
        QString::fromUtf8(EseguiStrumento(QStringLiteral("pdfinfo"), {percorso_}));
    // The field name goes into the pattern as given and must start a line followed by a colon. The
    // value is trimmed, and a missing field or a failed run gives an empty string.
    const auto m = QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(campo),
                                      QRegularExpression::MultilineOption)
                       .match(testo);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QList<QSize> LetturaPdf::immagini() const {
    const QString elenco = QString::fromUtf8(
        EseguiStrumento(QStringLiteral("pdfimages"), {QStringLiteral("-list"), percorso_}));
    QList<QSize> misure;
    // Only rows of pdfimages -list whose type column is "image" match, taking their width and
    // height; header lines and other types are skipped.
    static const QRegularExpression riga(QStringLiteral(R"(^\s*\d+\s+\d+\s+image\s+(\d+)\s+(\d+))"),
                                         QRegularExpression::MultilineOption);
    for (auto it = riga.globalMatch(elenco); it.hasNext();) {
        const auto m = it.next();
        misure.append(QSize(m.captured(1).toInt(), m.captured(2).toInt()));
    }
    return misure;
}

QImage LetturaPdf::pagina(int numero, int dpi) const {
    // The temporary folder and the PNG in it are deleted when this function returns, after the
    // image has been loaded. If pdftoppm fails, the image is null.
    QTemporaryDir cartella;
    const QString base = cartella.filePath(QStringLiteral("pagina"));
    EseguiStrumento(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                     QString::number(numero), QStringLiteral("-l"), QString::number(numero),
                     QStringLiteral("-png"), QStringLiteral("-singlefile"), percorso_, base});
    return QImage(base + QStringLiteral(".png"));
}
