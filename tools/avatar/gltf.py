"""Just enough of glTF 2.0 to write skinned meshes and their clips."""

import json
import math
import struct

_COMPONENT_TYPES = {"B": 5121, "H": 5123, "f": 5126}
_SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def turn(axis, degrees):
    """The rotation about axis 0, 1 or 2 as x, y, z, w."""
    half = math.radians(degrees) / 2
    return tuple(math.sin(half) * (i == axis) for i in range(3)) + (math.cos(half),)


class Model:
    """One skeleton, whose bones rest unturned, with the meshes and clips that use it."""

    def __init__(self, bones):
        self._bones = list(bones)
        self._data = bytearray()
        self._file = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [], "meshes": [],
                      "animations": [], "accessors": [], "bufferViews": []}
        for name, bone in bones.items():
            node = {"name": name, "translation": bone.offset}
            children = [self._bones.index(other) for other in bones if bones[other].parent == name]
            self._file["nodes"].append(node | ({"children": children} if children else {}))
        poses = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, *(-x for x in bone.position), 1) for bone in bones.values()]
        self._file["skins"] = [{"joints": list(range(len(bones))), "inverseBindMatrices": self._accessor("f", poses)}]

    def add_mesh(self, name, surfaces):
        """Each surface becomes a sub-mesh."""
        self._file["scenes"][0]["nodes"].append(len(self._file["nodes"]))
        self._file["nodes"].append({"name": name + "Node", "mesh": len(self._file["meshes"]), "skin": 0})
        self._file["meshes"].append({"name": name, "primitives": [self._primitive(each) for each in surfaces]})

    def add_clip(self, name, times, tracks, events=()):
        """`tracks` maps (bone, property) to a value for each time."""
        keys = self._accessor("f", [(time,) for time in times], bounded=True)
        self._file["animations"].append({
            "name": name,
            "samplers": [{"input": keys, "output": self._accessor("f", values)} for values in tracks.values()],
            "channels": [{"sampler": i, "target": {"node": self._bones.index(bone), "path": path}}
                         for i, (bone, path) in enumerate(tracks)],
            "extras": {"loop": True, "events": [{"time": time, "stringParameter": text} for time, text in events]}})

    def to_glb(self):
        text = json.dumps(self._file | {"buffers": [{"byteLength": len(self._data)}]}, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self._data), b"BIN") + self._data
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _primitive(self, surface):
        def column(code, pick, **options):
            return self._accessor(code, [pick(vertex) for vertex in surface.vertices], **options)

        def linear(color):
            return [round(255 * (channel / 255) ** 2.2) for channel in color] + [255]

        return {"indices": self._accessor("H", [(index,) for index in surface.indices]), "attributes": {
            "POSITION": column("f", lambda v: v.position, bounded=True),
            "NORMAL": column("f", lambda v: v.normal),
            "TEXCOORD_0": column("f", lambda v: v.uv),
            "COLOR_0": column("B", lambda v: linear(v.color), normalized=True),
            "JOINTS_0": column("B", lambda v: [self._bones.index(bone) for bone in v.bones] + [0, 0]),
            "WEIGHTS_0": column("B", lambda v: (255 - v.share, v.share, 0, 0), normalized=True)}}

    def _accessor(self, code, rows, bounded=False, normalized=False):
        packed = b"".join(struct.pack(f"<{len(row)}{code}", *row) for row in rows)
        views, accessors = self._file["bufferViews"], self._file["accessors"]
        accessors.append({"bufferView": len(views), "componentType": _COMPONENT_TYPES[code], "count": len(rows),
                          "type": _SHAPES[len(rows[0])], "normalized": normalized})
        if bounded:
            accessors[-1] |= {"min": [min(axis) for axis in zip(*rows)], "max": [max(axis) for axis in zip(*rows)]}
        views.append({"buffer": 0, "byteOffset": len(self._data), "byteLength": len(packed)})
        self._data += packed + bytes(-len(packed) % 4)
        return len(accessors) - 1
