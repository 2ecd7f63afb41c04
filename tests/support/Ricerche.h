// What the window tests of the search windows check alike: how a window
// opens, the Enter chain of its criteria with their frames, and a search
// over an archive that cannot be read.
#pragma once

#include "common/interfaccia/InterazioneProva.h"

#include <QString>
#include <functional>
#include <span>

class QDialog;

// The window as it opens: its caption, a fixed frame without title-bar
// buttons that fits a 1024 x 768 screen, the criteria panel on screen at the
// place of the hidden result panel, the wait notice and the hidden labels
// out of sight, and the focus in the first criterion.
void VerificaAperturaRicerca(QDialog* d, const QString& titolo, const char* primoCriterio);

// Enter goes round the criteria, from the last back to the first, typing
// nothing; only the focused criterion shows its frame ("eff" followed by its
// name without "txt"), 4 units larger than the criterion on every side.
void VerificaCatenaCriteri(QDialog* d, std::span<const char* const> criteri);

// A search over an archive that cannot be read, with one criterion typed:
// the access message in a plain box, and the criteria panel stays with its
// criterion and the wait notice. Once sblocca makes the archive readable,
// the same criteria search again and list trovate lines.
void VerificaAccessoNegato(QDialog* d, const InterazioneProva& ui, const char* criterio,
                           const QString& testo, const std::function<void()>& sblocca,
                           qsizetype trovate);
