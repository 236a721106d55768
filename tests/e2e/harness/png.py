"""Reads the PNG files the driver writes: 8 bits a channel, grey, RGB or RGBA, not
interlaced. Enough to look at pixels without a picture library."""

import struct
import zlib
from pathlib import Path

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # by colour type


class Picture:
    """Pixels as (red, green, blue) tuples, row by row."""

    def __init__(self, width: int, height: int, rows: list[list[tuple[int, int, int]]]):
        self.width = width
        self.height = height
        self.rows = rows

    def pixel(self, x: int, y: int) -> tuple[int, int, int]:
        return self.rows[y][x]

    def crop(self, left: int, top: int, right: int, bottom: int) -> "Picture":
        return Picture(right - left, bottom - top, [row[left:right] for row in self.rows[top:bottom]])

    def __eq__(self, other):
        return (self.width, self.height, self.rows) == (other.width, other.height, other.rows)


def _paeth(left: int, up: int, up_left: int) -> int:
    estimate = left + up - up_left
    to_left, to_up, to_up_left = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if to_left <= to_up and to_left <= to_up_left:
        return left
    return up if to_up <= to_up_left else up_left


def _unfilter(kind: int, line: bytearray, previous: bytes, channels: int) -> bytearray:
    for i in range(len(line)):
        left = line[i - channels] if i >= channels else 0
        up = previous[i]
        up_left = previous[i - channels] if i >= channels else 0
        if kind == 1:
            line[i] = (line[i] + left) & 0xFF
        elif kind == 2:
            line[i] = (line[i] + up) & 0xFF
        elif kind == 3:
            line[i] = (line[i] + (left + up) // 2) & 0xFF
        elif kind == 4:
            line[i] = (line[i] + _paeth(left, up, up_left)) & 0xFF
        elif kind != 0:
            raise ValueError(f"unknown PNG row filter {kind}")
    return line


def read(path: Path) -> Picture:
    data = Path(path).read_bytes()
    if not data.startswith(SIGNATURE):
        raise ValueError(f"{path}: not a PNG file")
    position, compressed, header = len(SIGNATURE), b"", None
    while position < len(data):
        length, kind = struct.unpack_from(">I4s", data, position)
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in CHANNELS or interlace:
        raise ValueError(f"{path}: depth {depth}, colour type {colour_type}, interlace {interlace} not read")
    channels = CHANNELS[colour_type]
    raw = zlib.decompress(compressed)
    stride = width * channels
    previous, rows = bytes(stride), []
    for y in range(height):
        start = y * (stride + 1)
        line = _unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), previous, channels)
        previous = bytes(line)
        if channels < 3:
            rows.append([(v, v, v) for v in line[::channels]])
        else:
            rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
    return Picture(width, height, rows)
