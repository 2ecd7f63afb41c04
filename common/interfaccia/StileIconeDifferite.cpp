#include "common/interfaccia/StileIconeDifferite.h"

#include "common/interfaccia/IconaDifferita.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

// The style draws these from the icon theme or, failing that, from pictures
// of its own: they are never empty, so a button can measure itself with one
// before it is made.
constexpr std::array frecce = {
    QStyle::SP_ArrowUp,    QStyle::SP_ArrowDown, QStyle::SP_ArrowLeft,
    QStyle::SP_ArrowRight, QStyle::SP_ArrowBack, QStyle::SP_ArrowForward,
};

} // namespace

StileIconeDifferite::StileIconeDifferite(QStyle* base) : QProxyStyle(base) {}

// An icon asked with a style option is looked up at once: the option is the
// caller's and does not outlive the call. The widget may be gone by the time
// the icon is drawn; the icon is then the one for no widget.
QIcon StileIconeDifferite::standardIcon(StandardPixmap icona, const QStyleOption* opzione,
                                        const QWidget* widget) const {
    if (opzione != nullptr || std::find(frecce.begin(), frecce.end(), icona) == frecce.end()) {
        return QProxyStyle::standardIcon(icona, opzione, widget);
    }
    return IconaDifferita(
        [stile = QPointer<const StileIconeDifferite>(this), icona,
         proprietario = QPointer<const QWidget>(widget)]() -> QIcon {
            if (stile.isNull()) {
                return {};
            }
            return stile->QProxyStyle::standardIcon(icona, nullptr, proprietario.data());
        },
        true);
}
