// The pictures of the receipts area's buttons: a button named X takes the
// picture ":/ricevute/X.svg" when the resources hold one, and keeps its text
// label otherwise.
#pragma once

class QWidget;

void ImpostaIcone(QWidget* finestra);
