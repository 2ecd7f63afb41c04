// The test fixture most window tests start from: the fixture of the tests
// without windows and the scripted interaction layer.
#pragma once

#include "common/interfaccia/InterazioneProva.h"
#include "tests/support/AmbienteFile.h"

class Ambiente : public AmbienteFile {
protected:
    InterazioneProva ui;
};
