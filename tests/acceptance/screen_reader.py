"""Drives a running application through its accessibility tree, as a screen reader does: controls
are found by role and name among what is showing, pressed through their assistive action and typed
into through their text interface. Every wait polls the tree with a generous limit, so a slow
(sanitised) build only takes longer. A failure raises WalkFailure naming the step, the page and the
control."""

import subprocess
import time

import pyatspi

# Roles a user can act on; each of them must carry a name a screen reader can speak.
INTERACTIVE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_LINK,
}
# What may never hold the keyboard focus: the root and the scrolling containers. A named filler
# or panel that takes the focus is a control of its own (the video's stage takes Space); an
# unnamed one fails as unnamed.
CONTAINER_ROLES = {
    pyatspi.ROLE_FRAME,
    pyatspi.ROLE_WINDOW,
    pyatspi.ROLE_SCROLL_PANE,
    pyatspi.ROLE_VIEWPORT,
}
# List rows count when they can be chosen or carry an action.
ROW_ROLES = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL}
# Actions that do what a click does, in the order they are preferred.
CLICK_ACTIONS = ("press", "toggle", "click", "activate")
# Children beyond this many are model rows; only those on screen are read.
MANY_CHILDREN = 60

DEFAULT_WAIT = 60.0
POLL_INTERVAL = 0.2


class WalkFailure(Exception):
    pass


ROLE_NAMES = {value: name[len("ROLE_"):].lower().replace("_", " ")
              for name, value in vars(pyatspi).items() if name.startswith("ROLE_") and isinstance(value, int)}


def describe_role(role):
    return ROLE_NAMES.get(role, str(role))


def safe(call, fallback=None):
    """The tree changes while it is read: a control that went away answers fallback."""
    try:
        return call()
    except Exception:  # noqa: BLE001 - any D-Bus error means the object is gone
        return fallback


def is_showing(accessible):
    states = safe(accessible.getState)
    return states is not None and states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def showing_children(accessible):
    count = safe(lambda: accessible.childCount, 0)
    if count > MANY_CHILDREN:
        # A view's rows: ask for the ones under its visible area instead of reading thousands.
        for child in rows_on_screen(accessible):
            yield child
        return
    for index in range(count):
        child = safe(lambda: accessible.getChildAtIndex(index))
        if child is not None and is_showing(child):
            yield child


def rows_on_screen(view):
    component = safe(view.queryComponent)
    if component is None:
        return
    x, y, width, height = component.getExtents(pyatspi.DESKTOP_COORDS)
    seen = set()
    step = 12
    for row_y in range(y + 2, y + height - 1, step):
        for column_x in (x + width // 4, x + width // 2, x + 3 * width // 4):
            child = safe(lambda: component.getAccessibleAtPoint(column_x, row_y, pyatspi.DESKTOP_COORDS))
            if child is None:
                continue
            key = safe(lambda: child.path, None) or id(child)
            if key not in seen and is_showing(child):
                seen.add(key)
                yield child


def showing_tree(root, path=()):
    """Every showing accessible under root, with the path of role:name pairs that leads to it."""
    for child in showing_children(root):
        role, name = safe(child.getRole), safe(lambda: child.name, "")
        # Unnamed fillers are layout, not something a user could tell apart in a path.
        here = path if role == pyatspi.ROLE_FILLER and not name else path + (f"{describe_role(role)}:{name}",)
        yield child, here
        yield from showing_tree(child, here)


def action_names(accessible):
    action = safe(accessible.queryAction)
    if action is None:
        return []
    return [safe(lambda: action.getName(i), "").lower() for i in range(safe(lambda: action.nActions, 0))]


def names_its_row(cell):
    """A row is read by its first cell: in a table of several columns, the others may be empty."""
    parent = safe(lambda: cell.parent)
    table = safe(parent.queryTable) if parent is not None else None
    if table is None or safe(lambda: table.nColumns, 1) <= 1:
        return True
    return safe(lambda: table.getColumnAtIndex(cell.getIndexInParent()), 0) == 0


def needs_name(accessible):
    role = safe(accessible.getRole)
    if role in INTERACTIVE_ROLES:
        return True
    if role == pyatspi.ROLE_TEXT:
        states = safe(accessible.getState)
        return states is not None and states.contains(pyatspi.STATE_EDITABLE)
    if role in ROW_ROLES:
        if not names_its_row(accessible):
            return False
        states = safe(accessible.getState)
        selectable = states is not None and states.contains(pyatspi.STATE_SELECTABLE)
        return selectable or any(name in CLICK_ACTIONS for name in action_names(accessible))
    return False


class Screen:
    """One application as a screen reader sees it; `step` and `page` name where a failure happened."""

    def __init__(self, application_name, shots_dir):
        self.application_name = application_name
        self.shots_dir = shots_dir
        self.step = "start"
        self.shot_number = 0
        self.app = None

    # --- where we are -------------------------------------------------------------------------

    def fail(self, what):
        raise WalkFailure(f"step '{self.step}', page '{self.page_title()}': {what}")

    def connect(self, timeout=DEFAULT_WAIT):
        """Waits until the application shows a window on the accessibility bus."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(safe(lambda: desktop.childCount, 0)):
                app = safe(lambda: desktop.getChildAtIndex(index))
                if app is not None and safe(lambda: app.name) == self.application_name \
                        and any(True for _ in showing_children(app)):
                    self.app = app
                    return
            time.sleep(POLL_INTERVAL)
        raise WalkFailure(f"step '{self.step}': {self.application_name} showed no window on the "
                          f"accessibility bus within {timeout:.0f} s")

    def windows(self):
        return list(showing_children(self.app)) if self.app is not None else []

    def page_title(self):
        """The title of the page on top: the first label showing, which is its top bar's title."""
        for window in self.windows():
            for accessible, _ in showing_tree(window):
                if safe(accessible.getRole) == pyatspi.ROLE_LABEL:
                    name = safe(lambda: accessible.name, "")
                    if name:
                        return name
        return "(no page)"

    # --- finding ------------------------------------------------------------------------------

    def find_all(self, role, name=None, within=None, contains=None):
        roots = [within] if within is not None else self.windows()
        found = []
        for root in roots:
            for accessible, _ in showing_tree(root):
                if safe(accessible.getRole) != role:
                    continue
                text = safe(lambda: accessible.name, "")
                if (name is None or text == name) and (contains is None or contains in text):
                    found.append(accessible)
        return found

    def wait_for(self, role, name=None, within=None, contains=None, timeout=DEFAULT_WAIT):
        deadline = time.monotonic() + timeout
        while True:
            found = self.find_all(role, name, within, contains)
            if found:
                return found[0]
            if time.monotonic() > deadline:
                label = name if name is not None else f"containing '{contains}'" if contains else "(any)"
                self.fail(f"no showing {describe_role(role)} named '{label}' within {timeout:.0f} s")
            time.sleep(POLL_INTERVAL)

    def wait_gone(self, role, name, timeout=DEFAULT_WAIT):
        deadline = time.monotonic() + timeout
        while self.find_all(role, name):
            if time.monotonic() > deadline:
                self.fail(f"the {describe_role(role)} '{name}' still shows after {timeout:.0f} s")
            time.sleep(POLL_INTERVAL)

    def wait_until(self, condition, what, timeout=DEFAULT_WAIT):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                self.fail(f"{what} did not happen within {timeout:.0f} s")
            time.sleep(POLL_INTERVAL)

    # --- acting -------------------------------------------------------------------------------

    def act(self, accessible):
        """Invokes the control's click-like assistive action."""
        names = action_names(accessible)
        for wanted in CLICK_ACTIONS:
            if wanted in names:
                accessible.queryAction().doAction(names.index(wanted))
                return
        self.fail(f"the {describe_role(safe(accessible.getRole))} '{safe(lambda: accessible.name, '')}' "
                  f"offers no click-like action (it has {names or 'none'})")

    def press(self, role, name=None, within=None, contains=None, timeout=DEFAULT_WAIT):
        control = self.wait_for(role, name, within, contains, timeout)
        self.act(control)
        return control

    def type_into(self, role, name, text, within=None):
        """Replaces the text of the named field, as assistive typing does."""
        field = self.wait_for(role, name, within)
        editable = safe(field.queryEditableText)
        if editable is None:
            self.fail(f"the {describe_role(role)} '{name}' takes no text")
        editable.setTextContents(text)
        return field

    def text_of(self, accessible):
        return safe(lambda: accessible.queryText().getText(0, -1), "") or ""

    def key(self, keysym):
        """A key pressed on the keyboard (an X key symbol: "Return", "4"), for what a user types
        rather than clicks. xdotool goes through the X server's test extension, to the focused
        control, as a real key would."""
        subprocess.run(["xdotool", "key", "--clearmodifiers", keysym], check=True, timeout=30)

    # --- the keyboard focus -------------------------------------------------------------------

    def focused(self):
        """The showing control that holds the keyboard focus and its path, or (None, ())."""
        for window in self.windows():
            for accessible, path in showing_tree(window):
                states = safe(accessible.getState)
                if states is not None and states.contains(pyatspi.STATE_FOCUSED):
                    return accessible, path
        return None, ()

    def focused_name(self):
        accessible, _ = self.focused()
        return safe(lambda: accessible.name, "") if accessible is not None else "(nothing)"

    def focus_fault(self):
        """What is wrong with where the focus is, or None when it rests on a named, showing control."""
        accessible, path = self.focused()
        if accessible is None:
            return "nothing showing holds the keyboard focus"
        role, name = safe(accessible.getRole), safe(lambda: accessible.name, "").strip()
        where = f"(path: {' > '.join(path) or 'the window'})"
        if role in CONTAINER_ROLES:
            return f"the focus is on a {describe_role(role)}, a container, not a control {where}"
        if not name:
            return f"the focus is on an unnamed {describe_role(role)} {where}"
        return None

    def audit_focus(self, timeout=10.0):
        """Fails unless the focus settles on a named, showing control, naming what holds it."""
        deadline = time.monotonic() + timeout
        while True:
            fault = self.focus_fault()
            if fault is None:
                return
            if time.monotonic() > deadline:
                self.fail(fault)
            time.sleep(POLL_INTERVAL)

    def wait_for_focus(self, name, timeout=DEFAULT_WAIT):
        """Waits until the control named `name` holds the focus."""
        self.wait_until(lambda: self.focused_name() == name,
                        f"the focus reaching '{name}' (it is on '{self.focused_name()}')", timeout)

    def tab_to(self, name, limit=60):
        """Presses Tab until the control named `name` holds the focus, as a keyboard user would."""
        for _ in range(limit):
            if self.focused_name() == name:
                return
            self.key("Tab")
            time.sleep(0.1)
        self.fail(f"{limit} presses of Tab never reached '{name}' (the focus is on '{self.focused_name()}')")

    # --- evidence -----------------------------------------------------------------------------

    def screenshot(self, label):
        self.shot_number += 1
        target = self.shots_dir / f"{self.shot_number:02d}-{label}.png"
        subprocess.run(["import", "-window", "root", str(target)], check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)

    def audit(self):
        """Fails on any showing interactive control without a name, naming page, role and path."""
        for window in self.windows():
            for accessible, path in showing_tree(window):
                if needs_name(accessible) and not safe(lambda: accessible.name, "").strip():
                    self.fail(f"a showing {describe_role(safe(accessible.getRole))} has no accessible name "
                              f"(path: {' > '.join(path)})")

    def dump(self):
        """The showing tree as text, for a failure report."""
        lines = []
        for window in self.windows():
            for accessible, path in showing_tree(window):
                role, name = safe(accessible.getRole), safe(lambda: accessible.name, "")
                if role != pyatspi.ROLE_FILLER or name:
                    lines.append("  " * (len(path) - 1) + f"{describe_role(role)}:{name}  {action_names(accessible)}")
        return "\n".join(lines)
