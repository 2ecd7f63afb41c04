/*
 * Keeps an INI file as its list of text lines, so writing one key leaves every other line, comment
 * and order as it was. `carica` reads the file up to a size limit and refuses the two marks that
 * the log calls UTF-16. `daByte` decodes as UTF-8 after its mark, otherwise as Windows-1252, and
 * splits at any line ending. `leggi` and `scrivi` match section and key names without regard to
 * case, and `inByte` writes back in the encoding that was read, with CR LF after each line.
 * `LeggiIni` and `ScriviIni` chain loading, reading or changing, and saving.
 */
#include "common/nucleo/Ini.h"

#include "common/nucleo/AccessoFile.h"
#include "common/nucleo/CodicePagina.h"
#include "common/nucleo/RegistroFile.h"
#include "common/nucleo/ScritturaFile.h"

namespace {

const QByteArray marcaUtf8("\xEF\xBB\xBF");

// Far more than any settings file of the program holds.
constexpr qint64 dimensioneMassima = 1 << 20;

// The section name of a "[name]" line, or nothing.
std::optional<QString> NomeSezione(const QString& riga) {
    const QString t = riga.trimmed();
    if (!t.startsWith(u'[')) {
        return std::nullopt;
    }
    const qsizetype chiusa = t.indexOf(u']');
    // A bracket left unclosed still names a section: "[Tariffa" gives "Tariffa".
    return (chiusa < 0 ? t.mid(1) : t.mid(1, chiusa - 1)).trimmed();
}

// The key name of a "key=value" line, or nothing.
std::optional<QString> NomeChiave(const QString& riga) {
    const qsizetype uguale = riga.indexOf(u'=');
    if (uguale < 0) {
        return std::nullopt;
    }
    const QString nome = riga.left(uguale).trimmed();
    // A ';' comment line that contains '=' is not taken as a key.
    if (nome.startsWith(u';')) {
        return std::nullopt;
    }
    return nome;
}

bool StessoNome(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<FileIni> FileIni::carica(const QString& percorso) {
    const AccessoFile::Contenuto contenuto = AccessoFile::Leggi(percorso, dimensioneMassima);
    switch (contenuto.esito) {
    case AccessoFile::Contenuto::Mancante:
        // A missing file is an empty INI, so reading it yields the defaults and writing it creates
        // the file.
        return FileIni{};
    case AccessoFile::Contenuto::Errore:
        return std::nullopt;
    case AccessoFile::Contenuto::Letto:
        break;
    }
    if (contenuto.byte.startsWith("\xFF\xFE") || contenuto.byte.startsWith("\xFE\xFF")) {
        RegistroFile::Guasto("lettura", percorso, QStringLiteral("è testo UTF-16"));
        return std::nullopt;
    }
    return daByte(contenuto.byte);
}

FileIni FileIni::daByte(const QByteArray& contenuto) {
    FileIni ini;
    ini.utf8_ = contenuto.startsWith(marcaUtf8);
    QString testo = ini.utf8_
                        ? QString::fromUtf8(QByteArrayView(contenuto).sliced(marcaUtf8.size()))
                        : CodicePagina::DaWindows1252(contenuto);
    // CR LF is replaced before a lone CR, so that each CR LF becomes one line break, not two.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    testo.replace(u'\r', u'\n');
    ini.righe_ = testo.split(u'\n');
    // A final line ending leaves an empty last item: "a\r\n" splits into ["a", ""]. Dropping it
    // keeps each save from adding a blank line.
    if (!ini.righe_.isEmpty() && ini.righe_.last().isEmpty()) {
        ini.righe_.removeLast();
    }
    return ini;
}

QString FileIni::leggi(const QString& sezione, const QString& chiave,
                       const QString& predefinito) const {
    bool dentro = false;
    for (const QString& riga : righe_) {
        if (const auto nome = NomeSezione(riga)) {
            if (dentro) {
                break; // only the first section of that name counts
            }
            dentro = StessoNome(*nome, sezione);
            continue;
        }
        if (!dentro) {
            continue;
        }
        if (const auto nome = NomeChiave(riga); nome && StessoNome(*nome, chiave)) {
            QString valore = riga.mid(riga.indexOf(u'=') + 1).trimmed();
            // Quotes are stripped only when the same one opens and closes the value: "\"x\"" gives
            // x, while "\"x'" and a single quote are kept as they are.
            if (valore.size() >= 2 && (valore.front() == u'"' || valore.front() == u'\'') &&
                valore.back() == valore.front()) {
                valore = valore.mid(1, valore.size() - 2);
            }
            return valore;
        }
    }
    return predefinito;
}

void FileIni::scrivi(const QString& sezione, const QString& chiave, const QString& valore) {
    const QString nuova = chiave + u'=' + valore;
    qsizetype inizio = -1;
    for (qsizetype i = 0; i < righe_.size(); ++i) {
        // Only the first section of that name is searched, as `leggi` does.
        if (const auto nome = NomeSezione(righe_[i]); nome && StessoNome(*nome, sezione)) {
            inizio = i;
            break;
        }
    }
    if (inizio < 0) {
        righe_.append(u'[' + sezione + u']');
        righe_.append(nuova);
        return;
    }
    // A new key goes after the section's last non-blank line. For "[A]", "k=1", "", "[B]" it is
    // inserted at index 2, so the blank line that separates the sections stays after it.
    qsizetype ultimaNonVuota = inizio;
    for (qsizetype i = inizio + 1; i < righe_.size(); ++i) {
        if (NomeSezione(righe_[i])) {
            break;
        }
        if (const auto nome = NomeChiave(righe_[i]); nome && StessoNome(*nome, chiave)) {
            // Only the first line with that key is replaced; any later one with the same name
            // stays.
            righe_[i] = nuova;
            return;
        }
        if (!righe_[i].trimmed().isEmpty()) {
            ultimaNonVuota = i;
        }
    }
    righe_.insert(ultimaNonVuota + 1, nuova);
}

QByteArray FileIni::inByte() const {
    QByteArray contenuto = utf8_ ? marcaUtf8 : QByteArray();
    for (const QString& riga : righe_) {
        // For a file without the UTF-8 mark, a character that Windows-1252 cannot hold is saved as
        // '?'.
        contenuto += utf8_ ? riga.toUtf8() : CodicePagina::AWindows1252(riga);
        contenuto += "\r\n";
    }
    return contenuto;
}

bool FileIni::salva(const QString& percorso) const {
    return ScriviFileIntero(percorso, inByte());
}

std::optional<QString> LeggiIni(const QString& percorso, const QString& sezione,
                                const QString& chiave, const QString& predefinito) {
    const std::optional<FileIni> ini = FileIni::carica(percorso);
    if (!ini) {
        return std::nullopt;
    }
    return ini->leggi(sezione, chiave, predefinito);
}

bool ScriviIni(const QString& percorso, const QString& sezione, const QString& chiave,
               const QString& valore) {
    std::optional<FileIni> ini = FileIni::carica(percorso);
    if (!ini) {
        return false;
    }
    ini->scrivi(sezione, chiave, valore);
    // The changed lines are written as a whole file through `ScriviFileIntero`, only once the load
    // has succeeded.
    return ini->salva(percorso);
}
