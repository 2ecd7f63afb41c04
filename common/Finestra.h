// Frame and placement of the small fixed windows of the program.
#pragma once

class QWidget;

// A fixed single border at the designed size, with the caption and no
// title-bar buttons.
void bordoFissoSenzaPulsanti(QWidget* finestra);

// Places the window in the middle of its screen.
void centraSulloSchermo(QWidget* finestra);
