// The program's start: the windows, created once in their order, and the
// message loop.
#pragma once

#include <functional>

// Creates every window of the program once, the access window first.
void CreaFinestre();

// Destroys the windows in the reverse order (end of the run, tests).
void DistruggiFinestre();

// With the application object in place: creates the windows, shows the
// access window, runs the message loop until the program is told to end,
// destroys the windows and returns the loop's exit code.
int CicloProgramma();

// Runs the program: software rendering, the application object, then
// CicloProgramma. preparaCiclo, when given, runs once the application object
// exists, before any window is created.
int EseguiProgramma(int argc, char** argv, const std::function<void()>& preparaCiclo = {});

// Tells the program to end: the message loop returns.
void TerminaProgramma();
