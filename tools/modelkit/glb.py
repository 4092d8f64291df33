"""Writes binary glTF 2.0. Its handedness is the opposite of the engine's, so x is negated here."""

import json
import struct
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from .color import rgb

FRAME_RATE = 30

_JOINTS_PER_VERTEX = 4
_VERTEX_BUFFER, _INDEX_BUFFER = 34962, 34963
_COMPONENT_TYPES = {"u1": 5121, "<u2": 5123, "<u4": 5125, "<f4": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_MIRROR = {"translation": (-1, 1, 1), "rotation": (1, -1, -1, 1), "scale": (1, 1, 1)}


@dataclass(frozen=True)
class Material:
    name: str = "plain"
    color: str = "#FFFFFF"  # multiplies the vertex colours
    opacity: float = 1.0
    tint: str = ""  # a named colour that multiplies the vertices whose alpha is 1
    unlit: bool = False
    blend: bool = False
    double_sided: bool = False

    def to_json(self):
        extras = {key: value for key, value in (("tint", self.tint), ("unlit", self.unlit)) if value}
        return {
            "name": self.name,
            "pbrMetallicRoughness": {"baseColorFactor": [*rgb(self.color), self.opacity],
                                     "metallicFactor": 0},
            "alphaMode": "BLEND" if self.blend or self.opacity < 1 else "OPAQUE",
            "doubleSided": self.double_sided,
            "extras": extras,
        }


class GlbFile:
    """Collects nodes, skins and clips. Nodes and skins are known by the index they are given."""

    def __init__(self):
        self._tables = {}
        self._materials = {}
        self._roots = []
        self._binary = bytearray()

    def add_node(self, name, mesh=None, material=Material(), *, parent=None, skin=None,
                 translation=(0, 0, 0), rotation=(0, 0, 0, 1), scale=(1, 1, 1)):
        """`rotation` is a quaternion (see `rotation.euler`). A mesh is one draw call."""
        pose = {"translation": translation, "rotation": rotation, "scale": scale}
        node = {"name": name}
        node.update({key: np.multiply(value, _MIRROR[key]).tolist() for key, value in pose.items()})
        if mesh is not None:
            primitive = self._primitive(mesh, material, skinned=skin is not None)
            node["mesh"] = self._append("meshes", {"name": name, "primitives": [primitive]})
        if skin is not None:
            node["skin"] = skin
        index = self._append("nodes", node)
        if parent is None:
            self._roots.append(index)
        else:
            self._tables["nodes"][parent].setdefault("children", []).append(index)
        return index

    def add_skin(self, joints, rest_positions):
        """`joints` are nodes that rest unrotated and unscaled at the given model positions."""
        inverse_binds = np.tile(np.eye(4), (len(joints), 1, 1))
        inverse_binds[:, 3, :3] = -np.multiply(rest_positions, _MIRROR["translation"])
        matrices = self._accessor(inverse_binds.reshape(-1, 16), "<f4")
        return self._append("skins", {"joints": list(joints), "inverseBindMatrices": matrices})

    def add_clip(self, name, tracks):
        """`tracks` maps (node, "translation" | "rotation" | "scale") to a value for each frame."""
        samplers, channels = [], []
        for (node, path), values in tracks.items():
            times = np.arange(len(values))[:, None] / FRAME_RATE
            if np.allclose(values, values[0]):
                times, values = times[[0, -1]], [values[0], values[0]]
            channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
            samplers.append({"input": self._accessor(times, "<f4", bounded=True),
                             "output": self._accessor(np.multiply(values, _MIRROR[path]), "<f4"),
                             "interpolation": "LINEAR"})
        self._append("animations", {"name": name, "samplers": samplers, "channels": channels})

    def write(self, path):
        document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": self._roots}],
                    **self._tables}
        chunks = b""
        if self._binary:
            document["buffers"] = [{"byteLength": len(self._binary)}]
            chunks = _chunk(b"BIN\0", self._binary)
        text = json.dumps(document, separators=(",", ":"), allow_nan=False).encode()
        chunks = _chunk(b"JSON", text + b" " * (-len(text) % 4)) + chunks
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        Path(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    def _append(self, table, entry):
        entries = self._tables.setdefault(table, [])
        entries.append(entry)
        return len(entries) - 1

    def _primitive(self, mesh, material, skinned):
        mirror = _MIRROR["translation"]
        attributes = {
            "POSITION": self._accessor(mesh.positions * mirror, "<f4", _VERTEX_BUFFER, True),
            "NORMAL": self._accessor(mesh.normals * mirror, "<f4", _VERTEX_BUFFER),
            "COLOR_0": self._accessor(np.clip(mesh.colors, 0, 1), "<f4", _VERTEX_BUFFER),
        }
        if skinned:
            joints, weights = _strongest_joints(mesh.weights)
            attributes["JOINTS_0"] = self._accessor(joints, "u1", _VERTEX_BUFFER)
            attributes["WEIGHTS_0"] = self._accessor(weights, "<f4", _VERTEX_BUFFER)
        if material not in self._materials:
            self._materials[material] = self._append("materials", material.to_json())
        index_type = "<u2" if len(mesh.positions) < 0xFFFF else "<u4"
        indices = self._accessor(mesh.triangles[:, ::-1].reshape(-1, 1), index_type, _INDEX_BUFFER)
        return {"attributes": attributes, "indices": indices, "material": self._materials[material]}

    def _accessor(self, rows, component, target=None, bounded=False):
        rows = np.ascontiguousarray(rows, dtype=component)
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": rows.nbytes}
        if target:
            view["target"] = target
        self._binary += rows.tobytes() + bytes(-rows.nbytes % 4)
        accessor = {"bufferView": self._append("bufferViews", view), "count": len(rows),
                    "componentType": _COMPONENT_TYPES[component],
                    "type": _ELEMENT_TYPES[rows.shape[1]]}
        if bounded:
            accessor.update(min=rows.min(axis=0).tolist(), max=rows.max(axis=0).tolist())
        return self._append("accessors", accessor)


def _strongest_joints(weights):
    weights = np.pad(weights, ((0, 0), (0, _JOINTS_PER_VERTEX)))
    joints = np.argsort(-weights, axis=1, kind="stable")[:, :_JOINTS_PER_VERTEX]
    kept = np.take_along_axis(weights, joints, axis=1)
    return np.where(kept > 0, joints, 0), kept / kept.sum(axis=1, keepdims=True)


def _chunk(kind, payload):
    return struct.pack("<I4s", len(payload), kind) + payload
