// An icon drawn from an SVG picture as Qt's SVG icon engine draws it: every
// size rendered whole from the picture, in its proportions, on a transparent
// background, and the other modes (disabled, selected) made from it by the
// style. Unlike QIcon(path) it does not load the icon engine plugin, which
// costs the program's start a few milliseconds before its first window
// paints.
#pragma once

#include <QIcon>

QIcon IconaSvg(const QString& percorso);
