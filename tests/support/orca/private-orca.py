#!/usr/bin/python3
"""Starts Orca, the screen reader, as /usr/bin/orca does, with the same arguments.

Orca refuses to start while any other Orca of the same user runs on the machine, whatever desktop that one reads.
Each test has a desktop of its own, with its own buses, and several of them run at once; so this leaves that one
check out.

Python runs the handler of a signal at the next point where Python checks for one. Orca waits for the bus's events
in a loop of C code, so one with nothing left to do, as on a desktop where nothing changes, never heard a TERM: each
signal wakes the loop through a pipe that it watches, and the handler runs at once. One such point is the end of each
write to a file, and Orca writes its log line by line as it handles an event: a TERM that came then ran Orca's
handler inside the write of a line, where the handler's own first line, to the same log, failed as a reentrant write,
and Orca, with the signal spent, went on as if never told. So the loop itself takes HUP, INT and TERM, as any other
event, and calls Orca's handler for them between events.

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

handleInPython = signal.signal
takenByTheLoop = (signal.SIGHUP, signal.SIGINT, signal.SIGTERM)


def handleInTheLoop(number, handler):
    """Sets the handler as signal.signal does and, for a signal that the loop can take, has the loop call it."""
    previous = handleInPython(number, handler)
    if number in takenByTheLoop and callable(handler):
        def onSignal():
            handler(number, None)
            return GLib.SOURCE_CONTINUE

        # Set after Python's own handler, which it replaces in the kernel; Python still reports Orca's handler.
        GLib.unix_signal_add(GLib.PRIORITY_HIGH, number, onSignal)
    return previous


signal.signal = handleInTheLoop
faulthandler.register(signal.SIGUSR1, file=sys.stderr, all_threads=True)
sys.exit(launcher.main())
