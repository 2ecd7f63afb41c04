/*
 * Adds a subject to a PDF by appending an incremental update. It reads the last startxref and the
 * trailer before it, takes the /Info object reference from the trailer, copies the body of that
 * object's dictionary, and appends a new object with the same number and generation plus /Subject,
 * a one-entry cross-reference section and a new trailer whose /Prev points to the previous
 * section. Any lookup that fails returns nullopt and leaves the input untouched.
 */
#include "common/interfaccia/MetadatiPdf.h"

#include <QRegularExpression>

namespace {

// A PDF text string: UTF-16BE with its byte order mark, in hexadecimal.
QByteArray TestoPdf(const QString& testo) {
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : testo) {
        // High byte then low byte of each UTF-16 code unit, e.g. "é" (U+00E9) gives <FEFF00E9>.
        utf16.append(static_cast<char>(c.unicode() >> 8));
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

// The bytes of the last dictionary between inizio and fine: what lies
// between its "<<" and its ">>".
std::optional<QByteArray> CorpoDizionario(const QByteArray& pdf, qsizetype inizio, qsizetype fine) {
    const qsizetype apre = pdf.indexOf("<<", inizio);
    const qsizetype chiude = pdf.lastIndexOf(">>", fine);
    // The body spans from the first "<<" to the last ">>", so nested dictionaries stay inside it;
    // "<<>>" gives an empty body.
    if (apre < 0 || chiude < apre + 2 || chiude > fine) {
        return std::nullopt;
    }
    return pdf.mid(apre + 2, chiude - apre - 2);
}

} // namespace

std::optional<QByteArray> ConSoggettoPdf(const QByteArray& pdf, const QString& soggetto) {
    const qsizetype inizioXref = pdf.lastIndexOf("startxref");
    const qsizetype inizioTrailer = inizioXref < 0 ? -1 : pdf.lastIndexOf("trailer", inizioXref);
    if (inizioTrailer < 0) {
        return std::nullopt;
    }
    const QString coda = QString::fromLatin1(pdf.mid(inizioXref));
    const auto xrefPrecedente =
        QRegularExpression(QStringLiteral("^startxref\\s+(\\d+)")).match(coda);
    auto trailer = CorpoDizionario(pdf, inizioTrailer, inizioXref);
    if (!xrefPrecedente.hasMatch() || !trailer) {
        return std::nullopt;
    }
    QString testoTrailer = QString::fromLatin1(*trailer);
    const auto info =
        QRegularExpression(QStringLiteral("/Info\\s+(\\d+)\\s+(\\d+)\\s+R")).match(testoTrailer);
    if (!info.hasMatch()) {
        return std::nullopt;
    }
    const QString numero = info.captured(1);
    const QString generazione = info.captured(2);

    // The information dictionary as the file holds it.
    const auto inizioInfo =
        QRegularExpression(
            QStringLiteral("(?:^|[\\r\\n])%1\\s+%2\\s+obj\\b").arg(numero, generazione))
            .match(QString::fromLatin1(pdf));
    if (!inizioInfo.hasMatch()) {
        return std::nullopt;
    }
    const qsizetype fineInfo = pdf.indexOf("endobj", inizioInfo.capturedEnd());
    const auto dizionario = CorpoDizionario(pdf, inizioInfo.capturedEnd(), fineInfo);
    if (fineInfo < 0 || !dizionario) {
        return std::nullopt;
    }

    QByteArray aggiornato = pdf;
    // The new object must start on a line of its own.
    if (!aggiornato.endsWith('\n')) {
        aggiornato.append('\n');
    }
    // The byte offset of the new object, written into its cross-reference entry.
    const qsizetype posizioneInfo = aggiornato.size();
    aggiornato += QStringLiteral("%1 %2 obj\n<<").arg(numero, generazione).toLatin1() +
                  *dizionario + "/Subject " + TestoPdf(soggetto) + "\n>>\nendobj\n";
    const qsizetype posizioneXref = aggiornato.size();
    // The old /Prev goes so that the new trailer holds only the one pointing to the previous
    // section.
    testoTrailer.remove(QRegularExpression(QStringLiteral("/Prev\\s+\\d+")));
    // One subsection for the object alone: a 10-digit offset, a 5-digit generation and "n \n" make
    // each entry, e.g. offset 1234, generation 0 give "0000001234 00000 n ".
    aggiornato += QStringLiteral("xref\n%1 1\n%2 %3 n \ntrailer\n<<%4/Prev %5\n>>\n"
                                 "startxref\n%6\n%%EOF\n")
                      .arg(numero)
                      .arg(posizioneInfo, 10, 10, QLatin1Char('0'))
                      .arg(generazione.toInt(), 5, 10, QLatin1Char('0'))
                      .arg(testoTrailer, xrefPrecedente.captured(1))
                      .arg(posizioneXref)
                      .toLatin1();
    return aggiornato;
}
