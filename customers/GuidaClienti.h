// The help text of the customer card.
#pragma once

#include <QString>
#include <QStringList>

inline const QString TitoloGuidaClienti = QStringLiteral("Applicazione Clienti Abituali.");

// The nine paragraphs of the help text, in order.
QStringList GuidaClienti();
