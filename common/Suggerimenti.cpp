#include "common/Suggerimenti.h"

#include "common/Tasti.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>

void CollegaSuggerimenti(QLabel* panInfo, std::initializer_list<Suggerimento> voci,
                         std::initializer_list<QWidget*> sfondi) {
    for (const Suggerimento& voce : voci) {
        // A picture button has no caption: its hint's words name it for
        // screen readers (a field is named by its caption label instead).
        const auto* pulsante = qobject_cast<const QAbstractButton*>(voce.controllo);
        if (pulsante != nullptr && pulsante->text().isEmpty() &&
            pulsante->accessibleName().isEmpty()) {
            voce.controllo->setAccessibleName(voce.testo);
        }
        suEvento(voce.controllo, [panInfo, testo = voce.testo](QEvent* evento) {
            if (evento->type() == QEvent::Enter) {
                panInfo->setText(testo);
            }
            return false;
        });
    }
    for (QWidget* sfondo : sfondi) {
        sfondo->setMouseTracking(true);
        suEvento(sfondo, [panInfo, sfondo](QEvent* evento) {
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
