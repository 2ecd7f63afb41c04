// For the start-up measurements: the helper programs that bench_avvio runs
// end at the first painted window and tell when that was.
#pragma once

// With the application object in place: the first time a window is painted,
// once the repaint is done (and sent to the display), writes the monotonic
// clock in nanoseconds on a line of the standard output and ends the message
// loop.
void EsciAlPrimoDisegno();
