/*
 * Helpers that give a window a fixed frame without title-bar buttons and centre it on its screen.
 */
#include "common/Finestra.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void bordoFissoSenzaPulsanti(QWidget* finestra) {
    // Keeping only the window-type bits drops any earlier hints, so only the title is asked for
    // and no buttons.
    finestra->setWindowFlags((finestra->windowFlags() & Qt::WindowType_Mask) |
                             Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Fixes the window at its current size, so it must already have its designed size.
    finestra->setFixedSize(finestra->size());
}

void centraSulloSchermo(QWidget* finestra) {
    const QScreen* schermo =
        finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the window stays where it is.
    if (schermo == nullptr) {
        return;
    }
    const QRect area = schermo->availableGeometry();
    finestra->move(area.center() - finestra->rect().center());
}
