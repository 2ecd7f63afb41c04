// Frame and placement of the small fixed windows of the program.
#pragma once

class QWidget;

// The caption and no title-bar buttons. Window managers that draw the
// buttons all the same are answered as the window would answer: a close
// closes it as its own close command does, a minimise brings it straight
// back (a minimised modal window would leave the program with no window to
// work in).
void SenzaPulsantiNellaBarra(QWidget* finestra);

// A fixed single border at the designed size, without title-bar buttons.
void BordoFissoSenzaPulsanti(QWidget* finestra);

// Places the window, frame included, in the middle of its screen's free
// area every time it is shown.
void CentraSulloSchermo(QWidget* finestra);

// Places the window, frame included, in the middle of its owner's frame
// every time it is shown (of its screen when it has no owner).
void CentraSulProprietario(QWidget* finestra);
