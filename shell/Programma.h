// The program's start: the windows, created once in their order, and the
// message loop.
#pragma once

#include <functional>

// Creates every window of the program once, the access window first.
void CreaFinestre();

// Destroys the windows in the reverse order (end of the run, tests).
void DistruggiFinestre();

// Removes the temporary files and spare names that an earlier run ended
// abruptly left in the program folder and in the attachment folder; those
// that a running program is still writing stay (RimuoviFileProvvisoriRimasti).
void RimuoviFileRimasti();

// With the application object in place: removes the files left by an
// abrupt end, creates the windows, shows the access window, runs the message
// loop until the program is told to end, destroys the windows and returns the
// loop's exit code.
int CicloProgramma();

// What the process sets before anything else: a file that reaches the
// file-size limit is a write error that the program reports (the archive's
// access message, a settings file not saved), not the end of the process, so
// the signal of that limit is ignored.
void PreparaProcesso();

// Loads Qt's Italian translation (qtbase_it) and, after it, the program's
// own translation of the texts of Qt's dialogs that qtbase_it lacks, so that
// the buttons, dialogs and menus that Qt itself draws speak Italian. False
// when qtbase_it is not installed.
bool CaricaTraduzioneQt();

// How the program names itself to the desktop, once the application object
// exists: its name and version, the name of its desktop entry (on Wayland the
// desktop finds the entry, and so the icon, of a window by that name) and the
// icon of every window.
void PresentaProgramma();

// Runs the program: PreparaProcesso, the check for a graphical session, software rendering,
// the application object, PresentaProgramma, Qt's Italian translation, then CicloProgramma.
// preparaCiclo, when given, runs once the application object exists, before
// any window is created.
int EseguiProgramma(int argc, char** argv, const std::function<void()>& preparaCiclo = {});

// Tells the program to end: the message loop returns.
void TerminaProgramma();
