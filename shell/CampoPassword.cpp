#include "shell/CampoPassword.h"

#include "common/Tasti.h"

#include <QLineEdit>

void preparaCampoPassword(QLineEdit* campo, QWidget* cornice, const std::function<void()>& regola) {
    cornice->setGeometry(campo->geometry().adjusted(-4, -4, 4, 4));
    cornice->stackUnder(campo);
    collegaCornice(campo, cornice);
    QObject::connect(campo, &QLineEdit::textChanged, campo, [regola] { regola(); });
    suRilascio(campo, [regola](QKeyEvent*) { regola(); });
}
