#include "common/interfaccia/TestoIntero.h"

#include <QLineEdit>
#include <algorithm>

namespace {

// The width of a field whose limit a longer text has widened; it narrows the
// limit back as soon as the text fits in that width.
class LarghezzaCampo : public QObject {
public:
    explicit LarghezzaCampo(QLineEdit* riga) : QObject(riga), larghezza_(riga->maxLength()) {
        connect(riga, &QLineEdit::textChanged, this, [this, riga](const QString& testo) {
            if (testo.size() <= larghezza_ && riga->maxLength() > larghezza_) {
                riga->setMaxLength(larghezza_);
            }
        });
    }

private:
    int larghezza_;
};

} // namespace

void ScriviTestoIntero(QLineEdit* riga, const QString& testo) {
    if (testo.size() > riga->maxLength()) {
        const QObjectList& figli = riga->children();
        if (std::none_of(figli.cbegin(), figli.cend(), [](const QObject* figlio) {
                return dynamic_cast<const LarghezzaCampo*>(figlio) != nullptr;
            })) {
            new LarghezzaCampo(riga);
        }
        riga->setMaxLength(static_cast<int>(testo.size()));
    }
    riga->setText(testo);
}
