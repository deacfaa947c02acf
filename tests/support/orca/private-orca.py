#!/usr/bin/python3
"""Starts Orca, the screen reader, as /usr/bin/orca does, with the same arguments.

Orca refuses to start while any other Orca of the same user runs on the machine, whatever desktop that one reads.
Each test has a desktop of its own, with its own buses, and several of them run at once; so this leaves that one
check out, and nothing else.
"""

import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
# A launcher that no longer has that check, or no main, would start with the check still in place, or not at all.
for name in ("otherOrcas", "main"):
    if not callable(getattr(launcher, name, None)):
        sys.exit(f"/usr/bin/orca has no {name}() any more; {__file__} must follow how it starts now.")
launcher.otherOrcas = lambda: []
sys.exit(launcher.main())
