#!/usr/bin/python3
"""Starts Orca, the screen reader, as /usr/bin/orca does, with the same arguments.

Orca refuses to start while any other Orca of the same user runs on the machine, whatever desktop that one reads.
Each test has a desktop of its own, with its own buses, and several of them run at once; so this leaves that one
check out.

Orca waits for the bus's events in a loop of C code, and Python runs the handler of a signal only when some Python
code runs next: an Orca with nothing left to do, as on a desktop where nothing changes, never heard a TERM. So each
signal also wakes the loop through a pipe that it watches, and the handler runs at once.

On a USR1 it writes where each of its threads is in Python to what it prints, so that a hang shows where it is.
"""

import faulthandler
import importlib.machinery
import importlib.util
import os
import signal
import sys

loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
# A launcher that no longer has that check, or no main, would start with the check still in place, or not at all.
for name in ("otherOrcas", "main"):
    if not callable(getattr(launcher, name, None)):
        sys.exit(f"/usr/bin/orca has no {name}() any more; {__file__} must follow how it starts now.")
launcher.otherOrcas = lambda: []

from gi.repository import GLib  # noqa: E402 (after the launcher, which picks the versions of the libraries)

signalled, woken = os.pipe2(os.O_NONBLOCK | os.O_CLOEXEC)
signal.set_wakeup_fd(woken, warn_on_full_buffer=False)


def takeSignals(pipe, _condition):
    # Running this is what runs the handlers; the bytes only say which signals came.
    try:
        os.read(pipe, 512)
    except BlockingIOError:
        pass
    return GLib.SOURCE_CONTINUE


GLib.unix_fd_add_full(GLib.PRIORITY_HIGH, signalled, GLib.IOCondition.IN, takeSignals)
faulthandler.register(signal.SIGUSR1, file=sys.stderr, all_threads=True)
sys.exit(launcher.main())
