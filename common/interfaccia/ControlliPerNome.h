// The controls of a window by object name, found in one pass over the
// window: for the code that looks up many controls by name (fields bound by
// name, captions tied to their fields), where a findChild per name would walk
// the whole window each time. Names in a design are unique.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class ControlliPerNome {
public:
    explicit ControlliPerNome(const QWidget* finestra);

    // The control of that name when it is a T, otherwise nullptr.
    template <typename T> T* trova(const QString& nome) const {
        return qobject_cast<T*>(controlli_.value(nome));
    }

private:
    QHash<QString, QWidget*> controlli_;
};
