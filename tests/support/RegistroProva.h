// The lines of the file log (RegistroFile), collected while an object of this
// class lives instead of going to standard error.
#pragma once

#include <QStringList>
#include <QtGlobal>

class RegistroProva {
public:
    RegistroProva();
    ~RegistroProva();
    RegistroProva(const RegistroProva&) = delete;
    RegistroProva& operator=(const RegistroProva&) = delete;

    // The lines logged so far, without the category's name.
    QStringList righe() const;

private:
    QtMessageHandler precedente_;
};
