// The content of a result list: its lines and, beside each line, the number
// of the archive record it was built from, so that choosing a line reaches
// exactly that record even when several records give the same line.
//
// Every line is Windows-1252 text, one byte a character: lines enter only as
// bytes of the code page (the line builders copy the fields' bytes as stored
// and fixed texts of the code page), and every byte is a character of it. So
// all the lines live one after the other in one block of bytes, beside one
// entry of 16 bytes per line (its place, its length and its record number),
// and a line becomes display text only when it is asked for: a receipt
// line takes some 165 bytes in all, where a string of its own took 400.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <span>

class VociElenco {
public:
    // The longest line, in bytes; no line of the lists comes near it.
    static constexpr qsizetype lunghezzaMassima = 0xFFFF;

    // A list is moved, never copied. The memory of a list that ends, or that
    // another list is assigned to, stays with its thread (ScortaFilo), and
    // the next list the thread fills writes its lines into it: a result list
    // replaced by a new reading, or read again in a new window, takes the
    // pages of the one before instead of fresh ones. The memory of a list of
    // up to some 200,000 receipt lines is kept so; a longer one's is freed.
    VociElenco() = default;
    VociElenco(VociElenco&& altra) noexcept = default;
    VociElenco& operator=(VociElenco&& altra) noexcept;
    ~VociElenco();

    // Appends a line of Windows-1252 bytes, not one of this list, with its
    // record number (from 1; 0 for a line of no record). A line longer than
    // lunghezzaMassima shows cut to it.
    void aggiungi(QByteArrayView riga, qint64 numero);
    // Appends a line of n bytes and gives where to write them: the line
    // builders write straight into the block.
    char* accoda(qsizetype n, qint64 numero);

    qsizetype size() const { return voci_.size(); }
    bool isEmpty() const { return voci_.isEmpty(); }

    // Line i as stored, Windows-1252 bytes.
    QByteArrayView byte(qsizetype i) const {
        const Voce& v = voci_[i];
        return QByteArrayView(testo_.constData() + v.inizio, static_cast<qsizetype>(v.lunghezza));
    }
    // Line i as text, as the list shows it.
    QString riga(qsizetype i) const;
    // The same into a text whose buffer is reused.
    void riga(qsizetype i, QString& testo) const;
    // The record number of line i; 0 when there is no line i.
    qint64 numero(qsizetype i) const { return i >= 0 && i < size() ? voci_[i].numero : 0; }

    // Puts the lines into the order of the sorted lists: the whole lines
    // compared as ConfrontaRighe does, equal lines in the order they had.
    // With keys (one per line), the lines are ordered by their keys first,
    // a smaller one first, and lines of one key by what follows their
    // first `da` characters.
    void ordina(std::span<const qint64> chiavi = {}, qsizetype da = 0);

private:
    struct Voce {
        quint64 inizio : 48; // in the block
        quint64 lunghezza : 16;
        qint64 numero;
    };
    struct Memoria;

    // Takes the memory the thread kept, and gives this list's back.
    void prendiMemoria();
    void rendiMemoria();

    QByteArray testo_;
    QList<Voce> voci_;
};

// The order of the sorted lists over lines of Windows-1252 bytes: the order
// ConfrontaSenzaMaiuscole gives their texts (the letters a to z count as
// their capitals, every other character by its code, a line before its
// longer continuations). Negative, zero or positive, as a comes before, with
// or after b.
int ConfrontaRighe(QByteArrayView a, QByteArrayView b);

// What a search over an archive lists: the lines of the records found with
// their numbers, how many of its criteria were in use, and whether the
// archive could be read.
struct EsitoRicerca {
    VociElenco voci;
    int criteriInUso = 0; // also when the archive could not be read
    bool accesso = true;  // false: the archive could not be opened or read
};
