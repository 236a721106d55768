"""Moved to a monitor of another DPI, the window lays itself out again at the new
DPI: it answers Windows' question for its size with its own size there, takes the
place of the rectangle Windows suggests, and its frame, client area, controls,
fonts and pictures are those of a window opened at that DPI. Moving back and forth
never drifts by a pixel, leaves no GDI object behind, and a rolled-up window stays
rolled up at the new scale.

Wine never moves a window between monitors of different DPIs, so the driver has
the test hook send what Windows sends, from inside the tool (see hook_protocol.h):
WM_GETDPISCALEDSIZE, then WM_DPICHANGED with the suggested rectangle."""

from harness import png
from harness.context import APP_TITLE
from harness.frame import BELOW_SYSTEM_MENU_BUTTON, CAPTION, Frame
from harness.reference import MAX_PIXELS, expect_like_reference
from harness.wine import winpath
from model.main_window import (ROLLED_UP_HEIGHT, child_windows, click_point, client_size, flatten, scaled,
                               window_size)

# Where each move suggests the window's top-left corner: away from where it was,
# so a window that kept its old place shows, and near the screen's corner, so the
# window at 192 DPI (872 x 508) lies wholly on the 1024 x 768 screen.
SUGGESTED = {144: (10, 20), 192: (20, 10), 120: (30, 40)}


def change_dpi(wine, hwnd, dpi, at):
    """Moves the window to a monitor of DPI with the suggested rectangle at AT: the
    size the window answered when asked for it there."""
    answer = wine.driver.one("dpi-change", "--hwnd", hwnd, dpi, *at)
    assert answer != "unanswered", f"the window did not answer for its size at {dpi} DPI"
    return tuple(int(word) for word in answer.split())


def expect_laid_out_at(wine, quorlen, dpi, at, what):
    shop = wine.outputs.shop_address
    assert wine.driver.rect(quorlen.main) == (*at, *window_size(dpi)), f"window {what}"
    assert wine.driver.client(quorlen.main)[2:] == client_size(dpi), f"client area {what}"
    assert flatten(wine.driver.tree(quorlen.main)) == child_windows(dpi, shop), \
        f"the child windows (class, place, size, text) {what}"


def shot(wine, hwnd, name) -> png.Picture:
    path = wine.scratch / f"{name}.png"
    wine.driver.run(["barrier", "--hwnd", hwnd], ["shot", winpath(path), "--hwnd", hwnd])
    return png.read(path)


def test_a_window_moved_through_four_dpis_is_laid_out_at_each_and_ends_where_it_began(wine):
    wine.driver.run(["mouse-to", 0, 0])
    quorlen = wine.open_quorlen()
    x, y, _, _ = wine.driver.rect(quorlen.main)
    before = shot(wine, quorlen.main, "before")

    for dpi, at in SUGGESTED.items():
        assert change_dpi(wine, quorlen.main, dpi, at) == window_size(dpi), f"size answered for {dpi} DPI"
        expect_laid_out_at(wine, quorlen, dpi, at, f"after the move to {dpi} DPI")
        if dpi in (144, 192):
            # Text drawn at the new size and pictures scaled, as at start at that DPI;
            # and the frame around them.
            expect_like_reference(wine, "shot-client", quorlen.main, f"client_area_{dpi}", MAX_PIXELS * dpi // 96)
            expect_like_reference(wine, "shot", quorlen.main, f"window_{dpi}", MAX_PIXELS * dpi // 96)

    # Back at 96 DPI where it began: the same rectangle and, pixel for pixel, the same window.
    change_dpi(wine, quorlen.main, 96, (x, y))
    expect_laid_out_at(wine, quorlen, 96, (x, y), "back at 96 DPI")
    after = shot(wine, quorlen.main, "after")
    assert after == before, f"the window back at 96 DPI differs from before; see {wine.scratch}"


def test_buttons_and_the_system_menu_answer_at_the_new_scale(wine):
    quorlen = wine.open_quorlen()
    frame = Frame(wine.driver, quorlen.main)
    x, y, _, _ = frame.rect()
    menu = frame.open_menu("button")
    heights = menu.item_heights()
    menu.press("esc")

    change_dpi(wine, quorlen.main, 144, (x, y))
    left_right = quorlen.spacing_texts()[0]
    # The left-right "+1" button is drawn by the group box, at its place scaled.
    wine.driver.click(quorlen.group, click_point("bsSkinSpeedButton7", 144))
    wine.driver.barrier(quorlen.main)
    assert quorlen.spacing_texts()[0] == str(int(left_right) + 1), "left-right spacing after its +1 button at 144 DPI"

    # The system menu opens below its button, both scaled, with its items scaled.
    menu = frame.open_menu("button")
    assert menu.place() == (x + scaled(BELOW_SYSTEM_MENU_BUTTON[0], 144), y + scaled(BELOW_SYSTEM_MENU_BUTTON[1], 144)), \
        "place of the menu at 144 DPI"
    assert menu.item_heights() == [scaled(height, 144) for height in heights], \
        f"heights of the menu's items at 144 DPI, from {heights} at 96 DPI"
    menu.press("esc")


def test_twenty_moves_leave_the_gdi_objects_as_they_were(wine):
    quorlen = wine.open_quorlen()
    x, y, _, _ = wine.driver.rect(quorlen.main)
    count = wine.driver.one("gdi-objects", "--hwnd", quorlen.main)

    counts = []
    for dpi in (144, 192, 120, 96) * 5:
        change_dpi(wine, quorlen.main, dpi, (x, y))
        counts.append(wine.driver.one("gdi-objects", "--hwnd", quorlen.main))
    print(f"GDI objects at 96 DPI before: {count}; after each of 20 moves: {' '.join(counts)}")
    assert int(count) > 0, "the count read no GDI objects at all"
    # The system keeps the device contexts it hands out for painting (Wine up to
    # 64) and makes one more whenever none it keeps fits: the first time round the
    # DPIs may leave a few more. From then on, nothing may grow.
    assert counts[-1] == counts[3], \
        f"GDI objects at 96 DPI after the first 4 moves and after 20 ({' '.join(counts)})"
    # Each DPI holds as many objects every time it comes round after that.
    assert counts[8:] == counts[4:-4], f"GDI objects after each move: {' '.join(counts)}"


def test_a_rolled_up_window_stays_rolled_up_at_the_new_dpi_and_rolls_down_to_its_new_height(wine):
    quorlen = wine.open_quorlen()
    x, y, width, _ = wine.driver.rect(quorlen.main)
    wine.driver.run(["frame-click", "--hwnd", quorlen.main, *CAPTION, "--double"],
                    ["wait-rect", "--hwnd", quorlen.main, "--height", ROLLED_UP_HEIGHT])

    assert change_dpi(wine, quorlen.main, 144, (x, y)) == window_size(144, rolled_up=True), \
        "size answered for 144 DPI while rolled up"
    assert wine.driver.rect(quorlen.main) == (x, y, *window_size(144, rolled_up=True)), \
        "rolled-up window after the move to 144 DPI"

    # The caption band, and the point on it, scaled.
    caption = (scaled(CAPTION[0], 144), scaled(CAPTION[1], 144))
    wine.driver.run(["frame-click", "--hwnd", quorlen.main, *caption, "--double"],
                    ["wait-rect", "--hwnd", quorlen.main, "--height", window_size(144)[1]])
    expect_laid_out_at(wine, quorlen, 144, (x, y), "rolled down at 144 DPI")


def test_the_plain_window_of_a_damaged_skin_is_laid_out_at_the_new_dpi(wine):
    damaged = wine.scratch / "damaged_skin.bin"
    damaged.write_bytes(b"this is no zlib stream")
    wine.driver.run(["replace-resource", winpath(wine.quorlen_exe), "SKIN", winpath(damaged)])
    quorlen = wine.start_quorlen()
    wine.driver.box(APP_TITLE, ok="click", timeout_ms=60000)
    quorlen.wait_main_window()
    quorlen.find_controls()

    change_dpi(wine, quorlen.main, 144, (10, 20))
    assert wine.driver.rect(quorlen.main)[:2] == (10, 20), "place of the plain window after the move to 144 DPI"
    assert wine.driver.client(quorlen.main)[2:] == client_size(144), "client area of the plain window at 144 DPI"
    assert flatten(wine.driver.tree(quorlen.main)) == child_windows(144, wine.outputs.shop_address), \
        "the child windows (class, place, size, text) of the plain window at 144 DPI"
