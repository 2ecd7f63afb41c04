// The criteria of a search over an archive: each a text sought in one field
// of every record. A criterion is in use when its text, trimmed, is not
// empty; it is sought as typed, blanks included, in the field as stored
// (ChiaveCampo), so a blank that another program left at a field's end is
// found like any other character. A record meets the criteria when every
// criterion in use occurs in its field.
#pragma once

#include "common/nucleo/ChiaveCampo.h"
#include "common/nucleo/Testo.h"
#include "common/nucleo/VistaRecord.h"

#include <QStringView>
#include <vector>

template <typename Record> class CriteriRicerca {
public:
    using Campo = typename Record::Campo;

    // Keeps the criterion when it is in use; one of blanks only is dropped.
    void aggiungi(Campo campo, QStringView testo) {
        if (!TagliaVista(testo).isEmpty()) {
            criteri_.push_back({campo, ChiaveCampo(testo)});
        }
    }

    int inUso() const { return static_cast<int>(criteri_.size()); }

    // True when every criterion in use occurs in its field; always true
    // with none in use.
    bool soddisfatti(const VistaRecord<Record>& vista) const {
        for (const Criterio& c : criteri_) {
            if (!c.chiave.in(vista.byteCampo(c.campo))) {
                return false;
            }
        }
        return true;
    }

private:
    struct Criterio {
        Campo campo;
        ChiaveCampo chiave;
    };
    std::vector<Criterio> criteri_;
};
