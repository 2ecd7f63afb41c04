// Build-time tool: renders the manual, written in Markdown, into a PDF file.
//   crea_guida_pdf <source.md> <output.pdf>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <iostream>

int main(int argc, char** argv) {
    QGuiApplication applicazione(argc, argv);
    if (argc != 3) {
        std::cerr << "uso: crea_guida_pdf <Guida.md> <Guida.pdf>\n";
        return 2;
    }
    QFile sorgente(QString::fromLocal8Bit(argv[1]));
    if (!sorgente.open(QIODevice::ReadOnly)) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    QTextDocument documento;
    documento.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    documento.setMarkdown(QString::fromUtf8(sorgente.readAll()));

    const QString uscita = QString::fromLocal8Bit(argv[2]);
    QFile::remove(uscita);
    QPdfWriter pdf(uscita);
    pdf.setTitle(QStringLiteral("Quadrivello - Guida all'utilizzo del software"));
    pdf.setCreator(QStringLiteral("Quadrivello"));
    // The document adds its own margin of 2 cm on every side when printed.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    documento.print(&pdf);
    if (!QFile::exists(uscita)) {
        std::cerr << "cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
