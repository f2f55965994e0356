#!/usr/bin/python3
# Reads the desktop program's main window as a screen reader does, over AT-SPI (the session bus
# of DBUS_SESSION_BUS_ADDRESS and the accessibility bus it names), and says what is wrong.
#
#   atspi_tree.py PROGRAM-NAME DUMP-FILE [ADDRESS]
#
# Waits (up to a deadline) for the program's window to appear in the registry, writes the tree
# to DUMP-FILE, one node a line (role, name, value, states), and names each control that takes
# the keyboard focus but has no name. With ADDRESS it then types ADDRESS as the recipient,
# presses "Send file" and listens until the status line says "Transfer complete.": each status
# and each step of the progress bar must reach the screen reader as a change.
# Exit status: 0 when all is well, 1 with the faults on standard error, 77 when the registry
# cannot be reached (the caller skips).
import sys
import time

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as error:
    print(f"no AT-SPI client library: {error}", file=sys.stderr)
    sys.exit(77)

DEADLINE_S = 60.0

# Roles of what a user acts on or reads as a value.
CONTROLS = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX,
    Atspi.Role.RADIO_BUTTON, Atspi.Role.COMBO_BOX, Atspi.Role.TEXT, Atspi.Role.ENTRY,
    Atspi.Role.PASSWORD_TEXT, Atspi.Role.LIST, Atspi.Role.LIST_BOX, Atspi.Role.TREE,
    Atspi.Role.TREE_TABLE, Atspi.Role.TABLE, Atspi.Role.PROGRESS_BAR, Atspi.Role.SLIDER,
    Atspi.Role.SPIN_BUTTON, Atspi.Role.PAGE_TAB, Atspi.Role.MENU_ITEM,
}


def find_window(program):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != program:
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None and window.get_state_set().contains(Atspi.StateType.SHOWING):
                return window
    return None


def states_of(node):
    states = node.get_state_set()
    said = []
    for state, word in ((Atspi.StateType.FOCUSABLE, "focusable"),
                        (Atspi.StateType.FOCUSED, "focused"),
                        (Atspi.StateType.CHECKED, "checked"),
                        (Atspi.StateType.EDITABLE, "editable"),
                        (Atspi.StateType.READ_ONLY, "read-only")):
        if states.contains(state):
            said.append(word)
    if not states.contains(Atspi.StateType.ENABLED):
        said.append("disabled")
    return said


def walk(node, depth, lines, nameless, found):
    states = node.get_state_set()
    if not states.contains(Atspi.StateType.SHOWING):
        return
    role = node.get_role()
    name = node.get_name() or ""
    line = "  " * depth + f'{node.get_role_name()} "{name}"'
    if "Value" in node.get_interfaces():
        line += f" value={Atspi.Value.get_current_value(node):g}"
    said = states_of(node)
    if said:
        line += " " + " ".join(said)
    lines.append(line)
    found.append(node)
    if not name.strip() and states.contains(Atspi.StateType.FOCUSABLE) and role in CONTROLS:
        nameless.append(line.strip())
    # The rows of a long list are its own business; the first few show that it has them.
    count = node.get_child_count()
    if role in (Atspi.Role.LIST, Atspi.Role.LIST_BOX, Atspi.Role.TREE, Atspi.Role.TABLE,
                Atspi.Role.TREE_TABLE):
        count = min(count, 12)
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, lines, nameless, found)


def named(found, role, name):
    return next((n for n in found if n.get_role() == role and n.get_name() == name), None)


def send_and_listen(found, address, dump):
    field = named(found, Atspi.Role.TEXT, "Recepient IP")
    send = named(found, Atspi.Role.PUSH_BUTTON, "Send file")
    if field is None or send is None:
        return ["no recipient field or Send file button to send with"]
    heard = []
    loop = GLib.MainLoop()

    def on_event(event):
        source = event.source
        try:
            role = source.get_role() if source is not None else None
        except GLib.Error:
            return  # gone already: a row that a newer one replaced
        if role is None:
            return
        if role == Atspi.Role.LABEL and event.type.endswith("accessible-name"):
            heard.append(("status", source.get_name() or ""))
            if source.get_name() == "Transfer complete.":
                loop.quit()
        elif role == Atspi.Role.PROGRESS_BAR and "accessible-value" in event.type:
            heard.append(("progress", f"{Atspi.Value.get_current_value(source):g}"))

    listener = Atspi.EventListener.new(on_event)
    kinds = ("object:property-change:accessible-name", "object:property-change:accessible-value")
    for kind in kinds:
        listener.register(kind)
    Atspi.EditableText.set_text_contents(field, address)
    Atspi.Action.do_action(send, 0)
    GLib.timeout_add_seconds(int(DEADLINE_S), loop.quit)
    loop.run()
    for kind in kinds:
        listener.deregister(kind)
    with open(dump, "a", encoding="utf-8") as out:
        out.write(f"# heard while sending to {address}:\n")
        for what, text in heard:
            out.write(f'#   {what} "{text}"\n')
    faults = []
    if ("status", "Transfer complete.") not in heard:
        faults.append(f"the status line's changes were not announced: {heard!r}")
    if not any(what == "progress" for what, _ in heard):
        faults.append(f"the progress bar's value changes were not announced: {heard!r}")
    return faults


def main():
    program, dump = sys.argv[1], sys.argv[2]
    try:
        Atspi.init()
        Atspi.get_desktop(0).get_child_count()
    except GLib.Error as error:
        print(f"the accessibility registry cannot be reached: {error.message}", file=sys.stderr)
        return 77

    started = time.monotonic()
    window = None
    while window is None and time.monotonic() - started < DEADLINE_S:
        try:
            window = find_window(program)
        except GLib.Error:
            window = None
        if window is None:
            time.sleep(0.1)  # polled against the deadline: the registry tells no "ready"
    if window is None:
        print(f"{program}'s window never showed in the accessibility registry", file=sys.stderr)
        return 1

    lines, nameless, found = [], [], []
    walk(window, 0, lines, nameless, found)
    with open(dump, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    faults = [f"a control that takes the focus has no name: {n}" for n in nameless]

    # Statuses and progress are announced: the status line's name changes with its text, the
    # bar's value with the transfer. The send goes to this copy's own receiver.
    if len(sys.argv) > 3:
        faults += send_and_listen(found, sys.argv[3], dump)
        lines, found = [], []
        walk(window, 0, lines, [], found)
        with open(dump, "a", encoding="utf-8") as out:
            out.write("# after the transfer:\n" + "\n".join(lines) + "\n")

    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
