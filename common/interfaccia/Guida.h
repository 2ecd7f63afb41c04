// The help window shared by every help button: a title and a help text set by
// the calling window, and a link to the printable manual "Guida.pdf".
#pragma once

#include "common/interfaccia/FinestraBase.h"

#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class TfrmGuida;
}

class TfrmGuida : public FinestraBase<QDialog> {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* proprietario = nullptr);
    ~TfrmGuida() override;

    // The caller's title and help text, before the window is shown.
    void ImpostaGuida(const QString& titolo, const QString& testo);

    void btnChiudiClick();
    void lnkWebClick();

private:
    void CostruisciDisegno() override;

    std::unique_ptr<Ui::TfrmGuida> ui;
};

extern TfrmGuida* frmGuida;

// The help pattern: a fresh help window owned by the caller, with the title
// and the paragraphs joined by an empty line, shown modally and freed.
void MostraGuida(QWidget* proprietario, const QString& titolo, const QStringList& paragrafi);
