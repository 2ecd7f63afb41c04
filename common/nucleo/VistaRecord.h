// A record read in place, inside the block the archive was read into: each
// field can be looked at as the bytes it stores or decoded on its own, so a
// reader decodes only the fields it needs.
#pragma once

#include "common/nucleo/Record.h"

#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <span>

template <typename Record> class VistaRecord {
public:
    using Campo = typename Record::Campo;

    // The view must hold at least Record::dimensione bytes and outlive this.
    explicit VistaRecord(QByteArrayView byte) : byte_(byte) {}

    // The text a field stores, as Windows-1252 bytes, untrimmed; a length
    // byte above the field's width reads as the width.
    QByteArrayView byteCampo(Campo c) const {
        const DefinizioneCampo& campo = Record::campi[c];
        const char* inizio = byte_.data() + campo.offset;
        const int lunghezza =
            std::min(static_cast<int>(static_cast<unsigned char>(inizio[0])), campo.larghezza);
        return QByteArrayView(inizio + 1, lunghezza);
    }

    // One field decoded and trimmed as Decodifica gives it, into a text
    // whose buffer is reused.
    void leggi(Campo c, QString& valore) const {
        CodecRecord::DecodificaCampi(std::span(Record::campi).subspan(c, 1), byte_.data(),
                                     std::span(&valore, 1));
    }
    QString campo(Campo c) const {
        QString valore;
        leggi(c, valore);
        return valore;
    }

    // The chosen fields decoded into a record; its other fields stay as they are.
    void leggi(std::span<const Campo> scelti, Record& record) const {
        for (const Campo c : scelti) {
            leggi(c, record.valori[c]);
        }
    }

    // Every field, into a record whose texts keep their buffers.
    void leggi(Record& record) const {
        CodecRecord::DecodificaCampi(Record::campi, byte_.data(), record.valori);
    }
    // Every field.
    Record record() const { return Decodifica<Record>(byte_); }

private:
    QByteArrayView byte_;
};
