/*
 * Maps the search window's mode label to a ModoScelta. For each mode it builds the edit texts that
 * choosing a customer writes into the calling window.
 */
#include "customers/SceltaCliente.h"

#include "common/nucleo/Testo.h"

ModoScelta LeggiModoScelta(const QString& memoria) {
    // The label is trimmed before comparison but the case is kept, so " ricevute " matches and
    // "Ricevute" gives Nessuno.
    const QStringView modo = TagliaVista(memoria);
    if (modo == u"clienti") {
        return ModoScelta::Clienti;
    }
    if (modo == u"ricevute") {
        return ModoScelta::Ricevute;
    }
    if (modo == u"riepilogo") {
        return ModoScelta::Riepilogo;
    }
    return ModoScelta::Nessuno;
}

std::vector<TestoScelta> TestiScelta(ModoScelta modo, const TSchedaCliente& scheda) {
    const auto campo = [&scheda](TSchedaCliente::Campo c) {
        return Taglia(scheda[c]);
    };
    switch (modo) {
    case ModoScelta::Ricevute:
        // Example: Cliente "Rossi Mario" and Recapito "081 555" give "Rossi Mario (Tel. 081 555)".
        // An empty Recapito still gives "Rossi Mario (Tel. )".
        return {
            {QStringLiteral("txtCliente"), campo(TSchedaCliente::Cliente) +
                                               QStringLiteral(" (Tel. ") +
                                               campo(TSchedaCliente::Recapito) + u')'},
            {QStringLiteral("txtVeicolo"), campo(TSchedaCliente::Veicolo)},
            {QStringLiteral("txtTarga"), campo(TSchedaCliente::Targa)},
            {QStringLiteral("txtTariffa"), campo(TSchedaCliente::Prezzo)},
            {QStringLiteral("txtPagamento"), campo(TSchedaCliente::Estremi)},
        };
    case ModoScelta::Riepilogo:
        return {
            {QStringLiteral("txtCliente"), campo(TSchedaCliente::Cliente)},
            {QStringLiteral("txtTarga"), campo(TSchedaCliente::Targa)},
        };
    // Clienti writes no texts because the customer card loads the whole record itself. It shares
    // the empty result with Nessuno.
    case ModoScelta::Clienti:
    case ModoScelta::Nessuno:
        break;
    }
    return {};
}
