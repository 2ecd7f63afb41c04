// The files attached to the customer cards: copied into one flat folder,
// "Documenti_Allegati" in the program folder, shared by every card; a card
// keeps only their bare file names. Nothing here ever deletes a file of the
// folder.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>

inline const QString DomandaSovrascriviAllegato = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso "
    "nome.\r\n\r\nSi vuole sovrascrivere il file esistente?");

// The three attached files of a card: their bare names and descriptions.
struct AllegatiCliente {
    std::array<QString, 3> file;
    std::array<QString, 3> descrizione;

    bool operator==(const AllegatiCliente&) const = default;
};

// The folder, with its trailing separator.
QString CartellaAllegati();

// True when the name, trimmed, is a bare file name: not empty, neither "."
// nor "..", and without a folder separator ('/' or '\').
bool NomeAllegatoValido(const QString& nome);

// The file to open for a name a card stores: the folder followed by the
// name trimmed. Nothing for a name that is not a bare file name, so that no
// stored name reaches outside the folder. Whether the file exists is not
// tested.
std::optional<QString> PercorsoAllegato(const QString& nome);

struct EsitoAllegato {
    // The name the slot takes: the chosen file's bare name, trimmed. Nothing
    // when the slot keeps its earlier name.
    std::optional<QString> nome;
    // A failure, naming the file, for an error box; empty when none.
    QString errore;
};

// Attaches the file chosen in the file dialog (its full path; the empty
// text of a cancelled dialog does nothing):
// 1. its bare name, trimmed, is the name in the folder; a name that is not a
//    bare file name, or that the card could not store as it is (longer than
//    its field, or with a character outside Windows-1252), is refused;
// 2. the chosen file is opened (FileScelto): anything but a regular file, or
//    a link to one, is refused, naming what it is, and only the bytes it had
//    when opened are copied;
// 3. the folder is created when missing, with its missing parents;
// 4. when the folder already holds that name, sovrascrivi asks whether to
//    replace it; on No the slot takes the name and nothing is copied;
// 5. the file is copied through the whole-file writer (ScriviFileIntero),
//    so that a copy that fails leaves the folder as it was.
// A failure in 1, 2, 3 or 5 gives the error and leaves the slot's name alone;
// nothing is written before 3.
EsitoAllegato AllegaFile(const QString& scelto, const std::function<bool()>& sovrascrivi);
