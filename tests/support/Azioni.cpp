#include "tests/support/Azioni.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

void clic(QWidget* finestra, const QString& nome) {
    if (QWidget* bersaglio = controllo(finestra, nome)) {
        QTest::mouseClick(bersaglio, Qt::LeftButton);
    }
}

void digita(QWidget* campo, const QString& testo) {
    for (const QChar c : testo) {
        const Qt::Key tasto =
            c.unicode() < 128 ? QTest::asciiToKey(static_cast<char>(c.unicode())) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, campo, tasto, QString(c), Qt::NoModifier);
    }
}

namespace {

// Where to put the mouse on a row of a view: the middle of its first cell,
// scrolled into view.
void puntaRiga(QAbstractItemView* vista, int riga, QPoint& punto) {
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

void clicRiga(QAbstractItemView* vista, int riga) {
    QPoint punto;
    ASSERT_NO_FATAL_FAILURE(puntaRiga(vista, riga, punto));
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
}

void doppioClicRiga(QAbstractItemView* vista, int riga) {
    QPoint punto;
    ASSERT_NO_FATAL_FAILURE(puntaRiga(vista, riga, punto));
    // Through the window, as the window system gives it: press, release,
    // press, release, which Qt turns into a double click on the viewport.
    QWindow* finestra = vista->window()->windowHandle();
    ASSERT_NE(finestra, nullptr) << "the view is not on screen";
    const QPoint nellaFinestra = finestra->mapFromGlobal(vista->viewport()->mapToGlobal(punto));
    QTest::mouseDClick(finestra, Qt::LeftButton, Qt::NoModifier, nellaFinestra);
}

void attiva(QWidget* finestra) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
    // The offscreen platform does not give the activation back to a window
    // shown again or left by a dialog, as a window manager does.
    QApplication::setActiveWindow(finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
}

QString fuoco() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

::testing::AssertionResult haIlFuoco(const QWidget* widget) {
    if (QApplication::focusWidget() == widget) {
        return ::testing::AssertionSuccess();
    }
    const QWidget* f = QApplication::focusWidget();
    return ::testing::AssertionFailure()
           << "the focus is on " << (f ? f->objectName().toStdString() : std::string("nothing"))
           << ", not on " << (widget ? widget->objectName().toStdString() : std::string("nothing"));
}

void allaFinestraModale(std::function<void(QWidget*)> azione) {
    QTimer::singleShot(0, [azione = std::move(azione)] {
        QWidget* finestra = QApplication::activeModalWidget();
        if (finestra == nullptr) {
            ADD_FAILURE() << "no modal window is open";
            return;
        }
        azione(finestra);
        if (finestra == QApplication::activeModalWidget()) {
            finestra->close();
        }
    });
}

void alDialogo(std::function<void(QDialog*)> azione) {
    allaFinestraModale([azione = std::move(azione)](QWidget* finestra) {
        auto* dialogo = qobject_cast<QDialog*>(finestra);
        ASSERT_NE(dialogo, nullptr) << finestra->metaObject()->className() << " is not a dialog";
        azione(dialogo);
    });
}
