#!/usr/bin/env python3
"""The DXF exchange check.

Drawings are written here with ezdxf, an independent DXF library, in the R12, R2000 and R2018 forms; the project's
reader reads each (through dxf_exchange_tool) and what it makes of it is compared with ezdxf's own reading: the same
curves on the same layers, each within the flattening tolerance of ezdxf's curve, the same texts at the same places,
the same layers. Files the project's writer makes must pass ezdxf's audit without a fix and read back alike. Broken
and hostile files must be refused with a message.

Exit status: 0 all agree, 1 a difference (each is printed), 77 ezdxf is missing (the check is skipped).
"""

import argparse
import json
import math
import os
import subprocess
import sys

try:
    import ezdxf
    from ezdxf import path as ezpath
    from ezdxf.lldxf.encoding import decode_dxf_unicode
    from ezdxf.math import Vec3
except ImportError:
    print("skipped: python3-ezdxf is not installed, the DXF exchange check needs it")
    sys.exit(77)

# How far ezdxf flattens its curves, and how far the project's curve may be from ezdxf's: arcs, circles and
# polylines are exact; splines and ellipses are carried as key points of an interpolating spline that stays
# within 0.1 of the curve.
FLATTENING = 0.002
EXACT_TOLERANCE = 0.01
CURVE_TOLERANCE = 0.12
SMOOTH_TYPES = {"SPLINE", "ELLIPSE"}
VERSIONS = ("R12", "R2000", "R2018")
MM_PER_UNIT = {1: 25.4, 2: 304.8, 4: 1.0, 5: 10.0, 6: 1000.0}


# ---- the drawings ----------------------------------------------------------------------------------------------

def add_layers(doc):
    doc.layers.add("Outline", color=1)
    doc.layers.add("Notes", color=3)
    doc.layers.add("Marks", color=5)


def basic(doc, msp):
    """Lines, arcs, circles, bulged polylines, texts and points on their layers."""
    add_layers(doc)
    msp.add_line((0, 0), (30, 12), dxfattribs={"layer": "Outline"})
    msp.add_arc((10, 10), 6, 30, 250, dxfattribs={"layer": "Outline"})
    msp.add_arc((40, 0), 5, 300, 60, dxfattribs={"layer": "Outline"})  # across 0 degrees
    msp.add_circle((-20, 5), 7.5, dxfattribs={"layer": "Outline", "color": 4})
    points = [(0, 20, 0.5), (10, 20, 0), (10, 30, -1), (0, 30, 0)]
    if doc.dxfversion == "AC1009":
        msp.add_polyline2d([(x, y) for x, y, _ in points], format="xy", dxfattribs={"layer": "Outline"}).close(True)
        poly = msp.query("POLYLINE").last
        for vertex, (_, _, bulge) in zip(poly.vertices, points):
            vertex.dxf.bulge = bulge
    else:
        msp.add_lwpolyline(points, format="xyb", close=True, dxfattribs={"layer": "Outline"})
        msp.add_lwpolyline([(50, 0), (60, 5), (70, 0), (80, 5)], dxfattribs={"layer": "Outline"})
    msp.add_text("Front piece", dxfattribs={"layer": "Notes", "height": 3.5, "insert": (5, -10), "rotation": 15})
    msp.add_point((3, 4), dxfattribs={"layer": "Marks"})


def ellipses(doc, msp):
    add_layers(doc)
    msp.add_ellipse((0, 0), (10, 0), 0.5, dxfattribs={"layer": "Outline"})
    msp.add_ellipse((30, 0), (6, 8), 0.4, 0.5, 4.0, dxfattribs={"layer": "Outline"})
    msp.add_ellipse((60, 0), (10, 0), 0.6, 5.0, 1.0, dxfattribs={"layer": "Outline"})  # across parameter 0


def splines(doc, msp):
    """Clamped, closed periodic, rational, degree 2 and fit-point splines."""
    add_layers(doc)
    msp.add_open_spline([(0, 0), (10, 20), (30, 20), (40, 0), (60, -10)], dxfattribs={"layer": "Outline"})
    closed = msp.add_spline(dxfattribs={"layer": "Outline"})
    closed.set_closed([(100, 0, 0), (120, 20, 0), (140, 0, 0), (120, -20, 0)])
    msp.add_rational_spline([(0, 50), (10, 70), (30, 70), (40, 50)], [1, 5, 0.5, 1], dxfattribs={"layer": "Outline"})
    msp.add_open_spline([(60, 50), (70, 70), (90, 70), (100, 50), (110, 60)], degree=2,
                        dxfattribs={"layer": "Outline"})
    fit = [(0, 100), (15, 115), (30, 100), (45, 120), (60, 100), (80, 110)]
    msp.add_spline(fit, dxfattribs={"layer": "Outline"})
    with_tangents = msp.add_spline([(x + 100, y) for x, y in fit], dxfattribs={"layer": "Outline"})
    with_tangents.dxf.start_tangent = (0, 1, 0)
    with_tangents.dxf.end_tangent = (1, -1, 0)


def mirrored(doc, msp):
    """Planar entities seen from behind: the extrusion (0, 0, -1)."""
    add_layers(doc)
    behind = {"layer": "Outline", "extrusion": (0, 0, -1)}
    msp.add_arc((10, 10), 6, 30, 120, dxfattribs=behind)
    msp.add_circle((-20, 5), 4, dxfattribs=behind)
    points = [(0, 20, 0.4), (10, 20, 0), (10, 30, 0)]
    if doc.dxfversion == "AC1009":
        poly = msp.add_polyline2d([(x, y) for x, y, _ in points], format="xy", dxfattribs=behind)
        poly.vertices[0].dxf.bulge = 0.4
    else:
        msp.add_lwpolyline(points, format="xyb", dxfattribs=behind)
        msp.add_ellipse((30, 0), (8, 3), 0.5, 0.3, 2.5, dxfattribs=behind)


def widths(doc, msp):
    """A closed polyline whose vertices carry widths before their bulges."""
    add_layers(doc)
    pline = msp.add_lwpolyline([(0, 0, 1, 2, 0), (10, 0, 2, 1, 0), (10, 10, 1, 1, 0.7)], format="xyseb",
                               close=True, dxfattribs={"layer": "Outline"})
    assert pline.closed


def blocks(doc, msp):
    """Nested inserts with base points, rotations, scales and mirrors; a grid insert; texts inside blocks."""
    add_layers(doc)
    leaf = doc.blocks.new("LEAF", base_point=(2, 1))
    leaf.add_line((2, 1), (6, 1), dxfattribs={"layer": "Outline"})
    leaf.add_arc((4, 3), 2, 0, 180, dxfattribs={"layer": "Outline"})
    leaf.add_text("leaf", dxfattribs={"layer": "Notes", "height": 1.5, "insert": (2, 5), "rotation": 10})
    branch = doc.blocks.new("BRANCH", base_point=(0, 0))
    branch.add_circle((0, 0), 1, dxfattribs={"layer": "Outline"})
    branch.add_blockref("LEAF", (5, 0), dxfattribs={"rotation": 45, "xscale": 2, "yscale": 2})
    branch.add_blockref("LEAF", (-5, 0), dxfattribs={"xscale": -1})
    msp.add_blockref("BRANCH", (50, 50), dxfattribs={"rotation": 30})
    msp.add_blockref("LEAF", (0, 80), dxfattribs={"xscale": 1.5, "yscale": 1.5})
    grid = msp.add_blockref("LEAF", (100, 0), dxfattribs={"rotation": 20})
    grid.grid(size=(3, 4), spacing=(10, 12))


def texts(doc, msp):
    """Texts beyond ASCII, in the file's code page (R12, R2000) or in UTF-8 (R2018), and measured dimensions."""
    add_layers(doc)
    msp.add_text("Größe 42", dxfattribs={"layer": "Notes", "height": 2.5, "insert": (0, 0)})
    msp.add_text("前片 cotton", dxfattribs={"layer": "Notes", "height": 2.5, "insert": (0, 10)})
    if doc.dxfversion != "AC1009":
        msp.add_mtext("Piece\\PBack", dxfattribs={"layer": "Notes", "char_height": 3, "insert": (0, 20)})
    dimension = msp.add_linear_dim(base=(0, 40), p1=(0, 30), p2=(25, 30), text="<> mm",
                                   dxfattribs={"layer": "Notes"})
    dimension.render()


def units(doc, msp, code):
    add_layers(doc)
    doc.header["$INSUNITS"] = code
    msp.add_line((0, 0), (2, 1), dxfattribs={"layer": "Outline"})
    msp.add_arc((1, 1), 0.5, 0, 90, dxfattribs={"layer": "Outline"})
    msp.add_text("unit", dxfattribs={"layer": "Notes", "height": 0.2, "insert": (1, 2)})


DRAWINGS = [
    ("basic", basic, VERSIONS),
    ("ellipses", ellipses, ("R2000", "R2018")),
    ("splines", splines, ("R2000", "R2018")),
    ("mirrored", mirrored, VERSIONS),
    ("widths", widths, ("R2000", "R2018")),
    ("blocks", blocks, VERSIONS),
    ("texts", texts, VERSIONS),
    ("inches", lambda doc, msp: units(doc, msp, 1), VERSIONS),
    ("feet", lambda doc, msp: units(doc, msp, 2), ("R2000",)),
    ("centimetres", lambda doc, msp: units(doc, msp, 5), ("R2000",)),
    ("metres", lambda doc, msp: units(doc, msp, 6), ("R2018",)),
]


# ---- ezdxf's reading -------------------------------------------------------------------------------------------

def flatten(entity):
    kind = entity.dxftype()
    if kind == "LINE":
        return [Vec3(entity.dxf.start), Vec3(entity.dxf.end)]
    if kind == "POINT":
        return [Vec3(entity.dxf.location)]
    if kind == "SPLINE":
        return list(entity.construction_tool().flattening(FLATTENING))
    return list(ezpath.make_path(entity).flattening(FLATTENING))


def plain_text(entity):
    if entity.dxftype() == "MTEXT":
        return decode_dxf_unicode(entity.text).replace("\\P", "\n")
    return decode_dxf_unicode(entity.dxf.text)


def expanded(entities):
    """The entities of a layout with every block reference expanded (each grid cell), dimensions kept whole."""
    for entity in entities:
        kind = entity.dxftype()
        if kind == "INSERT":
            cells = entity.multi_insert() if entity.mcount > 1 else [entity]
            for cell in cells:
                yield from expanded(cell.virtual_entities())
        else:
            yield entity


def ezdxf_reading(path):
    doc = ezdxf.readfile(path)
    scale = MM_PER_UNIT.get(doc.header.get("$INSUNITS", 0), 1.0)
    curves, texts = [], []
    for entity in expanded(doc.modelspace()):
        kind = entity.dxftype()
        layer = entity.dxf.layer
        if kind in ("TEXT", "MTEXT"):
            insert = Vec3(entity.dxf.insert)
            if kind == "TEXT":
                # A mirrored text is one seen from behind: its place and direction are in its own coordinates.
                ocs = entity.ocs()
                insert = ocs.to_wcs(insert)
                height, angle = entity.dxf.height, ocs.to_wcs(Vec3.from_deg_angle(entity.dxf.rotation)).angle_deg
            else:
                height, angle = entity.dxf.char_height, entity.get_rotation()
            texts.append({"layer": layer, "text": plain_text(entity), "at": (insert.x * scale, insert.y * scale),
                          "height": height * scale, "angle": angle})
        elif kind == "DIMENSION":
            text = entity.dxf.text.replace("<>", "%f" % entity.get_measurement())
            at = Vec3(entity.dxf.text_midpoint)
            texts.append({"layer": None, "text": text, "at": (at.x * scale, at.y * scale), "height": None,
                          "angle": None})
        else:
            points = [(p.x * scale, p.y * scale) for p in flatten(entity)]
            tolerance = (CURVE_TOLERANCE if kind in SMOOTH_TYPES else EXACT_TOLERANCE) * scale
            curves.append({"kind": kind, "layer": layer, "points": points, "tolerance": tolerance})
    layers = {layer.dxf.name: str(abs(layer.dxf.color)) for layer in doc.layers}
    return curves, texts, layers


# ---- comparing -------------------------------------------------------------------------------------------------

def segment_distance(p, a, b):
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / length))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


def polyline_distance(p, line):
    if len(line) == 1:
        return math.hypot(p[0] - line[0][0], p[1] - line[0][1])
    return min(segment_distance(p, a, b) for a, b in zip(line, line[1:]))


def bounds(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def apart(a, b):
    """The largest distance of a point of either polyline from the other."""
    return max(max(polyline_distance(p, b) for p in a), max(polyline_distance(p, a) for p in b))


def match_curves(theirs, ours, problems, where):
    if len(theirs) != len(ours):
        problems.append(f"{where}: ezdxf reads {len(theirs)} curves, the project {len(ours)}")
    unused = list(ours)
    for curve in theirs:
        box = bounds(curve["points"])
        best, best_distance = None, None
        for candidate in unused:
            if candidate["layer"] != curve["layer"] or not candidate["render"]:
                continue
            other = bounds(candidate["render"])
            if max(abs(u - v) for u, v in zip(box, other)) > curve["tolerance"] + 1e-9:
                continue
            distance = apart(curve["points"], candidate["render"])
            if best_distance is None or distance < best_distance:
                best, best_distance = candidate, distance
        if best is None or best_distance > curve["tolerance"]:
            near = "" if best is None else f" (nearest {best_distance:.4f} away)"
            problems.append(f"{where}: no project curve on layer {curve['layer']} matches ezdxf's "
                            f"{curve['kind']} starting at ({curve['points'][0][0]:.3f}, {curve['points'][0][1]:.3f})"
                            f"{near}")
        else:
            unused.remove(best)


def close(a, b, tolerance=1e-6):
    return abs(a - b) <= tolerance * max(1.0, abs(a), abs(b))


def same_angle(a, b):
    return abs(math.remainder(a - b, 360.0)) <= 1e-6


def match_texts(theirs, ours, problems, where):
    if len(theirs) != len(ours):
        problems.append(f"{where}: ezdxf reads {len(theirs)} texts, the project {len(ours)}")
    unused = list(ours)
    for text in theirs:
        found = None
        for candidate in unused:
            if candidate["text"] != text["text"]:
                continue
            if not (close(candidate["at"][0], text["at"][0]) and close(candidate["at"][1], text["at"][1])):
                continue
            if text["layer"] is not None and candidate["layer"] != text["layer"]:
                continue
            if text["height"] is not None and not close(candidate["height"], text["height"]):
                continue
            if text["angle"] is not None and not same_angle(candidate["angle"], text["angle"]):
                continue
            found = candidate
            break
        if found is None:
            problems.append(f"{where}: no project text matches ezdxf's {text}")
        else:
            unused.remove(found)
    for text in unused:
        problems.append(f"{where}: the project reads the text {text} that ezdxf does not")


def project_reading(tool, path):
    result = subprocess.run([tool, "read", path], capture_output=True, timeout=60, check=True)
    return json.loads(result.stdout.decode("utf-8"))


def compare(tool, path, problems):
    where = os.path.basename(path)
    ours = project_reading(tool, path)
    if not ours["ok"]:
        problems.append(f"{where}: the project refuses the file: {ours['error']}")
        return
    curves, texts, layers = ezdxf_reading(path)
    match_curves(curves, ours["curves"], problems, where)
    match_texts(texts, ours["texts"], problems, where)
    # ezdxf adds the layers "0" and "Defpoints" to a file that lacks them.
    read_layers = {layer["name"]: layer["color"] for layer in ours["layers"]}
    for name in ("0", "Defpoints"):
        if name not in read_layers:
            layers.pop(name, None)
    if read_layers != layers:
        problems.append(f"{where}: layers differ: ezdxf {layers}, the project {read_layers}")


# ---- the writer, broken files ----------------------------------------------------------------------------------

def audit_messages(path):
    auditor = ezdxf.readfile(path).audit()
    return [entry.message for entry in auditor.fixes + auditor.errors]


def library_r12_defects(work):
    """What the audit of ezdxf 0.18 fixes in an R12 file of its own that holds a POLYLINE in a block: it drops the
    SEQEND, whose owner its own loading leaves unset. A message of this kind is the library's, not the writer's."""
    doc = ezdxf.new("R12")
    doc.blocks.new("P").add_polyline2d([(0, 0), (1, 1), (2, 0)], close=True)
    doc.modelspace().add_blockref("P", (0, 0))
    path = os.path.join(work, "library_r12_block_polyline.dxf")
    doc.saveas(path)
    return any(message.startswith("Deleted SEQEND(") and message.endswith("invalid owner handle #None.")
               for message in audit_messages(path))


def check_writer(tool, work, problems):
    r12_seqend_defect = library_r12_defects(work)
    for form in ("r12", "2000"):
        path = os.path.join(work, f"written_{form}.dxf")
        subprocess.run([tool, "write", form, path], check=True, timeout=60)
        for message in audit_messages(path):
            if (form == "r12" and r12_seqend_defect and message.startswith("Deleted SEQEND(")
                    and message.endswith("invalid owner handle #None.")):
                continue
            problems.append(f"{os.path.basename(path)}: ezdxf's audit: {message}")
        compare(tool, path, problems)


def check_line_ends(tool, work, problems):
    """The same drawing with CR-only line ends reads as with CR LF, empty values included."""
    for version in ("R12", "R2000"):
        with open(os.path.join(work, f"basic_{version}.dxf"), "rb") as source:
            data = source.read()
        assert b"\r\n\r\n" in data or b"\n\n" in data, "the drawing should hold an empty value"
        path = os.path.join(work, f"basic_{version}_cr.dxf")
        with open(path, "wb") as target:
            target.write(data.replace(b"\r\n", b"\n").replace(b"\n", b"\r"))
        compare(tool, path, problems)


def check_refused(tool, work, problems):
    """Broken and hostile files end in a message, never in a crash, a hang or running out of memory."""
    with open(os.path.join(work, "basic_R2000.dxf"), "rb") as source:
        whole = source.read()
    bomb = ["0", "SECTION", "2", "BLOCKS"]
    for level in range(40):
        bomb += ["0", "BLOCK", "8", "0", "2", f"B{level}", "70", "0", "10", "0", "20", "0"]
        if level == 0:
            bomb += ["0", "LINE", "8", "0", "10", "0", "20", "0", "11", "1", "21", "1"]
        else:
            bomb += ["0", "INSERT", "8", "0", "2", f"B{level - 1}", "10", "0", "20", "0"] * 2
        bomb += ["0", "ENDBLK"]
    bomb += ["0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "8", "0", "2", "B39", "10", "0", "20", "0",
             "0", "ENDSEC", "0", "EOF"]
    entities = lambda *body: "\n".join(["0", "SECTION", "2", "ENTITIES", *body, "0", "ENDSEC", "0", "EOF", ""])
    hostile = {
        "truncated": whole[: len(whole) // 2],
        "huge_ellipse": entities("0", "ELLIPSE", "10", "0", "20", "0", "11", "10", "21", "0", "40", "0.5",
                                 "41", "0", "42", "1e9").encode(),
        "huge_start": entities("0", "ELLIPSE", "10", "0", "20", "0", "11", "10", "21", "0", "40", "1e9",
                               "41", "1e17", "42", "2e17").encode(),
        "not_a_number": entities("0", "LINE", "10", "1e400", "20", "0", "11", "1", "21", "1").encode(),
        "huge_grid": entities("0", "INSERT", "2", "B0", "10", "0", "20", "0", "70", "100000", "71", "100000",
                              "44", "1", "45", "1").encode().replace(
            b"0\nSECTION\n2\nENTITIES", b"0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB0\n10\n0\n20\n0\n0\nLINE\n10\n0\n"
                                        b"20\n0\n11\n1\n21\n1\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES"),
        "self_multiplying": "\n".join(bomb + [""]).encode(),
    }
    for name, data in hostile.items():
        path = os.path.join(work, f"hostile_{name}.dxf")
        with open(path, "wb") as target:
            target.write(data)
        result = project_reading(tool, path)
        if name == "huge_ellipse":
            # A huge end parameter is the same angle a number of turns on: read, not refused.
            if not result["ok"]:
                problems.append(f"{name}: refused: {result['error']}")
            continue
        if result["ok"] or not result["error"]:
            problems.append(f"{name}: the project does not refuse the file with a message")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", required=True, help="the dxf_exchange_tool program")
    parser.add_argument("--work", required=True, help="a folder for the drawings")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)

    problems = []
    for name, build, versions in DRAWINGS:
        for version in versions:
            doc = ezdxf.new(version, units=4)
            build(doc, doc.modelspace())
            path = os.path.join(args.work, f"{name}_{version}.dxf")
            doc.saveas(path)
            compare(args.tool, path, problems)
    check_line_ends(args.tool, args.work, problems)
    check_writer(args.tool, args.work, problems)
    check_refused(args.tool, args.work, problems)

    for problem in problems:
        print(problem)
    print(f"DXF exchange check with ezdxf {ezdxf.__version__}: {len(problems)} difference(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
