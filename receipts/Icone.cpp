/*
 * Gives every tool button under a window, at any depth, the SVG picture named after its
 * objectName, drawn at 32 × 32 with the text below it.
 */
#include "receipts/Icone.h"

#include <QFile>
#include <QIcon>
#include <QToolButton>

void ImpostaIcone(QWidget* finestra) {
    for (QToolButton* pulsante : finestra->findChildren<QToolButton*>()) {
        const QString percorso = QStringLiteral(":/ricevute/%1.svg").arg(pulsante->objectName());
        if (QFile::exists(percorso)) {
            pulsante->setIcon(QIcon(percorso));
            pulsante->setIconSize(QSize(32, 32));
            pulsante->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
    }
}
