""""进入淘宝店" asks the system to open the shop address with the program registered
for web addresses: a recorder registered in the browser's place is started with
exactly that address. With no program registered, nothing visible happens. Either
way no box or other window opens and the window stays as it was; with nothing to
start, it also stays in front with the focus where it was.

Wine 8 takes the program for a scheme from the machine's classes only (a user's own
under HKCU\\Software\\Classes go unseen), so each test replaces the machine's entry,
in a prefix of its own."""

import pytest

from harness.context import APP_TITLE
from harness.layout import reg, wine_test_on_own_prefix
from harness.programs import wait_for_file_line
from harness.wine import wait_until, winpath
from model.main_window import click_point


@pytest.fixture
def own_wine(request, session, locale, outputs, run_root):
    with wine_test_on_own_prefix(request, session, locale, outputs, run_root) as test:
        yield test


def open_command(wine):
    scheme = wine.outputs.shop_address.split(":")[0]
    return rf"HKLM\Software\Classes\{scheme}\shell\open\command"


def open_in_front(wine):
    """Quorlen's window in front, and what a click on the shop button must leave as
    it was: the child windows with their texts, the top-level windows, the boxes."""
    main = wine.start_quorlen().wait_main_window()
    wine.driver.front(main)
    state = [["tree", "--hwnd", main], ["top-windows"], ["box-count", "--caption", APP_TITLE]]
    before = wine.driver.run(*state)
    assert before[-1] == "0", "message boxes at start"
    return main, state, before


def click_shop(wine, main):
    wine.driver.click(main, click_point("bsSkinSpeedButton3"))
    wine.driver.barrier(main)


def expect_unchanged(wine, state, before, what):
    """The state is as before once a program the shell started has ended: the system
    gives a console program a console window while it runs."""
    shown = []

    def unchanged():
        shown[:] = wine.driver.run(*state)
        return shown == before

    try:
        wait_until(unchanged, 30, what, interval=0.2)
    except AssertionError:
        assert shown == before, f"windows, texts or the boxes after the shop button with {what}"


def test_shop_button_opens_the_shop_address_with_the_registered_program(own_wine):
    wine = own_wine
    opened = wine.scratch / "opened.txt"
    # The recorder: the driver, printing its arguments into a file.
    recorder = f'"{winpath(wine.outputs.driver)}" --out "{winpath(opened)}" echo "%1"'
    reg(wine, "add", open_command(wine), "/ve", "/d", recorder, "/f")
    main, state, before = open_in_front(wine)

    click_shop(wine, main)
    wait_for_file_line(opened, wine.outputs.shop_address, timeout=60)
    assert opened.read_text(encoding="utf-8").splitlines() == [wine.outputs.shop_address], \
        "what the shell was asked to open"
    expect_unchanged(wine, state, before, "a recorder registered")


def test_shop_button_with_no_program_registered_changes_nothing(own_wine):
    wine = own_wine
    reg(wine, "delete", open_command(wine), "/ve", "/f")
    main, state, before = open_in_front(wine)
    foreground = wine.driver.run(["foreground"])

    click_shop(wine, main)
    expect_unchanged(wine, state, before, "no program registered")
    assert wine.driver.run(["foreground"]) == foreground, \
        "foreground window and focus after the shop button with no program registered"
