// What the ticket and receipt tests share: the check of a text printed in
// its box.
#pragma once

#include "common/interfaccia/LayoutReport.h"
#include "tests/report/LetturaPdf.h"

// A text expected on the paper: its box in mm from the sheet's corner, how
// it lies in the box, and the words it prints.
struct TestoAtteso {
    QString nome;
    QRectF box;
    Allineamento orizzontale;
    Allineamento verticale;
    QString testo;
};

// Checks that the page shows the text's words, and only them, in its box,
// placed as its alignment says within half a millimetre.
void VerificaTesto(const LetturaPdf& pdf, int pagina, const TestoAtteso& atteso);
