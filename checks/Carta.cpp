/*
 * The card number window. Its form ties the edit and the two buttons to FinestraControllo, limits
 * keys to digits, and on Controlla shows the result of EsitoCarta on the edit text.
 */
#include "checks/Carta.h"

#include "checks/ControlloCarta.h"
#include "common/interfaccia/RegoleCampi.h"
#include "common/nucleo/Testo.h"
#include "ui_Carta.h"

TfrmCarta* frmCarta = nullptr;

TfrmCarta::TfrmCarta(QWidget* proprietario) : FinestraControllo(proprietario) {}

void TfrmCarta::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmCarta>(this);
    collega(ui->txtNumero, ui->btnControlla, ui->btnChiudi);
    // Digits only; typed text is trimmed and upper-cased.
    ApplicaRegole({{.campo = ui->txtNumero,
                    .invio = ui->btnControlla,
                    .filtro = Filtro::Cifre,
                    .digitando = TagliaMaiuscolo}});
    FormCreate();
}

TfrmCarta::~TfrmCarta() = default;

void TfrmCarta::FormCreate() {
    // 30 characters, more than the 20 that TipoCarta reads.
    ui->txtNumero->setMaxLength(30);
}

void TfrmCarta::btnControllaClick() {
    mostra(EsitoCarta(ui->txtNumero->text()));
}
