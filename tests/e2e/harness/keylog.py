"""The stand-in target's key log: one line per key message it received, "down 11
001d0001": the verb, the virtual-key code and the message's lParam, in hex."""

from dataclasses import dataclass
from pathlib import Path

# The Ctrl+F the driver types shows up in a target's log like this: the hotkey
# takes the F key's press, the rest of the chord reaches the focused window.
CTRL_F = [("down", 0x11), ("up", 0x46), ("up", 0x11)]
# The key the driver types to learn that a target has taken every key sent before it.
MARKER_KEY = "f12"
MARKER = [("down", 0x7B), ("up", 0x7B)]


@dataclass(frozen=True)
class KeyMessage:
    verb: str  # "down" or "up"
    vk: int
    lparam: int | None = None

    @property
    def action(self) -> tuple[int, bool]:
        """As the layout model writes a key action: (virtual-key code, is release)."""
        return self.vk, self.verb == "up"

    @property
    def scan_code(self) -> int:
        return (self.lparam >> 16) & 0xFF

    @property
    def extended(self) -> bool:
        return bool(self.lparam >> 24 & 1)


def parse(text: str) -> list[KeyMessage]:
    messages = []
    for line in text.splitlines():
        words = line.split()
        messages.append(KeyMessage(words[0], int(words[1], 16), int(words[2], 16) if len(words) > 2 else None))
    return messages


class KeyLog:
    def __init__(self, path: Path):
        self.path = path

    def read(self) -> list[KeyMessage]:
        try:
            return parse(self.path.read_text())
        except FileNotFoundError:
            return []

    def markers(self) -> int:
        return sum(1 for message in self.read() if (message.verb, message.vk) == MARKER[1])


def short(messages) -> list[tuple[str, int]]:
    """(verb, key) of each message, without the lParam."""
    return [(message.verb, message.vk) for message in messages]


def without_driver_ctrl_f(messages: list[KeyMessage]) -> list[KeyMessage]:
    """The driver's own Ctrl+F taken out of a log, wherever its keys fell: quorlen
    starts typing on the F press (the hotkey), while the driver may still be
    releasing F and Ctrl. The driver's keys carry their keys' scan codes; the
    program's carry none, so the two cannot be mistaken for each other."""
    pending, rest = list(CTRL_F), []
    for message in messages:
        if pending and (message.verb, message.vk) == pending[0] and message.scan_code:
            pending.pop(0)
        else:
            rest.append(message)
    assert not pending, f"the driver's Ctrl+F is not all in the log: {pending} missing"
    return rest


def between(messages: list[KeyMessage], first, last) -> list[KeyMessage]:
    """What came between the key messages FIRST at the start and LAST at the end,
    which must both be there."""
    head, tail = short(messages[:len(first)]), short(messages[len(messages) - len(last):])
    assert head == first, f"the log starts with {short(messages[:6])}, not {first}"
    assert tail == last, f"the log ends with {short(messages[-6:])}, not {last}"
    return messages[len(first):len(messages) - len(last)]


def assert_actions(actual, expected, what: str):
    """The same key actions, (virtual-key code, is release), in the same order; a
    difference is shown at the first action that differs."""
    actual, expected = list(actual), list(expected)
    if actual == expected:
        return
    at = next((index for index, (a, e) in enumerate(zip(actual, expected)) if a != e), min(len(actual), len(expected)))

    def shown(actions):
        return actions[at] if at < len(actions) else "nothing"

    raise AssertionError(f"{what}: {len(actual)} actions instead of {len(expected)}; "
                         f"action {at} is {shown(actual)}, expected {shown(expected)}")


def typed_for_ctrl_f(messages: list[KeyMessage]) -> list[KeyMessage]:
    """What the tool typed for a Ctrl+F of the driver: the log from that Ctrl+F on,
    without the driver's own keys and the marker key behind."""
    return between(without_driver_ctrl_f(messages), [], MARKER)
