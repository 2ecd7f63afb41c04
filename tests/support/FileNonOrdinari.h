// Things that are not regular files, for the tests of a file the operator
// chooses: each made under a name of its own in a folder the test gives.
#pragma once

#include <QString>
#include <functional>
#include <vector>

struct FileNonOrdinario {
    const char* caso;
    const char* nome;   // the name it is made under, a valid attachment name
    const char* natura; // what the program's messages call it
    std::function<bool(const QString& percorso)> crea;
};

// A FIFO, a link "zero.pdf" to /dev/zero, a socket, a folder and a link to a
// FIFO.
const std::vector<FileNonOrdinario>& FileNonOrdinari();
