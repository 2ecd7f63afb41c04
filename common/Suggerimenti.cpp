#include "common/Suggerimenti.h"

#include "common/Tasti.h"

#include <QEvent>
#include <QLabel>

void CollegaSuggerimenti(QLabel* panInfo, std::initializer_list<Suggerimento> voci,
                         std::initializer_list<QWidget*> sfondi) {
    for (const Suggerimento& voce : voci) {
        suEvento(voce.controllo, [panInfo, testo = voce.testo](QEvent* evento) {
            if (evento->type() == QEvent::Enter) {
                panInfo->setText(testo);
            }
            return false;
        });
    }
    for (QWidget* sfondo : sfondi) {
        sfondo->setMouseTracking(true);
        suEvento(sfondo, [panInfo](QEvent* evento) {
            if (evento->type() == QEvent::MouseMove) {
                panInfo->clear();
            }
            return false;
        });
    }
}
