// Writing a file of the program folder whole: settings files, the password
// store, the logo, exports and PDF files.
#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <functional>

// Writes the file whole: the new content goes into a temporary file in the
// same folder, which is synced to the disk and renamed over the file, and
// then the folder is synced. A failure anywhere (write, sync, rename, folder
// sync) is logged (RegistroFile), gives false, removes the temporary file and
// leaves the earlier file byte for byte as it was. The writer streams the
// content into the device it is given and returns false when it fails (and
// logs a failure of its own making); a write the device refuses makes the
// whole save fail even when the writer does not notice it. An existing file
// that is not writable is not replaced, and a replaced file keeps its
// permissions. Only regular files of the program folder are written
// (AccessoFile::risolvi).
bool ScriviFileIntero(const QString& percorso,
                      const std::function<bool(QIODevice& dispositivo)>& scrittore);

// The same with the bytes to write.
bool ScriviFileIntero(const QString& percorso, QByteArrayView byte);

// Removes the temporary files and spare names that writes in the folder left
// behind when their program ended abruptly: regular files of the writer's own
// naming that no writer holds locked. Files being written by a program that
// runs, and every other file, stay.
void RimuoviFileProvvisoriRimasti(const QString& cartella);
