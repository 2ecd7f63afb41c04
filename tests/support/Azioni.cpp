#include "tests/support/Azioni.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

void Clic(QWidget* finestra, const QString& nome) {
    if (QWidget* bersaglio = ControlloDi(finestra, nome)) {
        QTest::mouseClick(bersaglio, Qt::LeftButton);
    }
}

void Digita(QWidget* campo, const QString& testo) {
    for (const QChar c : testo) {
        const Qt::Key tasto =
            c.unicode() < 128 ? QTest::asciiToKey(static_cast<char>(c.unicode())) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, campo, tasto, QString(c), Qt::NoModifier);
    }
}

namespace {

// Where to put the mouse on a row of a view: the middle of its first cell,
// scrolled into view.
void PuntaRiga(QAbstractItemView* vista, int riga, QPoint& punto) {
    ASSERT_NE(vista, nullptr);
    ASSERT_NE(vista->model(), nullptr);
    const QModelIndex indice = vista->model()->index(riga, 0, vista->rootIndex());
    ASSERT_TRUE(indice.isValid()) << "no row " << riga << " in "
                                  << vista->objectName().toStdString();
    vista->scrollTo(indice);
    punto = vista->visualRect(indice).center();
    ASSERT_TRUE(vista->viewport()->rect().contains(punto))
        << "row " << riga << " is not in view in " << vista->objectName().toStdString();
}

} // namespace

void ClicRiga(QAbstractItemView* vista, int riga) {
    QPoint punto;
    ASSERT_NO_FATAL_FAILURE(PuntaRiga(vista, riga, punto));
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
}

void DoppioClicRiga(QAbstractItemView* vista, int riga) {
    QPoint punto;
    ASSERT_NO_FATAL_FAILURE(PuntaRiga(vista, riga, punto));
    // Through the window, as the window system gives it: press, release,
    // press, release, which Qt turns into a double click on the viewport.
    QWindow* finestra = vista->window()->windowHandle();
    ASSERT_NE(finestra, nullptr) << "the view is not on screen";
    const QPoint nellaFinestra = finestra->mapFromGlobal(vista->viewport()->mapToGlobal(punto));
    QTest::mouseDClick(finestra, Qt::LeftButton, Qt::NoModifier, nellaFinestra);
}

void Attiva(QWidget* finestra) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
    // The offscreen platform does not give the activation back to a window
    // shown again or left by a dialog, as a window manager does.
    QApplication::setActiveWindow(finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
}

QString Fuoco() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

::testing::AssertionResult HaIlFuoco(const QWidget* widget) {
    if (QApplication::focusWidget() == widget) {
        return ::testing::AssertionSuccess();
    }
    const QWidget* f = QApplication::focusWidget();
    return ::testing::AssertionFailure()
           << "the focus is on " << (f ? f->objectName().toStdString() : std::string("nothing"))
           << ", not on " << (widget ? widget->objectName().toStdString() : std::string("nothing"));
}

bool SeSiApreUnaFinestraModale(const std::function<void()>& apertura,
                               const std::function<void(QWidget*)>& azione) {
    // A modal window already open (the one whose action runs this) is not
    // the one apertura opens.
    const QWidget* const giaAperta = QApplication::activeModalWidget();
    bool eseguita = false;
    // Asks at every turn of the event loop, until the new window runs its
    // own loop; a timer of this call only, stopped before the call returns.
    QTimer attesa;
    attesa.setInterval(0);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        QWidget* finestra = QApplication::activeModalWidget();
        if (finestra == nullptr || finestra == giaAperta) {
            return;
        }
        attesa.stop();
        eseguita = true;
        const QPointer<QWidget> aperta(finestra);
        azione(finestra);
        if (aperta != nullptr && aperta == QApplication::activeModalWidget()) {
            aperta->close();
        }
    });
    attesa.start();
    apertura();
    attesa.stop();
    return eseguita;
}

void AllaFinestraModale(const std::function<void()>& apertura,
                        const std::function<void(QWidget*)>& azione, std::source_location luogo) {
    if (!SeSiApreUnaFinestraModale(apertura, azione)) {
        ADD_FAILURE_AT(luogo.file_name(), static_cast<int>(luogo.line()))
            << "no modal window was opened, so nothing was done on it";
    }
}

void AlDialogo(const std::function<void()>& apertura, const std::function<void(QDialog*)>& azione,
               std::source_location luogo) {
    AllaFinestraModale(
        apertura,
        [&azione, luogo](QWidget* finestra) {
            auto* dialogo = qobject_cast<QDialog*>(finestra);
            if (dialogo == nullptr) {
                ADD_FAILURE_AT(luogo.file_name(), static_cast<int>(luogo.line()))
                    << finestra->metaObject()->className() << " is not a dialog";
                return;
            }
            azione(dialogo);
        },
        luogo);
}

void AlDialogoAttivo(const std::function<void()>& apertura,
                     const std::function<void(QDialog*)>& azione, std::source_location luogo) {
    AlDialogo(
        apertura,
        [&azione](QDialog* d) {
            Attiva(d);
            azione(d);
        },
        luogo);
}
