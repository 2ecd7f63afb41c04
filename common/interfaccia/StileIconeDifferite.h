// The program's style: the platform's own, except that the arrows it hands
// out as standard icons (those of a calendar's month buttons) are looked up in
// the icon theme only when first drawn. A window that holds a calendar is
// then cheap to create, and one never shown never searches the icon theme.
#pragma once

#include <QProxyStyle>

class StileIconeDifferite : public QProxyStyle {
    Q_OBJECT
public:
    // base: the style to follow; the platform's own when none.
    explicit StileIconeDifferite(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap icona, const QStyleOption* opzione,
                       const QWidget* widget) const override;
};
