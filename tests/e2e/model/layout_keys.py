"""The keys each layout must type, worked out from what each sheet asks for (which
keys, which runs, which spacing with which constant) and not from the program.

A step is one of
  ("tap", key)             key press, key release
  ("chord", modifier, key) modifier press, key press, key release, modifier release
  ("run", key, count)      count times: key press, key release
and an action is (virtual-key code, is_release).
"""

CTRL, ALT = 0x11, 0x12
LEFT, UP, RIGHT, DOWN = 0x25, 0x26, 0x27, 0x28
KEY_0, KEY_9, KEY_A, KEY_E, KEY_J, KEY_V = 0x30, 0x39, 0x41, 0x45, 0x4A, 0x56

# A run that depends on spacing stops at this many presses, so a huge value cannot
# keep the window busy for hours; the fixed runs are far below it.
MAX_RUN = 10_000

LAYOUTS = ("1寸9张", "2寸4张", "1寸12张", "2寸6张")

COPY = ("chord", CTRL, KEY_J)


def prologue():
    """Ctrl+0, Ctrl+V, tap V: the same first steps for every layout and for none."""
    return [("chord", CTRL, KEY_0), ("chord", CTRL, KEY_V), ("tap", KEY_V)]


def run_length(spacing, constant):
    """max(0, spacing + constant) without 32-bit wrap, capped at MAX_RUN."""
    return min(max(0, spacing + constant), MAX_RUN)


def _lengths(layout, h, v):
    """The spacing-dependent run lengths a layout's table names."""
    if layout == "1寸9张":
        return {"h": run_length(h, 1), "v": run_length(v, 1)}
    if layout == "2寸4张":
        return {"h": run_length(h, 38), "v": run_length(v, 58)}
    if layout == "1寸12张":
        return {"h": run_length(h, -1), "v": run_length(v, -1)}
    return {"p": run_length(v, 58), "q": run_length(v, 86), "r": run_length(h, 67), "s": run_length(v, -1)}


# Row by row: the runs of the position (a length name or a fixed count), then the
# steps sent there. The last row sends nothing after its runs.
_TABLES = {
    "1寸9张": [
        ([(UP, 212), (LEFT, 134)], [COPY]),
        ([(RIGHT, "h")], [COPY]),
        ([(RIGHT, "h")], [COPY]),
        ([(DOWN, "v")], [COPY]),
        ([(LEFT, "h")], [COPY]),
        ([(LEFT, "h")], [COPY]),
        ([(DOWN, "v")], [COPY]),
        ([(RIGHT, "h")], [COPY]),
        ([(RIGHT, "h")], []),
    ],
    "2寸4张": [
        ([(UP, 184), (LEFT, 115)], [COPY]),
        ([(RIGHT, "h")], [COPY]),
        ([(DOWN, "v")], [COPY]),
        ([(LEFT, "h")], []),
    ],
    "1寸12张": [
        ([(UP, 212), (LEFT, 134)], [COPY]),
        ([(RIGHT, "h")], [COPY]),
        ([(RIGHT, "h")], [COPY]),
        ([(DOWN, "v")], [COPY]),
        ([(LEFT, "h")], [COPY]),
        ([(LEFT, "h")], [COPY]),
        ([(DOWN, "v")], [COPY]),
        ([(RIGHT, "h")], [COPY]),
        ([(RIGHT, "h")], [COPY]),
        ([(DOWN, "v")], [COPY]),
        ([(LEFT, "h")], [COPY]),
        ([(LEFT, "h")], []),
    ],
    "2寸6张": [
        ([(UP, 184), (LEFT, 115)], [COPY]),
        ([(DOWN, "p")], [COPY, ("chord", ALT, KEY_E), ("tap", KEY_A), ("tap", KEY_9)]),
        ([(UP, "q"), (RIGHT, "r")], [COPY]),
        ([(DOWN, "s")], [COPY]),
        ([(DOWN, "s")], [COPY]),
        ([(DOWN, "s")], []),
    ],
}


def expected_steps(layout, h, v):
    """The steps typed for a layout (a caption of LAYOUTS, or None for no layout)
    with the spacing values h (left-right) and v (up-down)."""
    steps = prologue()
    if layout is None:
        return steps
    lengths = _lengths(layout, h, v)
    for runs, then in _TABLES[layout]:
        for key, count in runs:
            steps.append(("run", key, count if isinstance(count, int) else lengths[count]))
        steps.extend(then)
    return steps


def expand(steps):
    """The key actions the steps expand to, in order."""
    actions = []
    for step in steps:
        if step[0] == "tap":
            actions += [(step[1], False), (step[1], True)]
        elif step[0] == "chord":
            _, modifier, key = step
            actions += [(modifier, False), (key, False), (key, True), (modifier, True)]
        else:
            _, key, count = step
            actions += [(key, False), (key, True)] * count
    return actions


def expected_actions(layout, h, v):
    """The key actions typed for a layout, prologue included."""
    return expand(expected_steps(layout, h, v))


def count_presses(actions, key):
    return sum(1 for vk, is_release in actions if vk == key and not is_release)


def count_chords(actions, modifier, key):
    """How often the key goes down and up while the modifier is held."""
    return sum(1 for i in range(len(actions) - 3)
               if actions[i:i + 4] == [(modifier, False), (key, False), (key, True), (modifier, True)])


def positions(actions):
    """The offsets (x, y) in arrow presses, counted from the first arrow press, at
    each Ctrl+J and at the end: right and down count up, left and up count down."""
    moves = {LEFT: (-1, 0), RIGHT: (1, 0), UP: (0, -1), DOWN: (0, 1)}
    x = y = 0
    held = set()
    visited = []
    for vk, is_release in actions:
        if is_release:
            held.discard(vk)
            continue
        held.add(vk)
        if vk in moves:
            x, y = x + moves[vk][0], y + moves[vk][1]
        elif vk == KEY_J and CTRL in held:
            visited.append((x, y))
    return visited + [(x, y)]
