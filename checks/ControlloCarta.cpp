/*
 * Checks card numbers with the Luhn test and names the card type. TipoCarta reduces the text to
 * its digits and, when the last digit matches, returns a code taken from the first digit.
 * NomeTipoCarta looks that code up in tipiNoti, where code 1 also needs the first two characters.
 * EsitoCarta joins both into the message and the closing flag the card window shows.
 */
#include "checks/ControlloCarta.h"

#include "common/nucleo/CodicePagina.h"
#include "common/nucleo/Testo.h"

#include <QVarLengthArray>
#include <array>

namespace {

struct TipoNoto {
    int tipo;
    QStringView inizio; // the first two characters; empty for any
    QStringView nome;
};

constexpr QStringView dinersClub = u"Diner's Club / Carte Blanche";
constexpr QStringView americanExpress = u"American Express";
constexpr QStringView jcb = u"JCB";

// Searched in order, and the first match wins; a code 1 whose first two characters are not listed
// gets no name.
constexpr std::array<TipoNoto, 11> tipiNoti{{
    {1, u"30", dinersClub},
    {1, u"36", dinersClub},
    {1, u"38", dinersClub},
    {1, u"34", americanExpress},
    {1, u"37", americanExpress},
    {1, u"31", jcb},
    {1, u"33", jcb},
    {1, u"35", jcb},
    {2, {}, u"Visa"},
    {3, {}, u"MasterCard"},
    {4, {}, u"Discover"},
}};

// Only the first 20 characters of a number count.
constexpr std::uint16_t caratteriLetti = 20;

} // namespace

int TipoCarta(const QString& testo) {
    // The text is taken as the single-byte characters the archives hold.
    const QByteArray caratteri =
        CodicePagina::AWindows1252(Sinistra(testo, caratteriLetti + 1)).left(caratteriLetti);
    // With at most 20 digits the array stays within its inline capacity.
    QVarLengthArray<int, caratteriLetti> cifre;
    for (const char c : caratteri) {
        if (c >= '0' && c <= '9') {
            cifre.append(c - '0');
        }
    }
    if (cifre.isEmpty()) {
        return 0;
    }
    // From the right, leaving out the check digit: the first digit and then
    // every second one are doubled.
    int somma = 0;
    bool raddoppia = true;
    // The loop starts before the check digit, so a single-digit text adds nothing and passes only
    // when that digit is 0. For "79927398713" the sum is 67.
    for (qsizetype i = cifre.size() - 2; i >= 0; --i) {
        int valore = cifre[i];
        if (raddoppia) {
            valore *= 2;
            if (valore > 9) {
                valore -= 9;
            }
        }
        somma += valore;
        raddoppia = !raddoppia;
    }
    // The outer % 10 turns 10 into 0: a sum of 67 expects 3, and a sum of 70 expects 0.
    const int attesa = (10 - somma % 10) % 10;
    // Example: a valid number starting with 3 gives 1, with 4 gives 2, with 5 gives 3 and with 6
    // gives 4; starting with 0, 1 or 7 to 9, the result lies outside 1 to 4, so EsitoCarta calls
    // the number wrong.
    return cifre.back() == attesa ? cifre.front() - 2 : 0;
}

std::optional<QString> NomeTipoCarta(int tipo, const QString& numero) {
    // Taken from the trimmed number, so leading blanks do not shift it; a blank or hyphen inside
    // the first two characters matches no prefix.
    const QString inizio = Sinistra(numero, 2);
    for (const TipoNoto& noto : tipiNoti) {
        if (noto.tipo == tipo && (noto.inizio.isEmpty() || noto.inizio == inizio)) {
            return noto.nome.toString();
        }
    }
    return std::nullopt;
}

EsitoControllo EsitoCarta(const QString& testo) {
    const QString numero = Taglia(testo);
    // false keeps the window open so the user can type a number.
    if (numero.isEmpty()) {
        return {EsitoControllo::Tipo::Avviso,
                QStringLiteral("Attenzione: immettere il numero di carta di credito prima di "
                               "premere il pulsante di controllo."),
                false};
    }
    // Given the untrimmed text: blanks are skipped as non-digits, but leading ones still count
    // among the 20 characters read.
    const int tipo = TipoCarta(testo);
    if (tipo < 1 || tipo > 4) {
        return {EsitoControllo::Tipo::Avviso,
                QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi "
                               "possibile fornire informazioni relative al tipo di carta di "
                               "credito."),
                true};
    }
    const QString valido =
        QStringLiteral("Il numero di carta di credito %1 risulta valido.\r\n\r\n").arg(numero);
    if (const auto nome = NomeTipoCarta(tipo, numero)) {
        return {EsitoControllo::Tipo::Informazione,
                valido + QStringLiteral("La carta di credito è del tipo ") + *nome + u'.', true};
    }
    return {EsitoControllo::Tipo::Informazione,
            valido + QStringLiteral("Il tipo di carta di credito non è riconosciuto."), true};
}
