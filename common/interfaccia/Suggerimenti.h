// The hint line panInfo of a working window: moving the pointer onto a
// listed control writes its hint into the line; a mouse move over one of the
// background widgets empties it; every other control leaves it as it is.
//
//   CollegaSuggerimenti(ui->panInfo,
//                       {{ui->cmdSalva, QStringLiteral("Salva la scheda corrente in archivio.")},
//                        {ui->cmdEsci, QStringLiteral("Esci dalla schermata di lavoro
//                        corrente.")}},
//                       {this, ui->panContainer, ui->imgDecorazione});
//
// A background widget takes the move only where no control lies over it. A
// listed picture button without a caption in words (none, or signs only) or
// an accessible name takes its hint as its name.
#pragma once

#include <QString>
#include <initializer_list>

class QLabel;
class QWidget;

struct Suggerimento {
    QWidget* controllo;
    QString testo;
};

void CollegaSuggerimenti(QLabel* panInfo, std::initializer_list<Suggerimento> voci,
                         std::initializer_list<QWidget*> sfondi);
