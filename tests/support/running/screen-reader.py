#!/usr/bin/python3
"""Reads and drives the running player over the accessibility bus, as a screen reader does.

A list is a table, whose rows are its items; each row is named from the names of its cells, joined by ", ".

Usage: screen-reader.py rows LIST         the names of the list's items in sight, one a line
       screen-reader.py places LIST INDEX...
                                          the number of the list's rows and columns as its table tells them, then
                                          for each index asked for the row that the first cell there gives as its
                                          own, its role and the row's name
       screen-reader.py read-all LIST     reads the name of every row's first cell, and says how many rows it read
       screen-reader.py read-every-cell LIST
                                          reads the name of every cell of every row, and says how many it read
       screen-reader.py press LIST TEXT   presses the item that shows TEXT as one of its cells
       screen-reader.py menu LIST TEXT    opens the menu of the item that shows TEXT as one of its cells
       screen-reader.py where LIST TEXT   the point of the screen in the middle of the second cell of the item that
                                          shows TEXT as one of its cells, as "X Y", for the pointer to click
       screen-reader.py press-in LIST TEXT NAME
                                          presses the button called NAME in a cell of the item that shows TEXT
       screen-reader.py toggle-in LIST TEXT COLUMN
                                          toggles the cell called COLUMN of the item that shows TEXT, as a check box
                                          in a table is toggled
       screen-reader.py press-button NAME presses a button, or one of a group of which one is chosen, such as the
                                          sidebar's pages
       screen-reader.py set-text FIELD TEXT
                                          sets a field's text as a dictation tool does
       screen-reader.py focus NAME        moves the focus to the control of that name, as a screen reader does
       screen-reader.py keys KEY...       presses each key ("Tab", "shift+Tab") as a person does, and says after each
                                          the role and name of the object that the focus went to, one a line, or
                                          "stayed" if it went nowhere
       screen-reader.py notices           says "ready" once it listens, then the name of each notice as it shows,
                                          one a line, until its input ends
       screen-reader.py windows           says "ready" once it listens, then, one a line, "activate" and the name of each
                                          window of the program that is told activated, and "focus", the role and
                                          the name of each object that is told focused, until its input ends
       screen-reader.py slow-keys [MS [KEY...]]
                                          listens for every key and answers for each MS milliseconds (by default 50)
                                          after it comes, as a busy reader does, and takes for itself the keys of
                                          those names ("KP_8"), as a reader takes its own; says "ready" once it
                                          listens, "took KEY" as it takes one, and listens until its input ends
       screen-reader.py count KIND        listens for the player's events of that kind ("object:children-changed:add");
                                          says "ready" once it listens, then at each line read the number heard
                                          since the one before, and listens until its input ends
       screen-reader.py listen KIND       listens for the events of that kind of every program, asking nothing of any;
                                          says "ready" once it listens, and listens until its input ends
       screen-reader.py describe NAME     what a screen reader learns of each object in sight of that name, one a
                                          line: role, description, states and value
       screen-reader.py in-sight NAME     "yes" if the first object in sight of that name lies on the screen inside each
                                          object around it, as one that a scroll shows, else "no"
       screen-reader.py showing NAME      the role and name of each object in sight inside the one of that name, one a
                                          line, depth first, as a screen reader's review of a window walks them
       screen-reader.py texts FIELD [OFFSET...]
                                          asks the field for the text at, before and after each offset (by default
                                          every one from -3 to one past the end), of each kind of boundary, and
                                          says each answer, one a line: "at word-start 3", its text, start and end;
                                          "no answer" ends it if the field does not answer within a few seconds
       screen-reader.py selection LIST [CHILD]
                                          whether the list's table offers a selection, then, if it does, the row
                                          and column of each cell that it says is selected, one a line; then the
                                          row and column of the cells at its top left and bottom left corners;
                                          then, with CHILD, selects that child of the table
       screen-reader.py at LIST X Y [X Y...]
                                          the row and column of the cell that the list's table answers at each point,
                                          one a line, or "nothing"; a point is given from the table's top left corner,
                                          and a coordinate that starts with "w" or "h" from its width or height, so
                                          that "w-1 h-1" is its bottom right pixel
       screen-reader.py hold LIST INDEX...
                                          holds the list and the cells of its rows at those indexes, and hears
                                          what it is told of them; at each line read, tells for each whether it is
                                          still there, and if not whether its going was told
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def player():
    """The player, or the program that RAVO_READER_APPLICATION names."""
    name = os.environ.get("RAVO_READER_APPLICATION", "RavoMusic")
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application and application.get_name() == name:
            return application
    sys.exit(f"{name} is not on the accessibility bus.")


def find(node, name, roles):
    """The first object in sight of one of the roles (any that takes the focus, for None) and with the name, depth
    first, outside tables."""
    node.clear_cache()
    if roles is None:
        fits = node.get_state_set().contains(Atspi.StateType.FOCUSABLE)
    else:
        fits = node.get_role() in roles
    if fits and node.get_name() == name:
        return node
    # A table's cells are found through the table, rather than one by one among its many children.
    if node.get_role() == Atspi.Role.TABLE or not node.get_state_set().contains(Atspi.StateType.SHOWING):
        return None
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        found = child and find(child, name, roles)
        if found:
            return found
    return None


def found(name, roles):
    node = find(player(), name, roles)
    if not node:
        sys.exit(f"Nothing in sight is called {name!r}.")
    return node


def is_showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def table(list_name):
    return found(list_name, {Atspi.Role.TABLE})


def cells(shown, row):
    """The cells of a row, found through the table as a screen reader finds them."""
    return [Atspi.Table.get_accessible_at(shown, row, column) for column in range(Atspi.Table.get_n_columns(shown))]


def row_name(row_cells):
    return ", ".join(cell.get_name() for cell in row_cells if cell.get_name())


def items(list_name):
    """The cells of each row in sight, which follow one another in a long list."""
    shown = table(list_name)
    in_sight = []
    for row in range(Atspi.Table.get_n_rows(shown)):
        row_cells = cells(shown, row)
        if is_showing(row_cells[0]):
            in_sight.append(row_cells)
        elif in_sight:
            break
    return in_sight


def places(list_name, *rows):
    shown = table(list_name)
    print(f"{Atspi.Table.get_n_rows(shown)}\t{Atspi.Table.get_n_columns(shown)}")
    for row in rows:
        row_cells = cells(shown, int(row))
        place = Atspi.Table.get_row_at_index(shown, row_cells[0].get_index_in_parent())
        print(f"{place}\t{row_cells[0].get_role_name()}\t{row_name(row_cells)}")


def read_all(list_name):
    shown = table(list_name)
    rows = Atspi.Table.get_n_rows(shown)
    for row in range(rows):
        Atspi.Table.get_accessible_at(shown, row, 0).get_name()
    print(rows)


def read_every_cell(list_name):
    shown = table(list_name)
    rows, columns = Atspi.Table.get_n_rows(shown), Atspi.Table.get_n_columns(shown)
    for row in range(rows):
        for column in range(columns):
            Atspi.Table.get_accessible_at(shown, row, column).get_name()
    print(rows * columns)


def place_of(shown, cell):
    index = cell.get_index_in_parent()
    return f"{Atspi.Table.get_row_at_index(shown, index)}\t{Atspi.Table.get_column_at_index(shown, index)}"


def selection(list_name, child=None):
    shown = table(list_name)
    offers = "Selection" in shown.get_interfaces()
    print("offers a selection" if offers else "offers no selection")
    if not offers:
        return
    for index in range(Atspi.Selection.get_n_selected_children(shown)):
        print(place_of(shown, Atspi.Selection.get_selected_child(shown, index)))
    extents = Atspi.Component.get_extents(shown, Atspi.CoordType.SCREEN)
    for y in (extents.y + 1, extents.y + extents.height - 1):
        cell = Atspi.Component.get_accessible_at_point(shown, extents.x + 1, y, Atspi.CoordType.SCREEN)
        print(place_of(shown, cell) if cell else "nothing")
    if child is not None:
        print(Atspi.Selection.select_child(shown, int(child)))


def at(list_name, *coordinates):
    shown = table(list_name)
    extents = Atspi.Component.get_extents(shown, Atspi.CoordType.SCREEN)

    def offset(text, size):
        return size + int(text[1:] or 0) if text[0] in "wh" else int(text)

    for x, y in zip(coordinates[::2], coordinates[1::2]):
        point = extents.x + offset(x, extents.width), extents.y + offset(y, extents.height)
        cell = Atspi.Component.get_accessible_at_point(shown, *point, Atspi.CoordType.SCREEN)
        print(place_of(shown, cell) if cell else "nothing")


def is_gone(node):
    node.clear_cache()
    try:
        return node.get_state_set().contains(Atspi.StateType.DEFUNCT)
    except GLib.Error:
        return True


def hold(list_name, *rows):
    shown = table(list_name)
    held = {row: cells(shown, int(row)) for row in rows}
    for row_cells in held.values():
        row_name(row_cells)
    told_gone = []

    # A table that tells of a change to all its rows at once has told of each row that went.
    resets = []
    verdicts = {}

    def hear(event):
        if event.type.startswith("object:children-changed:remove"):
            told_gone.append(event.any_data)
        elif event.type == "object:model-changed" and event.source == shown:
            resets.append(True)

    listener = Atspi.EventListener.new(hear)
    listener.register("object:children-changed")
    listener.register("object:model-changed")
    # As a screen reader does; the toolkit tells of objects that went only to those that listen for state changes.
    listener.register("object:state-changed")
    # The player learns of a listener before it answers the next question.
    shown.get_name()
    print("ready", flush=True)

    def check(source, condition):
        if not source.readline():
            GLib.MainLoop.quit(loop)
            return False
        # What the player told before it answers this has arrived, and is heard before the answers are judged.
        shown.clear_cache()
        shown.get_name()
        while GLib.MainContext.default().pending():
            GLib.MainContext.default().iteration(False)
        print(f"list\t{'gone' if is_gone(shown) else 'there'}\t{shown.get_name()}")
        # A cell that went since the last check was told if the table was reset since then, or it was told gone.
        was_reset = bool(resets)
        resets.clear()
        for key, row_cells in held.items():
            gone = [cell for cell in row_cells if is_gone(cell)]
            if not gone:
                print(f"{key}\tthere\t{row_name(row_cells)}")
            elif len(gone) < len(row_cells):
                print(f"{key}\tpartly gone")
            else:
                if key not in verdicts:
                    told = was_reset or all(any(cell == other for other in told_gone) for cell in gone)
                    verdicts[key] = "told" if told else "untold"
                print(f"{key}\tgone\t{verdicts[key]}")
        print("end", flush=True)
        return True

    loop = GLib.MainLoop()
    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, check)
    loop.run()


def listen_until_input_ends():
    """Says "ready", then hears what it listens for until its input ends."""
    print("ready", flush=True)

    def read(source, condition):
        if source.readline():
            return True
        loop.quit()
        return False

    loop = GLib.MainLoop()
    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, read)
    loop.run()


def notices():
    application = player()
    # The library hands on events that come while it waits for an answer, so one may come before "ready" is said.
    # The player may not have known of the listener when it told that one: it is not heard at all, rather than
    # said where "ready" is awaited.
    listening = []

    def hear(event):
        if listening and event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
            print(event.source.get_name(), flush=True)

    listener = Atspi.EventListener.new(hear)
    listener.register("object:state-changed:showing")
    # The player learns of a listener before it answers the next question.
    application.get_name()
    listening.append(True)
    listen_until_input_ends()


def windows():
    application = player()

    def hear(event):
        try:
            if event.sender != application:
                return
            if event.type == "window:activate":
                print(f"activate\t{event.source.get_name()}", flush=True)
            elif event.detail1:
                print(f"focus\t{event.source.get_role_name()}\t{event.source.get_name()}", flush=True)
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(hear)
    listener.register("window:activate")
    listener.register("object:state-changed:focused")
    # The player learns of a listener before it answers the next question.
    application.get_name()
    listen_until_input_ends()


def count(kind):
    application = player()
    heard = []

    def hear(event):
        if event.sender == application:
            heard.append(event.type)

    listener = Atspi.EventListener.new(hear)
    listener.register(kind)
    # The player learns of a listener before it answers the next question.
    application.get_name()
    print("ready", flush=True)

    def tell(source, condition):
        if not source.readline():
            loop.quit()
            return False
        # What the player told before it answers this has arrived, and is heard before it is counted.
        application.clear_cache()
        application.get_name()
        while GLib.MainContext.default().pending():
            GLib.MainContext.default().iteration(False)
        print(len(heard), flush=True)
        heard.clear()
        return True

    loop = GLib.MainLoop()
    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, tell)
    loop.run()


def listen(kind):
    listener = Atspi.EventListener.new(lambda event: None)
    listener.register(kind)
    listen_until_input_ends()


def slow_keys(late="50", *own):
    # Known by their keysyms, as Orca knows its keys.
    gi.require_version("Gdk", "3.0")
    from gi.repository import Gdk

    taking = {Gdk.keyval_from_name(name): name for name in own}

    def hear(event):
        time.sleep(int(late) / 1000)
        taken = event.id in taking
        if taken and event.type == Atspi.EventType.KEY_PRESSED_EVENT:
            print(f"took {taking[event.id]}", flush=True)
        return taken

    keys = Atspi.DeviceListener.new(hear)
    kinds = (1 << Atspi.EventType.KEY_PRESSED_EVENT) | (1 << Atspi.EventType.KEY_RELEASED_EVENT)
    # A reader that may take a key answers before the key goes on.
    answering = Atspi.KeyListenerSyncType.SYNCHRONOUS | Atspi.KeyListenerSyncType.CANCONSUME
    # With every set of modifiers, NumLock's too, as Orca listens.
    for modifiers in range(256):
        Atspi.register_keystroke_listener(keys, None, modifiers, kinds, answering)
    # The player hands keys to readers while any listens for its events.
    application = player()
    listener = Atspi.EventListener.new(lambda event: None)
    listener.register("object:state-changed:focused")
    application.get_name()
    listen_until_input_ends()


def press_button(name):
    button = found(name, {Atspi.Role.PUSH_BUTTON, Atspi.Role.RADIO_BUTTON})
    button.get_action_iface().do_action(0)


def row_showing(list_name, text):
    """The cells of the row in sight that shows the text as one of its cells, or none."""
    return next((row_cells for row_cells in items(list_name) if text in row_name(row_cells).split(", ")), None)


def action_names(actions):
    return [actions.get_action_name(index) for index in range(actions.get_n_actions())]


def press(list_name, text, action="Press"):
    row_cells = row_showing(list_name, text)
    if not row_cells:
        sys.exit(f"No item of {list_name!r} shows {text!r}.")
    actions = row_cells[0].get_action_iface()
    actions.do_action(action_names(actions).index(action))


def where(list_name, text):
    row_cells = row_showing(list_name, text)
    if not row_cells:
        sys.exit(f"No item of {list_name!r} shows {text!r}.")
    extents = Atspi.Component.get_extents(row_cells[min(1, len(row_cells) - 1)], Atspi.CoordType.SCREEN)
    print(f"{extents.x + extents.width // 2} {extents.y + extents.height // 2}")


def press_in(list_name, text, name):
    for cell in row_showing(list_name, text) or []:
        for index in range(cell.get_child_count()):
            part = cell.get_child_at_index(index)
            if part.get_name() == name:
                part.get_action_iface().do_action(0)
                return
    sys.exit(f"No item of {list_name!r} that shows {text!r} has a button called {name!r}.")


def toggle_in(list_name, text, column_name):
    """Toggles the cell of the column in the row that shows the text, as a reader toggles a check box in a table."""
    for cell in row_showing(list_name, text) or []:
        if cell.get_name() == column_name:
            actions = cell.get_action_iface()
            names = action_names(actions)
            if "toggle" not in names:
                sys.exit(f"The cell {column_name!r} cannot be toggled: {names}.")
            actions.do_action(names.index("toggle"))
            return
    sys.exit(f"No item of {list_name!r} that shows {text!r} has a cell called {column_name!r}.")


def set_text(field_name, text):
    field = found(field_name, {Atspi.Role.TEXT, Atspi.Role.ENTRY})
    # The named field may hold the editable text within it.
    while field and not field.get_editable_text_iface():
        field = field.get_child_at_index(0) if field.get_child_count() else None
    if not field:
        sys.exit(f"{field_name!r} takes no text.")
    field.get_editable_text_iface().set_text_contents(text)


def named(node, name):
    """Every object in sight with the name, depth first. One that goes as it is asked, as an item of a list of
    completions that changes, is in sight no longer."""
    node.clear_cache()
    found = [node] if node.get_name() == name else []
    if node.get_state_set().contains(Atspi.StateType.SHOWING):
        for index in range(node.get_child_count()):
            try:
                child = node.get_child_at_index(index)
                found += named(child, name) if child else []
            except GLib.Error:
                pass
    return found


STATES = {
    Atspi.StateType.EDITABLE: "editable",
    Atspi.StateType.READ_ONLY: "read-only",
    Atspi.StateType.FOCUSABLE: "focusable",
    Atspi.StateType.FOCUSED: "focused",
    Atspi.StateType.CHECKED: "checked",
}


def describe(name):
    for node in named(player(), name):
        try:
            states = node.get_state_set()
            facts = [node.get_role_name(), node.get_description(),
                     " ".join(word for state, word in STATES.items() if states.contains(state))]
            if "Value" in node.get_interfaces():
                numbers = (node.get_current_value(), node.get_minimum_value(), node.get_maximum_value(),
                           node.get_minimum_increment())
                facts.append(" ".join(f"{number:g}" for number in numbers))
        except GLib.Error:
            # It went after it was found.
            continue
        print(" | ".join(facts))


def in_sight(name):
    node = found(name, None)
    def inside(outer, inner):
        return (outer.x <= inner.x and outer.y <= inner.y and inner.x + inner.width <= outer.x + outer.width
                and inner.y + inner.height <= outer.y + outer.height)
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    around = node.get_parent()
    while around and around.get_role() != Atspi.Role.APPLICATION:
        if not inside(around.get_extents(Atspi.CoordType.SCREEN), extents):
            print("no")
            return
        around = around.get_parent()
    print("yes")


def showing(name):
    def walk(node):
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child and is_showing(child):
                print(f"{child.get_role_name()}\t{child.get_name()}")
                walk(child)

    walk(named(player(), name)[0])


BOUNDARIES = {
    "char": Atspi.TextBoundaryType.CHAR,
    "word-start": Atspi.TextBoundaryType.WORD_START,
    "word-end": Atspi.TextBoundaryType.WORD_END,
    "sentence-start": Atspi.TextBoundaryType.SENTENCE_START,
    "sentence-end": Atspi.TextBoundaryType.SENTENCE_END,
    "line-start": Atspi.TextBoundaryType.LINE_START,
    "line-end": Atspi.TextBoundaryType.LINE_END,
}


def texts(field_name, *offsets):
    field = found(field_name, {Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT})
    asked = [int(offset) for offset in offsets] or range(-3, field.get_character_count() + 2)
    # A field that hangs answers nothing ever; a few seconds tell it from a slow one.
    Atspi.set_timeout(5000, 5000)
    questions = {"at": Atspi.Text.get_text_at_offset, "before": Atspi.Text.get_text_before_offset,
                 "after": Atspi.Text.get_text_after_offset}
    for where, ask in questions.items():
        for name, boundary in BOUNDARIES.items():
            for offset in asked:
                try:
                    answer = ask(field, offset, boundary)
                except GLib.Error:
                    print(f"{where} {name} {offset}\tno answer", flush=True)
                    return
                print(f"{where} {name} {offset}\t{answer.content}\t{answer.start_offset}\t{answer.end_offset}",
                      flush=True)


def focus(name):
    if not found(name, None).grab_focus():
        sys.exit(f"{name!r} does not take the focus.")


def keys(*names):
    application = player()
    focused = []

    def hear(event):
        if event.detail1:
            focused.append(event.source)

    listener = Atspi.EventListener.new(hear)
    listener.register("object:state-changed:focused")
    # The player learns of a listener before it answers the next question.
    application.get_name()
    context = GLib.MainContext.default()

    def hear_for(seconds, until=lambda: False):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and not until():
            if not context.iteration(False):
                time.sleep(0.01)

    for name in names:
        focused.clear()
        subprocess.run(["xdotool", "key", name], check=True)
        # A focus that moves is told at once; a key that moves it nowhere is given a moment.
        hear_for(5, lambda: bool(focused))
        hear_for(0.1)
        print(f"{focused[-1].get_role_name()}\t{focused[-1].get_name()}" if focused else "stayed", flush=True)


def main(command, *arguments):
    if command == "rows":
        for row_cells in items(*arguments):
            print(row_name(row_cells))
    elif command == "read-all":
        read_all(*arguments)
    elif command == "read-every-cell":
        read_every_cell(*arguments)
    elif command == "places":
        places(*arguments)
    elif command == "at":
        at(*arguments)
    elif command == "hold":
        hold(*arguments)
    elif command == "selection":
        selection(*arguments)
    elif command == "press":
        press(*arguments)
    elif command == "menu":
        press(*arguments, "ShowMenu")
    elif command == "where":
        where(*arguments)
    elif command == "press-in":
        press_in(*arguments)
    elif command == "toggle-in":
        toggle_in(*arguments)
    elif command == "press-button":
        press_button(*arguments)
    elif command == "set-text":
        set_text(*arguments)
    elif command == "texts":
        texts(*arguments)
    elif command == "focus":
        focus(*arguments)
    elif command == "keys":
        keys(*arguments)
    elif command == "describe":
        describe(*arguments)
    elif command == "notices":
        notices()
    elif command == "windows":
        windows()
    elif command == "count":
        count(*arguments)
    elif command == "listen":
        listen(*arguments)
    elif command == "slow-keys":
        slow_keys(*arguments)
    elif command == "in-sight":
        in_sight(*arguments)
    elif command == "showing":
        showing(*arguments)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(*sys.argv[1:])
