"""Reads the running desktop program through the accessibility bus, as a screen reader does.

Checks that the picture grid is a list with one named item per picture, that selecting an item
through its action shows as the selected state, and that the picture page and the design dialog
have no interactive object without a name.

Usage: atspi_walk.py PID PICTURE_COUNT
"""
import sys
import time

import pyatspi

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_SPLIT_PANE,
}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)
    return condition


def wait_for(find, what, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        try:
            found = find()
        except Exception:  # objects come and go while the program starts
            found = None
        if found:
            return found
        time.sleep(0.25)
    raise SystemExit(f"FAIL: {what} not found within {timeout} s")


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def walk(node):
    yield node
    for child in children(node):
        if child is not None:
            yield from walk(child)


def the_program(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(root, role, name=None):
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def path_of(node):
    names = []
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        names.append(f"{node.getRoleName()} '{node.name}'")
        node = node.parent
    return " < ".join(names)


def check_all_named(root, where):
    unnamed = [node for node in walk(root) if node.getRole() in INTERACTIVE and not node.name.strip()]
    for node in unnamed:
        check(False, f"{where}: unnamed {path_of(node)}")
    return not unnamed


def selected_items(grid):
    return [i for i, item in enumerate(children(grid)) if item.getState().contains(pyatspi.STATE_SELECTED)]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("press") if "press" in names else 0)


def press_opening_dialog(node):
    """A button that opens a modal dialog answers only when the dialog closes: do not wait for it."""
    pyatspi.setTimeout(500, 500)
    try:
        press(node)
    except Exception:
        pass
    finally:
        pyatspi.setTimeout(25000, 60000)


def main():
    pid, count = int(sys.argv[1]), int(sys.argv[2])
    app = wait_for(lambda: the_program(pid), "the program on the accessibility bus")
    grid = wait_for(lambda: (g := find(app, pyatspi.ROLE_LIST, "画像一覧")) and g.childCount == count and g,
                    f"the picture list with {count} items")

    items = children(grid)
    names = [item.name for item in items]
    check(names == [f"p{i}" for i in range(1, count + 1)], f"one item per picture, named by its title: {names}")
    check(all(item.getRole() == pyatspi.ROLE_LIST_ITEM for item in items), "items are list items")
    check(items[2].description == f"3 / {count}", f"the position is told: {items[2].description!r}")
    check(selected_items(grid) == [], "nothing is selected after opening")

    press(items[2])
    wait_for(lambda: selected_items(grid) == [2], "the selected state of the pressed item", 10)
    press(items[4])
    wait_for(lambda: selected_items(grid) == [4], "the selection moving to another item", 10)

    page = grid.parent
    while page is not None and page.name != "画像一覧":
        page = page.parent
    check(page is not None, "the picture page is named")
    check_all_named(page or grid, "picture page")

    settings = find(app, pyatspi.ROLE_PUSH_BUTTON, "設定")
    check(settings is not None, "the settings button")
    if settings is not None:
        press_opening_dialog(settings)
        dialog = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG), "the design dialog", 20)
        check_all_named(dialog, "design dialog")
        cancel = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "キャンセル")
        if check(cancel is not None, "the design dialog's Cancel button"):
            press(cancel)

    print("checked", len(items), "pictures;", "failures:", len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
