// The company logo printed on tickets and receipts: the picture file
// "Logo.bmp" of the program folder, the default picture shown when it is
// missing or unreadable, and the blank picture that clears it.
#pragma once

#include <QImage>
#include <QString>

// The default logo: a large blue euro sign on white, 297 × 184 pixels.
QImage LogoPredefinito();

// The blank logo: 2 × 2 white pixels.
QImage LogoBianco();

// A picture file chosen by the operator.
struct ImmagineScelta {
    // The picture; the default logo when the file cannot be read as a
    // picture; none when the file was refused.
    QImage immagine;
    // Why the file was refused, for an error box: it is not a regular file
    // (FileScelto). Empty when it was read.
    QString errore;
};

// Reads a picture file (JPEG or bitmap, told by its content) that the
// operator chose, anywhere on the system.
ImmagineScelta CaricaImmagine(const QString& percorso);

// The full path of "Logo.bmp" in the program folder.
QString PercorsoLogo();

// "Logo.bmp" of the program folder, or the default logo when it is missing,
// unreadable or not a regular file.
QImage CaricaLogo();

// Writes a picture as a Windows bitmap (24 bits, transparency laid on white)
// into a file of the program folder, whole (ScriviFileIntero): on failure the
// old file stays as it was and the result is false.
bool SalvaBitmap(const QImage& immagine, const QString& percorso);
