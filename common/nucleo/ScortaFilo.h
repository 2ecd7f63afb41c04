// Memory that a thread keeps between two pieces of work of one kind, such as
// the block an archive reading reads into or the lines of a result list. A
// piece of work takes it when it starts and gives it back when it ends, so
// that work repeated one piece after the other writes into pages it already
// has: memory freshly asked for comes as pages that the system hands over
// and clears one by one at their first touch, at every repetition.
//
// Only memory is kept, never what it held: whoever takes it treats it as
// empty. Each thread keeps its own, so no two threads ever share one; a piece
// of work that starts while another one of its thread holds the memory (one
// started from inside the other) finds none and makes its own. Of two given
// back the larger stays, and nothing larger than `massimo` bytes is kept.
//
// Memoria is movable, empty when default-built, and tells its size in bytes
// with capienza().
#pragma once

#include <QtGlobal>
#include <utility>

template <typename Memoria, qsizetype massimo> class ScortaFilo {
public:
    // What the thread kept; empty when it kept nothing.
    static Memoria Prendi() {
        Memoria* tenuta = Tenuta();
        return tenuta ? std::exchange(*tenuta, Memoria{}) : Memoria{};
    }

    // Keeps the memory for the next Prendi of the thread, unless the thread
    // keeps a larger one already or it is larger than `massimo`; otherwise it
    // is freed.
    static void Rendi(Memoria&& memoria) {
        Memoria* tenuta = Tenuta();
        if (tenuta && memoria.capienza() <= massimo && memoria.capienza() > tenuta->capienza()) {
            *tenuta = std::move(memoria);
        }
    }

private:
    struct Custode {
        bool& finita;
        Memoria memoria{};
        ~Custode() { finita = true; }
    };

    // The thread's memory; none once the thread's end has freed it (an
    // object that ends after that, such as a static one of the main thread,
    // frees its own memory as usual).
    static Memoria* Tenuta() {
        // A flag without destructor: it can be asked until the thread is gone.
        thread_local bool finita = false;
        if (finita) {
            return nullptr;
        }
        thread_local Custode custode{finita};
        return &custode.memoria;
    }
};
