"""The push buttons' captions read at a glance: on the real window, as the screen
shows it, each caption stands out from its button's face by at least the contrast
ratio its state asks for.

Within a button's rectangle, less its edges (which a skin may draw in any colour,
light ones included), the face is the colour most of the pixels have. The
caption's ink is every pixel nearer to the caption colour than to the face colour,
and a button needs MIN_INK of them, so that an empty face cannot pass. The font's
strokes are about a pixel wide and anti-aliased: most ink pixels are the caption
colour blended into the face, and only where a stroke covers a pixel whole does the
caption show its own colour. Those are the strokes' core: the ink pixels at least
CORE of the way from the face colour to the caption colour, of which a button needs
MIN_CORE. The strongest of them, against the face, gives the button's ratio.
"""

from collections import Counter
from dataclasses import dataclass

from harness import contrast, png
from harness.driver import DriverFailure
from model import main_window
from model.main_window import FRAME_CAPTION, FRAME_LEFT

BUTTONS = {
    "bsSkinSpeedButton2": "退出",
    "bsSkinSpeedButton3": "进入淘宝店",
    "bsSkinSpeedButton4": "恢复默认间距",
    "bsSkinSpeedButton7": "+",
    "bsSkinSpeedButton9": "-",
    "bsSkinSpeedButton6": "+",
    "bsSkinSpeedButton8": "-",
}

EDGE = 3  # pixels left out along each side of a button
MIN_INK = 4  # the "-" of the 14-pixel font has 4
CORE = 0.9
MIN_CORE = 2
HOVER_ATTEMPTS = 3


@dataclass(frozen=True)
class State:
    name: str
    caption: tuple[int, int, int]  # the colour the skin gives the caption, red first
    least_ratio: float


NORMAL = State("normal", (0x00, 0x80, 0x00), 4.0)  # 32768
HOVER = State("hover", (0x00, 0xFF, 0x00), 7.0)  # 65280


@dataclass(frozen=True)
class Measure:
    face: tuple[int, int, int]
    ink: int
    core: int
    ratio: float

    def __str__(self):
        return f"face #{bytes(self.face).hex()}, {self.ink} ink pixels, {self.core} core, ratio {self.ratio:.2f}"


def interior(name) -> tuple[int, int, int, int]:
    left, top, right, bottom = main_window.client_rect(name)
    return left + EDGE, top + EDGE, right - EDGE, bottom - EDGE


def towards(face, caption, pixel) -> float:
    """How far PIXEL lies from FACE towards CAPTION, along the line between the two
    colours: 0 at the face colour, 1 at the caption colour."""
    step = [c - f for f, c in zip(face, caption)]
    return sum(s * (p - f) for s, p, f in zip(step, pixel, face)) / sum(s * s for s in step)


def measure(shot: png.Picture, name: str, caption) -> Measure:
    pixels = [pixel for row in shot.crop(*interior(name)).rows for pixel in row]
    face = Counter(pixels).most_common(1)[0][0]
    assert face != caption, f"{name}: the face has the caption's colour"
    ink = [pixel for pixel in pixels if towards(face, caption, pixel) > 0.5]
    core = [pixel for pixel in ink if towards(face, caption, pixel) >= CORE]
    strongest = max(core, key=lambda pixel: towards(face, caption, pixel), default=face)
    return Measure(face, len(ink), len(core), contrast.ratio(face, strongest))


def wait_for_caption_colour(wine, quorlen, names, caption, timeout_ms=10000):
    """Until each button's interior shows some of its caption in exactly that
    colour: a fade between the normal and the hover look has then ended."""
    wine.driver.run(*(["wait-colour", "--hwnd", quorlen.main,
                       FRAME_LEFT + left, FRAME_CAPTION + top, right - left, bottom - top,
                       "0x" + bytes(caption).hex(), "--min", 1, "--timeout", timeout_ms]
                      for left, top, right, bottom in map(interior, names)))


def hover(wine, quorlen, name, origin):
    """Puts the mouse on the button's edge, where the pointer hides no part of the
    caption, until the button shows its hover look. Wine can put its cursor back
    where an earlier move left the X pointer, undoing a move: then it is made again."""
    left, top, _, _ = main_window.client_rect(name)
    x, y = origin[0] + left + 1, origin[1] + top + 1
    for _ in range(HOVER_ATTEMPTS):
        wine.driver.run(["mouse-to", x, y], ["idle", "--hwnd", quorlen.main], ["mouse-to", x + 1, y + 1])
        try:
            return wait_for_caption_colour(wine, quorlen, [name], HOVER.caption, timeout_ms=3000)
        except DriverFailure:
            pass
    raise AssertionError(f"{name} {BUTTONS[name]!r} shows no hover look with the mouse on it")


def shoot(wine, quorlen, file) -> png.Picture:
    path = wine.scratch / file
    wine.driver.run(["shot-client", path, "--hwnd", quorlen.main])
    return png.read(path)


def verdicts(measures: dict[str, Measure], state: State) -> list[str]:
    lines = [f"{state.name:6} {name} {BUTTONS[name]!r}: {measures[name]}" for name in BUTTONS]
    print("\n".join(lines))
    return [line for name, line in zip(BUTTONS, lines)
            if measures[name].ink < MIN_INK or measures[name].core < MIN_CORE
            or measures[name].ratio < state.least_ratio]


def away_from_the_window(wine):
    """The screen's corner, which the centred window does not reach."""
    wine.driver.run(["mouse-to", 0, 0])


def test_captions_of_buttons_not_under_the_mouse_reach_4_to_1(wine):
    away_from_the_window(wine)
    quorlen = wine.open_quorlen()
    away_from_the_window(wine)  # again: Wine may have moved its cursor as the window appeared
    wait_for_caption_colour(wine, quorlen, BUTTONS, NORMAL.caption)
    shot = shoot(wine, quorlen, "normal.png")

    measures = {name: measure(shot, name, NORMAL.caption) for name in BUTTONS}

    assert verdicts(measures, NORMAL) == []


def test_caption_of_the_button_under_the_mouse_reaches_7_to_1(wine):
    away_from_the_window(wine)
    quorlen = wine.open_quorlen()
    origin = wine.driver.client(quorlen.main)[:2]

    measures = {}
    for name in BUTTONS:
        hover(wine, quorlen, name, origin)
        measures[name] = measure(shoot(wine, quorlen, f"hover-{name}.png"), name, HOVER.caption)

    assert verdicts(measures, HOVER) == []
