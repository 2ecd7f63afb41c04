#include "common/nucleo/FoglioElettronico.h"

#include "common/nucleo/CodicePagina.h"
#include "common/nucleo/ScritturaFile.h"
#include "common/nucleo/Testo.h"

#include <QByteArray>
#include <QIODevice>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Everything before the sheet's name, and from the name to the table.
constexpr char testa[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""
    " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
    " xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";
constexpr char dopoNome[] = "</x:Name>"
                            "<x:WorksheetOptions>"
                            "<x:Selected/>"
                            "<x:Panes>"
                            "<x:Pane>"
                            "<x:Number>1</x:Number>"
                            "<x:ActiveRow>3</x:ActiveRow>"
                            "</x:Pane>"
                            "</x:Panes>"
                            "<x:ProtectContents>False</x:ProtectContents>"
                            "<x:ProtectObjects>False</x:ProtectObjects>"
                            "<x:ProtectScenarios>False</x:ProtectScenarios>"
                            "</x:WorksheetOptions>"
                            "</x:ExcelWorksheet>"
                            "</x:ExcelWorksheets>"
                            "</x:ExcelWorkbook>"
                            "</xml><![endif]-->"
                            "</head>"
                            "<body>"
                            "<table x:str>";
constexpr char inizioTitolo[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr char inizioCella[] = "<td style=\"text-align: left;\"";
// Every cell is text twice over: Excel takes x:str on the table, and
// LibreOffice, whose HTML import ignores x:str, takes the number format of a
// cell's sdnum: the language the format is written in (1040, Italian), the
// cell's language (0, the system's) and the format, "@" for text. So a tariff
// of four decimals, a VAT number with its leading zero or a value that begins
// with "=" keeps its written form and is never read as a number, a date or a
// formula. The mark is the last attribute of every cell's start tag.
constexpr char marcaTesto[] = " sdnum=\"1040;0;@\">";
constexpr char fineCella[] = "</td>";
constexpr char coda[] = "</table></body></html>";

// The characters below the blank that are left inside a cell once it is
// trimmed. Written as they are, they would break the document's one line,
// and LibreOffice would show each run of them, blanks around it included, as
// one blank. So each is written as markup, and what LibreOffice's HTML import
// (default or Italian) shows for it is:
// - LF, CR LF and a CR alone: one line break, written as a <br> marked to
//   stay in its cell. LibreOffice breaks the line inside the cell at any <br>;
//   Excel only at this one, the form it writes itself (a bare <br> starts a
//   new row there). The cell holds its line break as LF: an LF or a CR LF
//   arrives as the line break it is, a CR alone as an LF.
// - TAB: the reference "&#9;". LibreOffice's HTML import holds no tab: it
//   reads every tab as a blank (and a tab of a preformatted block as blanks up
//   to the next tab stop). So each tab arrives as one blank of its own, not
//   merged with its neighbours as a tab written bare would be; a tab beside a
//   line break is lost, as a blank that begins an HTML line is.
// - the other bytes 0x00 to 0x1F: the reference with their decimal code
//   ("&#1;", "&#27;"). A reader that can hold the character keeps it;
//   LibreOffice shows a '?' in its place, as for a character that the code
//   page cannot hold, where a byte written bare would vanish without a trace.
constexpr char accapo[] = "<br style=\"mso-data-placement:same-cell\">";

constexpr qsizetype dimensioneBlocco = 64 * 1024;
// The most bytes a character can become: a line break.
constexpr qsizetype byteMassimiCarattere = sizeof(accapo) - 1;

// The first 256 characters: their Windows-1252 byte, or, when negative, the
// number of the escape written for them, -1 for the first.
struct Conversione {
    std::array<std::int16_t, 256> byte;
    std::vector<std::string> escape;

    static const Conversione& tabella() {
        static const Conversione conversione;
        return conversione;
    }

private:
    Conversione() {
        for (char16_t c = 0; c < byte.size(); ++c) {
            byte[c] = static_cast<unsigned char>(CodicePagina::CarattereA1252(QChar(c)));
        }
        escapa(u'&', "&amp;");
        escapa(u'<', "&lt;");
        escapa(u'>', "&gt;");
        escapa(u'"', "&quot;");
        for (char16_t c = 0; c < u' '; ++c) {
            escapa(c, c == u'\n' || c == u'\r' ? accapo : "&#" + std::to_string(c) + ';');
        }
    }

    void escapa(char16_t carattere, std::string testo) {
        escape.push_back(std::move(testo));
        byte[carattere] = static_cast<std::int16_t>(-static_cast<int>(escape.size()));
    }
};

// Gathers the bytes in a block and hands the block to the device when it is
// full.
class Uscita {
public:
    explicit Uscita(QIODevice& dispositivo)
        : dispositivo_(dispositivo), byte_(dimensioneBlocco, Qt::Uninitialized) {}

    template <std::size_t N> void operator<<(const char (&testo)[N]) { scrivi(testo, N - 1); }

    void scrivi(const char* dati, qsizetype n) {
        spazio(n);
        std::memcpy(byte_.data() + usati_, dati, n);
        usati_ += n;
    }

    // A text trimmed, escaped, its control characters written as markup, and
    // in Windows-1252; a character that the code page cannot hold (a pair of
    // surrogates counts as one) becomes '?'.
    void testo(QStringView testo) {
        testo = TagliaVista(testo);
        spazio(testo.size() * byteMassimiCarattere);
        const Conversione& conversione = Conversione::tabella();
        char* p = byte_.data() + usati_;
        const char16_t* c = testo.utf16();
        const char16_t* const fine = c + testo.size();
        for (; c < fine; ++c) {
            if (*c < 256) {
                const std::int16_t byte = conversione.byte[*c];
                if (byte >= 0) {
                    *p++ = static_cast<char>(byte);
                } else {
                    // A CR LF is one line break, written for its LF.
                    if (*c == u'\r' && c + 1 < fine && c[1] == u'\n') {
                        ++c;
                    }
                    const std::string& escape = conversione.escape[-byte - 1];
                    std::memcpy(p, escape.data(), escape.size());
                    p += escape.size();
                }
            } else if (QChar::isHighSurrogate(*c) && c + 1 < fine && QChar::isLowSurrogate(c[1])) {
                ++c;
                *p++ = '?';
            } else {
                *p++ = CodicePagina::CarattereA1252(QChar(*c));
            }
        }
        usati_ = p - byte_.data();
    }

    // Hands the bytes gathered to the device; false once a write failed.
    bool scarica() {
        if (usati_ > 0 && riuscito_) {
            riuscito_ = dispositivo_.write(byte_.constData(), usati_) == usati_;
        }
        usati_ = 0;
        return riuscito_;
    }

    bool riuscito() const { return riuscito_; }

private:
    // Room for n more bytes: the block is handed over first when it has not
    // enough, and grows for a piece larger than a block.
    void spazio(qsizetype n) {
        if (usati_ + n > byte_.size()) {
            scarica();
            if (n > byte_.size()) {
                byte_.resize(n);
            }
        }
    }

    QIODevice& dispositivo_;
    QByteArray byte_;
    qsizetype usati_ = 0;
    bool riuscito_ = true;
};

} // namespace

bool ScriviFoglio(QIODevice& uscita, QStringView nomeFoglio, std::span<const ColonnaFoglio> colonne,
                  qsizetype righe, const CellaFoglio& cella) {
    Uscita u(uscita);
    u << testa;
    u.testo(nomeFoglio);
    u << dopoNome;
    u << "<tr>";
    for (const ColonnaFoglio& colonna : colonne) {
        u << inizioTitolo;
        const QByteArray larghezza = QByteArray::number(colonna.larghezza);
        u.scrivi(larghezza.constData(), larghezza.size());
        u << marcaTesto;
        u.testo(colonna.titolo);
        u << fineCella;
    }
    u << "</tr>";
    const auto quante = static_cast<qsizetype>(colonne.size());
    for (qsizetype riga = 0; riga < righe; ++riga) {
        u << "<tr>";
        for (qsizetype colonna = 0; colonna < quante; ++colonna) {
            u << inizioCella;
            u << marcaTesto;
            u.testo(cella(riga, colonna));
            u << fineCella;
        }
        u << "</tr>";
        if (!u.riuscito()) {
            return false;
        }
    }
    u << coda;
    return u.scarica();
}

bool ScriviFoglioSuFile(const QString& percorso, QStringView nomeFoglio,
                        std::span<const ColonnaFoglio> colonne, qsizetype righe,
                        const CellaFoglio& cella) {
    return ScriviFileIntero(percorso, [&](QIODevice& file) {
        return ScriviFoglio(file, nomeFoglio, colonne, righe, cella);
    });
}
