// The program's start: the windows, created once in their order, and the
// message loop.
#pragma once

// Creates every window of the program once, the access window first.
void CreaFinestre();

// Destroys the windows in the reverse order (end of the run, tests).
void DistruggiFinestre();

// With the application object in place: creates the windows, shows the
// access window, runs the message loop until the program is told to end,
// destroys the windows and returns the loop's exit code.
int CicloProgramma();

// Loads Qt's Italian translation (qtbase_it), so that the buttons, dialogs
// and menus that Qt itself draws speak Italian. False when it is not
// installed.
bool CaricaTraduzioneQt();

// Runs the program: the check for a graphical session, software rendering,
// the application object, Qt's Italian translation, then CicloProgramma.
int EseguiProgramma(int argc, char** argv);

// Tells the program to end: the message loop returns.
void TerminaProgramma();
