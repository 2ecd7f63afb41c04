// Settings files in the form Windows programs write them: "[Section]" lines
// and "key=value" lines, Windows-1252 text, CR LF or LF line ends. Section and
// key names are matched without regard to letter case and written exactly as
// given; every other section, key and line of the file is kept. A file that
// begins with the UTF-8 byte-order mark is UTF-8 text and is written back as
// such; one that begins with a UTF-16 mark cannot be read.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class FileIni {
public:
    // Reads a file of the program folder; a missing file reads as an empty
    // one. Returns nothing when the file exists but cannot be read, is not a
    // regular file, is longer than a settings file can be or is UTF-16 text.
    static std::optional<FileIni> carica(const QString& percorso);

    // Parses the content of a file (bytes in Windows-1252, or UTF-8 after its
    // byte-order mark).
    static FileIni daByte(const QByteArray& contenuto);

    // The value of a key, trimmed and without surrounding quotes; the
    // default when the section or the key is missing.
    QString leggi(const QString& sezione, const QString& chiave,
                  const QString& predefinito = {}) const;

    // Sets a key, creating the section and the key when they are missing.
    void scrivi(const QString& sezione, const QString& chiave, const QString& valore);

    // The content as bytes with CR LF line ends, in the encoding it was read in.
    QByteArray inByte() const;

    // Writes the file whole (ScriviFileIntero); false when it cannot be
    // written, and then the earlier file is as it was.
    bool salva(const QString& percorso) const;

private:
    QStringList righe_;
    bool utf8_ = false;
};

// Reads one key of a file: the default when the file, the section or the key
// is missing; nothing when the file exists but cannot be read.
std::optional<QString> LeggiIni(const QString& percorso, const QString& sezione,
                                const QString& chiave, const QString& predefinito = {});

// Writes one key of a file, keeping the rest of it; false on failure.
bool ScriviIni(const QString& percorso, const QString& sezione, const QString& chiave,
               const QString& valore);
