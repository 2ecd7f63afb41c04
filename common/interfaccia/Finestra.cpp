#include "common/interfaccia/Finestra.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace {

// The frame's widths around the window: the window's own once the window
// manager has framed it; until then those of a framed window of the
// program, which the same window manager frames alike.
QMargins Margini(const QWidget* finestra) {
    if (const QWindow* propria = finestra->windowHandle()) {
        const QMargins m = propria->frameMargins();
        if (!m.isNull()) {
            return m;
        }
    }
    for (const QWindow* altra : QGuiApplication::topLevelWindows()) {
        if (altra->isVisible() && !altra->frameMargins().isNull()) {
            return altra->frameMargins();
        }
    }
    return {};
}

QRect AreaSchermo(const QWidget* finestra) {
    const QScreen* schermo = finestra->screen();
    if (schermo == nullptr) {
        schermo = QGuiApplication::primaryScreen();
    }
    return schermo ? schermo->availableGeometry() : QRect();
}

// Places the window, frame included, in the middle of the rectangle, and
// never beyond the screen's free area.
void CentraIn(QWidget* finestra, const QRect& riferimento) {
    if (!riferimento.isValid()) {
        return;
    }
    const QSize cornice = finestra->size().grownBy(Margini(finestra));
    QPoint alto(riferimento.left() + (riferimento.width() - cornice.width()) / 2,
                riferimento.top() + (riferimento.height() - cornice.height()) / 2);
    const QRect area = AreaSchermo(finestra);
    if (area.isValid()) {
        alto.setX(std::clamp(alto.x(), area.left(),
                             std::max(area.left(), area.right() + 1 - cornice.width())));
        alto.setY(std::clamp(alto.y(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - cornice.height())));
    }
    // The position of a window is that of its frame.
    finestra->move(alto);
}

// Centres the window when it is shown, on an estimate of its frame; once
// more when the window manager has framed it and the real frame is known
// (no event tells that moment: the frame is looked at for a short while
// after the showing); and when its size settles just after the showing.
class Centratura : public QObject {
public:
    Centratura(QWidget* finestra, std::function<QRect()> riferimento)
        : QObject(finestra), finestra_(finestra), riferimento_(std::move(riferimento)) {
        finestra->installEventFilter(this);
        attesa_.setInterval(20);
        connect(&attesa_, &QTimer::timeout, this, [this] {
            const QWindow* propria = finestra_->windowHandle();
            if (!finestra_->isVisible() || ++tentativi_ > 50) {
                attesa_.stop();
            } else if (propria != nullptr && !propria->frameMargins().isNull()) {
                attesa_.stop();
                centra();
            }
        });
    }

    void centra() { CentraIn(finestra_, riferimento_()); }

    // Centres the window now and follows its frame and size for a while.
    void centraESegui() {
        centra();
        tentativi_ = 0;
        attesa_.start();
        mostrata_.start();
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto != finestra_) {
            return false;
        }
        if (evento->type() == QEvent::Show) {
            centraESegui();
        } else if (evento->type() == QEvent::Resize && finestra_->isVisible() &&
                   mostrata_.isValid() && mostrata_.elapsed() < 1000) {
            // A layout that settles its size just after the showing (a
            // wrapped label) keeps the window in the middle; a size the user
            // gives a window later does not move it.
            centra();
        }
        return false;
    }

private:
    QWidget* finestra_;
    std::function<QRect()> riferimento_;
    QTimer attesa_;
    int tentativi_ = 0;
    QElapsedTimer mostrata_;
};

// The helper object of that kind that the window already holds.
template <typename Aiuto> Aiuto* AiutoDi(QWidget* finestra) {
    for (QObject* figlio : finestra->children()) {
        if (auto* trovato = dynamic_cast<Aiuto*>(figlio)) {
            return trovato;
        }
    }
    return nullptr;
}

void CentraSu(QWidget* finestra, std::function<QRect()> riferimento) {
    auto* centratura = AiutoDi<Centratura>(finestra);
    if (centratura == nullptr) {
        centratura = new Centratura(finestra, std::move(riferimento));
    }
    centratura->centraESegui();
}

// Brings back a fixed window that a window manager minimised through a
// button the window asked not to have.
class SenzaRiduzione : public QObject {
public:
    explicit SenzaRiduzione(QWidget* finestra) : QObject(finestra), finestra_(finestra) {
        finestra->installEventFilter(this);
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == finestra_ && evento->type() == QEvent::WindowStateChange &&
            finestra_->isMinimized()) {
            QTimer::singleShot(0, this, [this] {
                finestra_->setWindowState(finestra_->windowState() & ~Qt::WindowMinimized);
                finestra_->show();
                finestra_->raise();
                finestra_->activateWindow();
            });
        }
        return false;
    }

private:
    QWidget* finestra_;
};

} // namespace

void SenzaPulsantiNellaBarra(QWidget* finestra) {
    finestra->setWindowFlags((finestra->windowFlags() & Qt::WindowType_Mask) |
                             Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (AiutoDi<SenzaRiduzione>(finestra) == nullptr) {
        new SenzaRiduzione(finestra);
    }
}

void BordoFissoSenzaPulsanti(QWidget* finestra) {
    SenzaPulsantiNellaBarra(finestra);
    finestra->setFixedSize(finestra->size());
}

void CentraSulloSchermo(QWidget* finestra) {
    CentraSu(finestra, [finestra] { return AreaSchermo(finestra); });
}

void CentraSulProprietario(QWidget* finestra) {
    CentraSu(finestra, [finestra] {
        const QWidget* proprietario = finestra->parentWidget();
        if (proprietario != nullptr && proprietario->window()->isVisible()) {
            return proprietario->window()->frameGeometry();
        }
        return AreaSchermo(finestra);
    });
}
