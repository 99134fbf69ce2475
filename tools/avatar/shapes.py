"""Round shapes to build a figure from, and soft strokes to paint its textures with."""

import math
import struct
import zlib
from collections import namedtuple

WHITE = (255, 255, 255)

# `share` is how much of 255 the second of the two bones has.
Vertex = namedtuple("Vertex", "position normal uv color bones share")


class Surface:
    """Triangles of one material. The front half of each shape shows the whole texture."""

    def __init__(self):
        self.vertices = []
        self.indices = []

    def ball(self, bones, center, radii, color=WHITE, sides=12):
        rings = sides * 2 // 3
        angles = [math.pi * ring / rings for ring in range(rings + 1)]
        profile = [(-radii[1] * math.cos(angle), radii[0] * math.sin(angle)) for angle in angles]
        return self.lathe(bones, center, profile, color, radii[2] / radii[0], sides)

    def lathe(self, bones, center, profile, color=WHITE, depth=1, sides=16):
        """Turns (height, radius) pairs, lowest first, about the upright axis. Of two bones the first has the bottom."""
        bones = (bones, bones) if isinstance(bones, str) else bones
        first = len(self.vertices)
        for ring, (height, radius) in enumerate(profile):
            below, above = profile[max(ring - 1, 0)], profile[min(ring + 1, len(profile) - 1)]
            outward, upward = above[0] - below[0], below[1] - above[1]
            level = (height - profile[0][0]) / (profile[-1][0] - profile[0][0])
            for side in range(sides + 1):
                angle = math.tau * (side / sides - 0.5)
                x, z = math.sin(angle), math.cos(angle)
                normal = (x * outward, upward, z * outward / depth)
                self.vertices.append(Vertex(
                    (center[0] + x * radius, center[1] + height, center[2] + z * radius * depth),
                    [axis / math.hypot(*normal) for axis in normal],
                    (clamp(0.5 + angle / math.pi), 1 - level), color, bones, round(255 * clamp(3 * level - 1))))
                if ring and side:
                    here = first + ring * (sides + 1) + side
                    under = here - sides - 1
                    self.indices += [under - 1, under, here, here, here - 1, under - 1]
        return self


def clamp(value):
    return min(max(value, 0), 1)


def spot(x, y, width, height, softness=0.12):
    """A stroke: how much it covers each point. Points run from -1 to 1, y upward."""
    return lambda u, v: clamp((1 - math.hypot((u - x) / width, (v - y) / height)) / softness)


def crescent(x, y, width, height, lift):
    """What a spot leaves uncovered when it is moved up by `lift`."""
    whole, moved = spot(x, y, width, height), spot(x, y + lift, width * 1.08, height)
    return lambda u, v: whole(u, v) * (1 - moved(u, v))


def pair(stroke):
    return lambda u, v: stroke(abs(u), v)


def paint(size, background, *strokes):
    """A PNG of (colour, stroke) pairs over a background. Colours have an alpha."""
    rows = bytearray()
    for row in range(size):
        rows.append(0)
        for column in range(size):
            pixel = background
            for color, stroke in strokes:
                cover = stroke((2 * column + 1) / size - 1, 1 - (2 * row + 1) / size)
                pixel = [old + (new - old) * cover for old, new in zip(pixel, color)]
            rows += bytes(round(channel) for channel in pixel)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
