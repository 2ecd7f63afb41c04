#include "common/interfaccia/RegoleCampi.h"

#include "common/interfaccia/Tasti.h"
#include "common/interfaccia/TestoIntero.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace {

// The edit of a field: the line edit itself or the edit of a combo box.
QLineEdit* RigaDi(QWidget* campo) {
    if (auto* riga = qobject_cast<QLineEdit*>(campo)) {
        return riga;
    }
    auto* combo = qobject_cast<QComboBox*>(campo);
    Q_ASSERT(combo != nullptr && combo->lineEdit() != nullptr);
    return combo->lineEdit();
}

qsizetype BianchiIniziali(const QString& testo) {
    qsizetype n = 0;
    while (n < testo.size() && testo[n].unicode() <= 32) {
        ++n;
    }
    return n;
}

// Replaces the text by its new form; the cursor moves back by the blanks cut
// in front of it, so that it stays among the characters around it.
void RegolaDigitato(QLineEdit* riga, const RegolaTesto& regola) {
    const QString testo = riga->text();
    const QString regolato = regola(testo);
    if (regolato == testo) {
        return;
    }
    const qsizetype tolti =
        std::max<qsizetype>(0, BianchiIniziali(testo) - BianchiIniziali(regolato));
    const qsizetype cursore = riga->cursorPosition() - tolti;
    ScriviTestoIntero(riga, regolato);
    riga->setCursorPosition(static_cast<int>(std::clamp<qsizetype>(cursore, 0, regolato.size())));
}

// The keys that open a combo box's drop-down list.
bool ApreElenco(const QKeyEvent* evento) {
    const bool alt = evento->modifiers().testFlag(Qt::AltModifier);
    return evento->key() == Qt::Key_F4 ||
           (alt && (evento->key() == Qt::Key_Down || evento->key() == Qt::Key_Up));
}

// A key in a combo chosen from its list; true when it is swallowed.
bool TastoElenco(QLineEdit* riga, const QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Backspace || evento->key() == Qt::Key_Delete) {
        riga->clear();
        return true;
    }
    const bool passa = evento->key() == Qt::Key_Left || evento->key() == Qt::Key_Right ||
                       Tasti::Tabulazione(evento) || Tasti::Modificatore(evento) ||
                       ApreElenco(evento);
    return !passa;
}

// Clears a combo's list selection whenever it takes the focus from
// elsewhere (not back from its own list), keeping its text. Nothing is
// typed, so nothing is completed either.
void SceltaDallElenco(QWidget* campo) {
    auto* combo = qobject_cast<QComboBox*>(campo);
    Q_ASSERT(combo != nullptr);
    combo->setCompleter(nullptr);
    SuEvento(combo, [combo](QEvent* evento) {
        if (evento->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason) {
            const QString testo = combo->currentText();
            combo->setCurrentIndex(-1);
            combo->setEditText(testo);
        }
        return false;
    });
}

// True when the key is swallowed.
bool Tasto(const RegolaCampo& regola, QLineEdit* riga, const QKeyEvent* evento) {
    if (regola.filtro == Filtro::Data) {
        if (evento->key() == Qt::Key_Backspace || evento->key() == Qt::Key_Delete) {
            riga->clear();
            return true;
        }
        if (Tasti::Tabulazione(evento) || Tasti::Modificatore(evento)) {
            return false;
        }
        if (regola.tastoData) {
            regola.tastoData();
        }
        return true;
    }
    if (regola.ogniTasto) {
        regola.ogniTasto();
    }
    if (Tasti::Invio(evento)) {
        if (regola.invio) {
            regola.invio->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    switch (regola.filtro) {
    case Filtro::Cifre:
    case Filtro::CifreVirgola:
        return !Tasti::AmmessoNumerico(evento, regola.filtro == Filtro::CifreVirgola);
    case Filtro::Elenco:
        return TastoElenco(riga, evento);
    case Filtro::Tutti:
    case Filtro::Data:
        break;
    }
    return false;
}

// What pasted or dropped text may hold: the characters the keys let through.
void FiltraTestoArrivato(QLineEdit* riga, Filtro filtro) {
    const QString ammessi =
        filtro == Filtro::Cifre ? QStringLiteral("[0-9]*") : QStringLiteral("[0-9,]*");
    riga->setValidator(new QRegularExpressionValidator(QRegularExpression(ammessi), riga));
}

} // namespace

void ApplicaRegole(std::initializer_list<RegolaCampo> regole) {
    for (const RegolaCampo& regola : regole) {
        QLineEdit* riga = RigaDi(regola.campo);
        SuTasto(regola.campo,
                [regola, riga](QKeyEvent* evento) { return Tasto(regola, riga, evento); });
        if (regola.filtro == Filtro::Cifre || regola.filtro == Filtro::CifreVirgola) {
            FiltraTestoArrivato(riga, regola.filtro);
        }
        if (regola.filtro == Filtro::Elenco) {
            SceltaDallElenco(regola.campo);
        }
        if (regola.digitando) {
            // A completer would fill in again what the rule has just taken away.
            if (auto* combo = qobject_cast<QComboBox*>(regola.campo)) {
                combo->setCompleter(nullptr);
            }
            QObject::connect(riga, &QLineEdit::textEdited, riga,
                             [riga, r = regola.digitando] { RegolaDigitato(riga, r); });
        }
        if (regola.uscendo) {
            SuEvento(regola.campo, [riga, r = regola.uscendo](QEvent* evento) {
                if (UscitaDelCampo(evento)) {
                    ScriviTestoIntero(riga, r(riga->text()));
                }
                return false;
            });
        }
        if (QWidget* cornice = CorniceDi(regola.campo)) {
            CollegaCornice(regola.campo, cornice);
        }
    }
}

QWidget* CorniceDi(const QWidget* campo) {
    const QString nome = campo->objectName();
    if (!nome.startsWith(QLatin1String("txt"))) {
        return nullptr;
    }
    return campo->window()->findChild<QWidget*>(QStringLiteral("eff") + nome.sliced(3));
}

void CollegaCornice(QWidget* campo, QWidget* cornice) {
    const auto posiziona = [campo, cornice] {
        cornice->setGeometry(campo->geometry().adjusted(-4, -4, 4, 4));
        cornice->stackUnder(campo);
    };
    posiziona();
    cornice->hide();
    SuEvento(campo, [posiziona, cornice](QEvent* evento) {
        switch (evento->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            posiziona();
            break;
        case QEvent::FocusIn:
            cornice->show();
            break;
        case QEvent::FocusOut:
            cornice->hide();
            break;
        default:
            break;
        }
        return false;
    });
}

bool UscitaDelCampo(const QEvent* evento) {
    if (evento->type() != QEvent::FocusOut) {
        return false;
    }
    const auto motivo = static_cast<const QFocusEvent*>(evento)->reason();
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
}
