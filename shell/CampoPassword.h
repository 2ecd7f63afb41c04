// The masked password edits of the access and password change windows.
#pragma once

#include <functional>

class QLineEdit;
class QWidget;

// Sets up a password edit: its yellow focus frame (the widget "eff" + the
// edit's name without "txt"), 4 units larger than the edit on every side and
// behind it, shown only while the edit has the focus;
// and the rule that runs on every change of its text and every key released
// in it (the windows' Change and KeyUp handlers).
void PreparaCampoPassword(QLineEdit* campo, const std::function<void()>& regola);
