// The global instance of a window: the window is created the first time it
// is asked for (shown, preset, looked into), not at start, and lives until
// DistruggiFinestreCreate destroys it with the others.
//
//   extern IstanzaGlobale<TfrmRicevute> frmRicevute;    // in Ricevute.h
//   IstanzaGlobale<TfrmRicevute> frmRicevute;           // in Ricevute.cpp
//
//   frmRicevute->ApriArchivio(anno);    // creates the card, if it is not yet
//   frmRicevute->show();
//
// The instance stands where a pointer to the window stands: ->, * and the
// conversion to the window's pointer all create it. Whether it exists is
// asked with creata(), which creates nothing; comparing the instance with
// nullptr or testing it as a condition would create it and is refused by the
// compiler.
#pragma once

#include <cstddef>

class QWidget;

class IstanzaFinestra {
public:
    IstanzaFinestra(const IstanzaFinestra&) = delete;
    IstanzaFinestra& operator=(const IstanzaFinestra&) = delete;

    // Whether the window exists now; asking creates nothing.
    bool creata() const { return finestra_ != nullptr; }

    // The window, created now when it does not exist yet. Creating it
    // changes nothing the instance stands for, so asking is const.
    QWidget* finestra() const;

protected:
    constexpr explicit IstanzaFinestra(QWidget* (*crea)()) : crea_(crea) {}
    ~IstanzaFinestra() = default;

private:
    friend void DistruggiFinestreCreate();

    QWidget* (*crea_)();
    mutable QWidget* finestra_ = nullptr;
};

template <typename Finestra> class IstanzaGlobale : public IstanzaFinestra {
public:
    constexpr IstanzaGlobale() : IstanzaFinestra([]() -> QWidget* { return new Finestra(); }) {}

    Finestra* get() const { return static_cast<Finestra*>(finestra()); }
    Finestra* operator->() const { return get(); }
    Finestra& operator*() const { return *get(); }
    operator Finestra*() const { return get(); }

    explicit operator bool() const = delete;
    friend bool operator==(const IstanzaGlobale&, std::nullptr_t) = delete;
};

// Destroys every window created through its global instance, in the reverse
// order of their creation (a window created while another was being created
// counts as created first); a window never asked for is never created and so
// never destroyed. A later request creates the window afresh.
void DistruggiFinestreCreate();
