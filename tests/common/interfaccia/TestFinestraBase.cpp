// The dialog base: the design is built at the first showing or at the first
// typed use, once, and before the window is sized and FormShow runs.
#include "common/interfaccia/FinestraBase.h"

#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

class DialogoProva : public FinestraBase<QDialog> {
public:
    // A typed preset, as the callers of a dialog use it before showing it.
    void Imposta(const QString& testo) {
        PreparaDisegno();
        campo_->setText(testo);
    }

    void FormShow() override {
        testoMostrato = campo_ != nullptr ? campo_->text() : QStringLiteral("<senza disegno>");
        larghezzaMostrata = width();
    }

    int costruzioni = 0;
    QString testoMostrato;
    int larghezzaMostrata = 0;

protected:
    void CostruisciDisegno() override {
        ++costruzioni;
        campo_ = new QLineEdit(this);
        campo_->setMinimumWidth(300);
        (new QVBoxLayout(this))->addWidget(campo_);
    }

private:
    QLineEdit* campo_ = nullptr;
};

TEST(DialogoDifferito, TheDesignIsBuiltOnceAtTheFirstShowingOrTypedUse) {
    struct Caso {
        const char* nome;
        std::function<void(DialogoProva&)> usa;
        QString mostrato;
    };
    const Caso casi[] = {
        {"shown", [](DialogoProva& d) { d.show(); }, QString()},
        {"preset, then run modally",
         [](DialogoProva& d) {
             d.Imposta(QStringLiteral("AB123CD"));
             QTimer::singleShot(0, &d, &QDialog::accept);
             d.exec();
         },
         QStringLiteral("AB123CD")},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        DialogoProva dialogo;
        EXPECT_FALSE(dialogo.DisegnoPronto());
        EXPECT_TRUE(dialogo.children().isEmpty());

        caso.usa(dialogo);
        EXPECT_EQ(dialogo.costruzioni, 1);
        EXPECT_EQ(dialogo.testoMostrato, caso.mostrato);
        EXPECT_GE(dialogo.larghezzaMostrata, 300);

        dialogo.hide();
        dialogo.show();
        EXPECT_EQ(dialogo.costruzioni, 1);
        EXPECT_EQ(dialogo.testoMostrato, caso.mostrato);
    }
}

} // namespace
