#!/usr/bin/python3
"""Reads the program's DXF files back with ezdxf, a reader of its own, and
checks them against the hour-line table: a file ezdxf's audit finds nothing
to repair in, millimetres, the extents in the header, the layers by kind,
the face's size, and that each hour line runs from S at the table's angle
within 0.01 degrees.

    dxf_readback.py <dxf_samples program> <folder>
"""
import json
import math
import pathlib
import subprocess
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode

LAYERS = {"FACE", "HOURLINES", "NOONLINE", "SUBSTYLE", "DATELINES", "MARKERS", "LABELS", "LEGEND"}
# Layers of what a drawing in mean or zone time or with old hours adds.
CALENDAR_LAYERS = {"ANALEMMAS", "OLDHOURS"}
ANGLE_TOLERANCE = 0.01  # degrees
POINT_TOLERANCE = 0.01  # mm

failures = []


def fail(sample, message):
    failures.append(f"{sample}: {message}")


def table_angle(dx, dy, expected):
    """A direction on the face as the table measures it: counterclockwise
    from the downward vertical, or for a horizontal dial from north in the
    northern hemisphere."""
    if expected["horizontal"] and expected["latitude"] >= 0:
        return math.degrees(math.atan2(-dx, dy))
    return math.degrees(math.atan2(dx, -dy))


def angle_difference(a, b, period=360.0):
    return (a - b + period / 2) % period - period / 2


def distinct(values):
    """How many values there are, counting those within POINT_TOLERANCE of each other once."""
    values = sorted(values)
    return sum(1 for i, v in enumerate(values) if i == 0 or v - values[i - 1] > POINT_TOLERANCE)


def points_of(entity):
    return [(p[0], p[1]) for p in entity.get_points("xy")]


def check_units_and_layers(name, doc, expected):
    if doc.header.get("$INSUNITS") != 4:
        fail(name, f"$INSUNITS is {doc.header.get('$INSUNITS')}, not 4 (millimetres)")
    names = {layer.dxf.name for layer in doc.layers}
    if not LAYERS | CALENDAR_LAYERS <= names:
        fail(name, f"layers missing: {sorted(LAYERS | CALENDAR_LAYERS - names)}")
    used = {entity.dxf.layer for entity in doc.modelspace()}
    if not used <= LAYERS | CALENDAR_LAYERS:
        fail(name, f"entities on other layers: {sorted(used - LAYERS - CALENDAR_LAYERS)}")
    needed = LAYERS - {"SUBSTYLE", "NOONLINE", "HOURLINES"}
    needed |= set(expected.get("calendar_layers", []))
    if expected["lines"]:
        needed.add("HOURLINES")
    if any(line["noon"] for line in expected["lines"]):
        needed.add("NOONLINE")
    for layer in needed:
        if layer not in used:
            fail(name, f"nothing on layer {layer}")


def check_extents(name, doc, expected):
    """$EXTMIN and $EXTMAX hold every vertex and every text's insertion point
    and stand no farther out than the longest text reaches."""
    low, high = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    if low is None or high is None:
        fail(name, "no $EXTMIN or $EXTMAX")
        return
    points = [p for e in doc.modelspace().query("LWPOLYLINE") for p in points_of(e)]
    points += [(e.dxf.insert[0], e.dxf.insert[1]) for e in doc.modelspace().query("TEXT")]
    width, height = expected["face"]
    points += [(0, 0), (width, height)]
    xs, ys = [x for x, _ in points], [y for _, y in points]
    tolerance = 1e-6
    if low[0] > min(xs) + tolerance or low[1] > min(ys) + tolerance or high[0] < max(xs) - tolerance or \
            high[1] < max(ys) - tolerance:
        fail(name, f"extents {low[:2]} .. {high[:2]} do not hold the drawing {min(xs), min(ys)} .. {max(xs), max(ys)}")
    reach = max((len(decode_dxf_unicode(e.dxf.text)) * e.dxf.height * 1.5
                 for e in doc.modelspace().query("TEXT")), default=0)
    if low[0] < min(xs) - reach or low[1] < min(ys) - reach or high[0] > max(xs) + reach or high[1] > max(ys) + reach:
        fail(name, f"extents {low[:2]} .. {high[:2]} reach far beyond the drawing")


def check_face(name, doc, expected):
    width, height = expected["face"]
    outlines = [e for e in doc.modelspace().query("LWPOLYLINE[layer=='FACE']")]
    if len(outlines) != 1 or not outlines[0].closed:
        fail(name, f"the face is not one closed outline: {len(outlines)}")
        return
    corners = points_of(outlines[0])
    wanted = [(0, 0), (width, 0), (width, height), (0, height)]
    if len(corners) != 4 or any(min(math.dist(a, b) for b in corners) > 1e-6 for a in wanted):
        fail(name, f"face corners {corners}, not {wanted}")


def check_hour_lines(name, doc, expected):
    lines = expected["lines"]
    if not lines:
        # A dial in mean or zone time shows figure-eights instead.
        if "ANALEMMAS" not in expected.get("calendar_layers", []):
            fail(name, "the sample draws no hour line")
        return
    s = tuple(expected["style_point"])
    found = {line["label"]: [] for line in lines}
    parallel_offsets = []
    for layer in ("HOURLINES", "NOONLINE"):
        for entity in doc.modelspace().query(f"LWPOLYLINE[layer=='{layer}']"):
            points = points_of(entity)
            if expected["parallel"]:
                # Parallel lines share one angle; they differ in their distance from F.
                (x0, y0), (x1, y1) = points[0], points[-1]
                angle = table_angle(x1 - x0, y1 - y0, expected)
                if not any(abs(angle_difference(angle, l["angle"], 180)) <= ANGLE_TOLERANCE for l in lines):
                    fail(name, f"a piece on {layer} runs at no angle of the table: {points[0]} .. {points[-1]}")
                length = math.dist(points[0], points[-1])
                foot = expected["foot"]
                offset = ((x1 - x0) * (foot[1] - y0) - (y1 - y0) * (foot[0] - x0)) / length
                parallel_offsets.append((layer, offset))
                continue
            angles = [table_angle(x - s[0], y - s[1], expected) for x, y in points if math.dist((x, y), s) > 0.5]
            if not angles:
                fail(name, f"a piece on {layer} lies within 0.5 mm of S")
                continue
            near = [l for l in lines if all(abs(angle_difference(a, l["angle"])) <= ANGLE_TOLERANCE for a in angles)]
            if len(near) != 1:
                fail(name, f"a piece on {layer} runs at no single angle of the table: {points[0]} .. {points[-1]}")
                continue
            line = near[0]
            if (layer == "NOONLINE") != line["noon"]:
                fail(name, f"{line['label']} is on layer {layer}")
            found[line["label"]].append(points)
    if expected["parallel"]:
        noon_lines = sum(1 for l in lines if l["noon"])
        on_noon_layer = distinct([o for layer, o in parallel_offsets if layer == "NOONLINE"])
        apart = distinct([o for _, o in parallel_offsets])
        if on_noon_layer != noon_lines or apart != len(lines):
            fail(name, f"{apart} parallel lines apart ({on_noon_layer} noon), the table has {len(lines)}")
        return
    for line in lines:
        pieces = found[line["label"]]
        if not pieces:
            fail(name, f"the hour line {line['label']} is missing")
        elif expected["style_point_on_face"] and not expected["parallel"] and line["whole"]:
            nearest = min(math.dist(p, s) for piece in pieces for p in piece)
            if nearest > POINT_TOLERANCE:
                fail(name, f"the hour line {line['label']} stops {nearest:.3f} mm short of S")


def texts_on(doc, layer):
    return [(decode_dxf_unicode(e.dxf.text), e) for e in doc.modelspace().query(f"TEXT[layer=='{layer}']")]


def check_texts_and_markers(name, doc, expected):
    labels = texts_on(doc, "LABELS")
    for line in expected["lines"]:
        if line["whole"] and not any(text == line["label"] for text, _ in labels):
            fail(name, f"no label {line['label']}")
    for text, entity in labels:
        if not 1.0 <= entity.dxf.height <= 40.0:
            fail(name, f"label {text} is {entity.dxf.height} mm high")
    legend = [text for text, _ in texts_on(doc, "LEGEND")]
    if expected["title"] not in legend:
        fail(name, f"the legend lacks the title {expected['title']!r}: {legend[:3]}")
    foot = tuple(expected["foot"])
    rings = [points_of(e) for e in doc.modelspace().query("LWPOLYLINE[layer=='MARKERS']") if e.closed]
    centres = [(sum(x for x, _ in r) / len(r), sum(y for _, y in r) / len(r)) for r in rings]
    if not any(math.dist(c, foot) < POINT_TOLERANCE for c in centres):
        fail(name, f"no ring around F at {foot}")
    if expected["style_point_on_face"] and not expected["parallel"]:
        s = tuple(expected["style_point"])
        if not any(math.dist(c, s) < POINT_TOLERANCE for c in centres):
            fail(name, f"no ring around S at {s}")
    dates = len(doc.modelspace().query("LWPOLYLINE[layer=='DATELINES']"))
    if dates < expected["date_pieces"]:
        fail(name, f"{dates} date line pieces, fewer than the drawing's {expected['date_pieces']}")


def main():
    samples, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    subprocess.run([samples, str(folder)], check=True, stdout=subprocess.DEVNULL)
    files = sorted(folder.glob("*.dxf"))
    if not files:
        print("no DXF files written")
        return 1
    for path in files:
        expected = json.loads(path.with_suffix(".json").read_text())
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        if auditor.has_errors:
            fail(path.stem, f"audit errors: {[e.message for e in auditor.errors]}")
        if auditor.has_fixes:
            fail(path.stem, f"{len(auditor.fixes)} repairs by the audit: {[f.message for f in auditor.fixes][:5]}")
        check_units_and_layers(path.stem, doc, expected)
        check_extents(path.stem, doc, expected)
        check_face(path.stem, doc, expected)
        check_hour_lines(path.stem, doc, expected)
        check_texts_and_markers(path.stem, doc, expected)
        print(f"{path.stem}: {len(expected['lines'])} hour lines, {len(doc.modelspace())} entities")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
