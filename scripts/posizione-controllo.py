#!/usr/bin/python3
# Debian's own Python, for which the accessibility binding (python3-gi,
# gir1.2-atspi-2.0) is installed.
# Finds a control of the running program on the screen through the
# accessibility bus and prints the screen point of its middle, "x y", for
# xdotool. Used by scripts/schermate.sh, which clicks there with a real mouse
# event; the control is named by what a screen reader reads out (its caption,
# or a picture button's hint), so the walk does not depend on where a layout
# puts it.
#   posizione-controllo.py [--ruolo ROLE] [--inizio] [--indice N] NAME
#   posizione-controllo.py --elenco
# NAME is compared with the control's accessible name, then with its
# description (the hint); with --inizio a name that begins with NAME is
# enough (a line of a list is found by its first words). ROLE is an accessibility role name ("push button",
# "check box", "page tab", "text", ...). Only controls on screen count, those
# of the active window first; --indice picks the N-th match (from 0) in
# reading order. Waits up to 10 seconds for the control to appear; exits 1
# when it does not. --elenco lists the controls on screen of the active
# window instead, with role, name, hint and place, for whoever extends the
# walk.
import argparse
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The application name the program gives itself, which the bus shows.
PROGRAMMA = "Quadrivello"


def visibile(oggetto):
    stati = oggetto.get_state_set()
    return stati.contains(Atspi.StateType.SHOWING) and stati.contains(Atspi.StateType.VISIBLE)


def figli(oggetto):
    for i in range(oggetto.get_child_count()):
        figlio = oggetto.get_child_at_index(i)
        if figlio is not None:
            yield figlio


def corrisponde(oggetto, criterio):
    if criterio.ruolo and oggetto.get_role_name() != criterio.ruolo:
        return False
    testi = [(oggetto.get_name() or "").strip(), (oggetto.get_description() or "").strip()]
    if criterio.inizio:
        return any(t.startswith(criterio.nome) for t in testi)
    return criterio.nome in testi


def cerca(oggetto, criterio, trovati):
    if not visibile(oggetto):
        return
    if corrisponde(oggetto, criterio):
        trovati.append(oggetto)
    for figlio in figli(oggetto):
        cerca(figlio, criterio, trovati)


def candidati(criterio):
    desktop = Atspi.get_desktop(0)
    attive, altre = [], []
    for applicazione in figli(desktop):
        if applicazione.get_name() != PROGRAMMA:
            continue
        for finestra in figli(applicazione):
            trovati = []
            cerca(finestra, criterio, trovati)
            if finestra.get_state_set().contains(Atspi.StateType.ACTIVE):
                attive += trovati
            else:
                altre += trovati
    return attive + altre


def rettangolo(oggetto):
    """The part of the control on screen: a long line of a list is cut at
    the list's edge."""
    r = oggetto.get_extents(Atspi.CoordType.SCREEN)
    x0, y0, x1, y1 = r.x, r.y, r.x + r.width, r.y + r.height
    genitore = oggetto.get_parent()
    if genitore is not None and genitore.get_role_name() in ("list", "table", "tree"):
        g = genitore.get_extents(Atspi.CoordType.SCREEN)
        x0, y0 = max(x0, g.x), max(y0, g.y)
        x1, y1 = min(x1, g.x + g.width), min(y1, g.y + g.height)
    return x0, y0, x1, y1


def elenca(oggetto, livello=0):
    if not visibile(oggetto):
        return
    nome = (oggetto.get_name() or "").strip()
    suggerimento = (oggetto.get_description() or "").strip()
    r = oggetto.get_extents(Atspi.CoordType.SCREEN)
    print(f"{'  ' * livello}{oggetto.get_role_name()} \"{nome}\" [{suggerimento}] "
          f"{r.x},{r.y} {r.width}x{r.height}")
    if oggetto.get_role_name() in ("list", "table", "tree"):
        return
    for figlio in figli(oggetto):
        elenca(figlio, livello + 1)


def elenco():
    for applicazione in figli(Atspi.get_desktop(0)):
        if applicazione.get_name() != PROGRAMMA:
            continue
        for finestra in figli(applicazione):
            if finestra.get_state_set().contains(Atspi.StateType.ACTIVE):
                elenca(finestra)
    return 0


def main():
    if sys.argv[1:] == ["--elenco"]:
        return elenco()
    argomenti = argparse.ArgumentParser()
    argomenti.add_argument("--ruolo", default="")
    argomenti.add_argument("--inizio", action="store_true")
    argomenti.add_argument("--indice", type=int, default=0)
    argomenti.add_argument("nome")
    a = argomenti.parse_args()
    fine = time.monotonic() + 10
    while True:
        trovati = candidati(a)
        if len(trovati) > a.indice:
            x0, y0, x1, y1 = rettangolo(trovati[a.indice])
            if x1 > x0 and y1 > y0:
                print((x0 + x1) // 2, (y0 + y1) // 2)
                return 0
        if time.monotonic() > fine:
            print(f"no control \"{a.nome}\" on screen", file=sys.stderr)
            return 1
        time.sleep(0.3)


if __name__ == "__main__":
    sys.exit(main())
