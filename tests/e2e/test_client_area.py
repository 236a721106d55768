"""The client area holds the stored layout and nothing else, at 96 DPI and scaled as
one picture at 144 and 192 DPI: its size; its child windows with their classes, places,
sizes and texts; the window a click reaches in the middle of every control and of
every overlap (of two overlapping boxes, the one built later lies on top); and its
picture, against the reference in tests/e2e/reference. The status text, longer
than its panel, is cut off at the panel's right edge without an ellipsis.

E2E_UPDATE_REFERENCES=1 makes the picture test write the pictures of its run as the
new references instead of comparing (look at them before committing)."""

import pytest

from harness import png
from harness.apps import children
from harness.layout import reg, settled_picture, wine_test_on_own_prefix
from harness.reference import MAX_PIXELS, REFERENCES, TOLERANCE, expect_like_reference
from model.main_window import child_windows, client_size, control, flatten, hit_points, quoted

DPI_KEY = r"HKCU\Control Panel\Desktop"


@pytest.fixture
def wine_at_dpi(request, dpi, session, locale, outputs, run_root):
    """The test's Wine with the screen at DPI. The screen's DPI is read when a Wine
    session starts: another than the prefix's 96 is set in a prefix of the test's
    own before its session starts again, so it cannot outlive the test."""
    if dpi == 96:
        yield request.getfixturevalue("wine")
        return
    with wine_test_on_own_prefix(request, session, locale, outputs, run_root) as test:
        reg(test, "add", DPI_KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")
        test.session.restart_wineserver(locale, log=test.scratch / "wine.log")
        yield test


def open_away_from_the_mouse(wine):
    """Quorlen's window, opened centred while the mouse is in the screen's corner:
    nothing in its picture shows its look under the mouse."""
    wine.driver.run(["mouse-to", 0, 0])
    return wine.open_quorlen()


@pytest.mark.parametrize("dpi", [96, 144, 192])
def test_client_area_holds_the_stored_layout_and_looks_like_its_reference(wine_at_dpi, dpi):
    wine = wine_at_dpi
    shop = wine.outputs.shop_address
    quorlen = open_away_from_the_mouse(wine)

    _, _, width, height = wine.driver.client(quorlen.main)
    assert (width, height) == client_size(dpi), f"client area at {dpi} DPI"

    assert flatten(wine.driver.tree(quorlen.main)) == child_windows(dpi, shop), \
        "the child windows (class, place, size, text) against the stored layout"

    # Every point in one driver run; each answer belongs to its point.
    points = hit_points(dpi, shop)
    answers = wine.driver.run(["front", "--hwnd", quorlen.main],
                              *(["hit", "--hwnd", quorlen.main, x, y] for x, y, _, _ in points))
    assert [(x, y, answer) for (x, y, _, _), answer in zip(points, answers)] == \
           [(x, y, f"class={quoted(kind)} text={quoted(text)}") for x, y, kind, text in points], \
        "the window a click reaches at each point (x, y)"

    # The picture.
    expect_like_reference(wine, "shot-client", quorlen.main, f"client_area_{dpi}", MAX_PIXELS * dpi // 96)


# A pixel this far from the panel's background and frame is text.
INK = 48
# The right end of the panel compared with the reference: four letters of the
# 12-pixel text, the last one cut; and how many of its pixels may differ there (an
# ellipsis in place of the last two letters would change over a hundred).
END_WIDTH = 48
END_DIFFERENCES = 8


def differs(a, b, tolerance):
    return any(abs(x - y) > tolerance for x, y in zip(a, b))


def test_status_text_is_cut_at_the_panel_edge_without_an_ellipsis(wine):
    quorlen = open_away_from_the_mouse(wine)
    [(panel, _)] = children(wine.driver.tree(quorlen.main), "TbsSkinStatusPanel")
    picture = settled_picture(wine, panel, wine.scratch / "status_panel.png")
    bar = control("bsSkinStatusBar1")
    assert (picture.width, picture.height) == (bar.width, bar.height), "size of the status panel"

    # The panel's right end as the reviewed reference shows it, the last letter cut.
    reference = png.read(REFERENCES / "client_area_96.png")
    right = picture.width
    shown = picture.crop(right - END_WIDTH, 0, right, picture.height)
    expected = reference.crop(bar.left + right - END_WIDTH, bar.top, bar.left + right, bar.top + bar.height)
    different = sum(differs(a, b, TOLERANCE) for row_a, row_b in zip(shown.rows, expected.rows)
                    for a, b in zip(row_a, row_b))
    assert different <= END_DIFFERENCES, \
        f"{different} pixels of the status panel's right end differ from {REFERENCES / 'client_area_96.png'}"

    # The text runs on into the panel's last two columns, its frame included: an
    # ellipsis is fitted inside the text's box and ends short of them.
    pixels = [picture.pixel(x, y) for y in range(picture.height) for x in range(picture.width)]
    background = max(set(pixels), key=pixels.count)
    frame = picture.pixel(0, 0)
    ink_at_edge = [(x, y) for x in (right - 2, right - 1) for y in range(picture.height)
                   if differs(picture.pixel(x, y), background, INK) and differs(picture.pixel(x, y), frame, INK)]
    assert ink_at_edge, f"no text in the last two columns of the status panel; see {wine.scratch / 'status_panel.png'}"
