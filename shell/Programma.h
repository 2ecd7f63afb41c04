// The program's start: the windows, created once in their order, and the
// message loop.
#pragma once

// Creates every window of the program once, the access window first.
void CreaFinestre();

// Destroys the windows in the reverse order (end of the run, tests).
void DistruggiFinestre();

// Runs the program: software rendering, the application, the windows and
// the message loop until the program is told to end.
int EseguiProgramma(int argc, char** argv);
