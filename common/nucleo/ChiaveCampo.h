// A key sought in the stored fields of an archive without decoding them: the
// key is turned into Windows-1252 once and compared byte by byte, with the
// letters A to Z taken as their small letters.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

class ChiaveCampo {
public:
    // The key as typed, blanks included.
    explicit ChiaveCampo(QStringView chiave);

    // True when the key occurs in the stored text, both lower-cased (A to Z
    // only, so an accented letter matches only itself): the answer of
    // ContieneChiave on the decoded text with the key lower-cased. An empty
    // key, or one holding a character that Windows-1252 cannot store,
    // occurs nowhere.
    bool in(QByteArrayView testo) const;

private:
    QByteArray chiave_; // lower-cased; empty when it can occur nowhere
};
