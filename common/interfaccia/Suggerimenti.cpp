#include "common/interfaccia/Suggerimenti.h"

#include "common/interfaccia/Tasti.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

namespace {

// A caption of signs only (an arrow drawn as "◀") says nothing to a screen
// reader.
bool SenzaParole(const QString& testo) {
    return std::none_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.isLetter(); });
}

} // namespace

void CollegaSuggerimenti(QLabel* panInfo, std::initializer_list<Suggerimento> voci,
                         std::initializer_list<QWidget*> sfondi) {
    for (const Suggerimento& voce : voci) {
        // A picture button has no caption in words: its hint's words name it
        // for screen readers (a field is named by its caption label instead).
        const auto* pulsante = qobject_cast<const QAbstractButton*>(voce.controllo);
        if (pulsante != nullptr && SenzaParole(pulsante->text()) &&
            pulsante->accessibleName().isEmpty()) {
            voce.controllo->setAccessibleName(voce.testo);
        }
        SuEvento(voce.controllo, [panInfo, testo = voce.testo](QEvent* evento) {
            if (evento->type() == QEvent::Enter) {
                panInfo->setText(testo);
            }
            return false;
        });
    }
    for (QWidget* sfondo : sfondi) {
        sfondo->setMouseTracking(true);
        SuEvento(sfondo, [panInfo, sfondo](QEvent* evento) {
            // A control that leaves the move to its parent (a check box does)
            // is not background: the move reaches here under it.
            if (evento->type() == QEvent::MouseMove &&
                sfondo->childAt(static_cast<QMouseEvent*>(evento)->position().toPoint()) ==
                    nullptr) {
                panInfo->clear();
            }
            return false;
        });
    }
}
