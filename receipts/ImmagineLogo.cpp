/*
 * Reads, draws and writes the company logo. Pictures come in through a QImageReader that picks the
 * format from the content, with the default logo as the fallback for anything unreadable. Pictures
 * go out as BMP bytes built in memory and written in one piece. The default logo is rendered once
 * from an SVG resource and kept in a function-local static.
 */
#include "receipts/ImmagineLogo.h"

#include "common/nucleo/AccessoFile.h"
#include "common/nucleo/CartellaProgramma.h"
#include "common/nucleo/FileScelto.h"
#include "common/nucleo/RegistroFile.h"
#include "common/nucleo/ScritturaFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QImage DisegnaLogoPredefinito() {
    // RGB32 filled with white gives an opaque background, and the SVG is then scaled to fill the
    // whole 297 × 184 rectangle.
    QImage immagine(297, 184, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QSvgRenderer disegno(QStringLiteral(":/ricevute/imgTemp.svg"));
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    disegno.render(&pittore, immagine.rect());
    return immagine;
}

// The picture as plain 24-bit colour: what every program reading bitmaps takes.
QImage Opaca(const QImage& immagine) {
    // Without alpha a plain conversion is enough; with alpha the picture is drawn over white, so a
    // fully transparent pixel comes out white.
    if (!immagine.hasAlphaChannel()) {
        return immagine.convertToFormat(QImage::Format_RGB32);
    }
    QImage piena(immagine.size(), QImage::Format_RGB32);
    piena.fill(Qt::white);
    QPainter pittore(&piena);
    pittore.drawImage(0, 0, immagine);
    return piena;
}

// The picture the reader gives, or the default logo; a picture that cannot
// be read is logged.
QImage LeggiImmagine(QImageReader& lettore, const QString& percorso) {
    // The extension is not relied on, so a JPEG saved under a .bmp name still reads.
    lettore.setDecideFormatFromContent(true);
    const QImage immagine = lettore.read();
    if (immagine.isNull()) {
        RegistroFile::Guasto("lettura dell'immagine", percorso, lettore.errorString());
        return LogoPredefinito();
    }
    return immagine;
}

} // namespace

QImage LogoPredefinito() {
    // Rendered on the first call only; later calls return the cached picture by value.
    static const QImage predefinito = DisegnaLogoPredefinito();
    return predefinito;
}

QImage LogoBianco() {
    QImage bianco(2, 2, QImage::Format_RGB32);
    bianco.fill(Qt::white);
    return bianco;
}

ImmagineScelta CaricaImmagine(const QString& percorso) {
    FileScelto file(percorso);
    // Only a file that is not regular is refused, with a null picture and the error text; any
    // other failure to open falls back to the default logo with no message.
    if (file.esito() == FileScelto::Esito::NonOrdinario) {
        return {QImage(), QStringLiteral("Attenzione: il file \"%1\" non può essere usato come "
                                         "logo: non è un file ordinario, ma %2.")
                              .arg(percorso, file.natura())};
    }
    if (file.esito() != FileScelto::Esito::Aperto) {
        return {LogoPredefinito(), {}};
    }
    QImageReader lettore(&file);
    return {LeggiImmagine(lettore, percorso), {}};
}

QString PercorsoLogo() {
    return CartellaProgramma::File(QStringLiteral("Logo.bmp"));
}

QImage CaricaLogo() {
    AccessoFile::Descrittore descrittore =
        AccessoFile::Apri(PercorsoLogo(), AccessoFile::Modo::Lettura, false);
    QFile file;
    // DontCloseHandle leaves the handle open when the QFile goes, since the handle came from
    // descrittore; a failure to open or to wrap the handle gives the default logo.
    if (!descrittore.valido() ||
        !file.open(descrittore.fd(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        return LogoPredefinito();
    }
    QImageReader lettore(&file);
    return LeggiImmagine(lettore, PercorsoLogo());
}

bool SalvaBitmap(const QImage& immagine, const QString& percorso) {
    QBuffer bitmap;
    // Encoding into memory first means the file is untouched until the whole BMP exists; a null
    // picture is refused before encoding and is logged as "nessuna immagine".
    bitmap.open(QIODevice::WriteOnly);
    QImageWriter scrittore(&bitmap, "BMP");
    if (immagine.isNull() || !scrittore.write(Opaca(immagine))) {
        RegistroFile::Guasto("scrittura dell'immagine", percorso,
                             immagine.isNull() ? QStringLiteral("nessuna immagine")
                                               : scrittore.errorString());
        return false;
    }
    return ScriviFileIntero(percorso, bitmap.data());
}
