#include "bench/PrimoDisegno.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

class OsservatorePrimoDisegno : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (!visto_ && evento->type() == QEvent::Paint && oggetto->isWidgetType() &&
            static_cast<QWidget*>(oggetto)->isWindow()) {
            visto_ = true;
            // The window's paint event comes before its controls' and before
            // the flush to the display: the report waits for the whole repaint.
            QTimer::singleShot(0, [] {
                timespec adesso{};
                clock_gettime(CLOCK_MONOTONIC, &adesso);
                std::printf("%lld\n",
                            static_cast<long long>(adesso.tv_sec) * 1000000000LL + adesso.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool visto_ = false;
};

} // namespace

void EsciAlPrimoDisegno() {
    qApp->installEventFilter(new OsservatorePrimoDisegno(qApp));
}
