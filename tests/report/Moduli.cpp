/*
 * Checks that an expected text prints inside its box on a page and is aligned there as designed.
 * VerificaTesto takes the words whose centres fall in the box and compares their joined text with
 * the expected one. It then compares the rectangle around those words with the box, on each axis,
 * through VerificaLato, allowing 0.5 mm.
 */
#include "tests/report/Moduli.h"

#include <gtest/gtest.h>

namespace {

// The printed span [da, a] against the box's span [inizio, fine].
void VerificaLato(double da, double a, double inizio, double fine, Allineamento allineamento) {
    switch (allineamento) {
    case Allineamento::Inizio:
        EXPECT_NEAR(da, inizio, 0.5);
        break;
    case Allineamento::Centro:
        EXPECT_NEAR((da + a) / 2, (inizio + fine) / 2, 0.5);
        break;
    case Allineamento::Fine:
        EXPECT_NEAR(a, fine, 0.5);
        break;
    }
}

} // namespace

void VerificaTesto(const LetturaPdf& pdf, int pagina, const TestoAtteso& atteso) {
    SCOPED_TRACE(atteso.nome.toStdString());
    const auto parole = pdf.paroleIn(pagina, atteso.box);
    // The expected text is simplified to match words joined by single spaces; an empty one
    // requires an empty box, and then nothing is aligned.
    ASSERT_EQ(LetturaPdf::unisci(parole), atteso.testo.simplified());
    if (parole.isEmpty()) {
        return;
    }
    const QRectF stampato = LetturaPdf::ingombro(parole);
    const QRectF& box = atteso.box;
    VerificaLato(stampato.left(), stampato.right(), box.left(), box.right(), atteso.orizzontale);
    VerificaLato(stampato.top(), stampato.bottom(), box.top(), box.bottom(), atteso.verticale);
}
