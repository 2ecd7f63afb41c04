/*
 * Ties a password edit to its focus frame, found by CorniceDi and asserted to exist, and runs one
 * rule on every text change and every key release.
 */
#include "shell/CampoPassword.h"

#include "common/interfaccia/RegoleCampi.h"
#include "common/interfaccia/Tasti.h"

#include <QLineEdit>

void PreparaCampoPassword(QLineEdit* campo, const std::function<void()>& regola) {
    QWidget* cornice = CorniceDi(campo);
    Q_ASSERT(cornice != nullptr);
    CollegaCornice(campo, cornice);
    QObject::connect(campo, &QLineEdit::textChanged, campo, [regola] { regola(); });
    SuRilascio(campo, [regola](QKeyEvent*) { regola(); });
}
