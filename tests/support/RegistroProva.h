// The lines of one of the program's logs, the file log (RegistroFile) unless
// another category is named, collected while an object of this class lives
// instead of going to standard error.
#pragma once

#include <QStringList>
#include <QtGlobal>

class RegistroProva {
public:
    explicit RegistroProva(const char* categoria = "quadrivello.file");
    ~RegistroProva();
    RegistroProva(const RegistroProva&) = delete;
    RegistroProva& operator=(const RegistroProva&) = delete;

    // The lines logged so far, without the category's name.
    QStringList righe() const;

private:
    QtMessageHandler precedente_;
};
