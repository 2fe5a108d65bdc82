#!/usr/bin/python3
"""LibreCAD, a second reader of the program's DXF files, turns each into a
PDF page fitted to the paper; the page must show the drawing, not stay
blank.

    dxf_librecad.py <dxf_samples program> <librecad> <folder>
"""
import pathlib
import shutil
import subprocess
import sys


def dark_share(pdf, stem):
    """The share of the page's pixels that are not white, at 30 dpi."""
    subprocess.run(["pdftoppm", "-gray", "-r", "30", "-singlefile", str(pdf), str(stem)], check=True)
    data = stem.with_suffix(".pgm").read_bytes()
    # Binary PGM: "P5", width, height and the maximum, each followed by white space.
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:at + 1 + width * height]
    return sum(1 for p in pixels if p < 200) / len(pixels)


def main():
    samples, librecad, folder = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    shutil.rmtree(folder, ignore_errors=True)
    subprocess.run([samples, str(folder)], check=True, stdout=subprocess.DEVNULL)
    pdfs = folder / "pdf"
    failures = []
    files = sorted(folder.glob("*.dxf"))
    for dxf in files:
        # -t names the folder of the PDF; -a fits the drawing to the page.
        run = subprocess.run([librecad, "dxf2pdf", "-a", "-t", str(pdfs), str(dxf)], capture_output=True, text=True,
                             timeout=120)
        pdf = pdfs / (dxf.stem + ".pdf")
        if run.returncode != 0 or not pdf.exists():
            failures.append(f"{dxf.name}: LibreCAD failed ({run.returncode}): {run.stderr.strip()[-400:]}")
            continue
        info = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True, check=True).stdout
        if "Pages:           1" not in info:
            failures.append(f"{dxf.name}: not one page: {info}")
        share = dark_share(pdf, pdfs / dxf.stem)
        print(f"{dxf.name}: {pdf.stat().st_size} bytes, {share:.1%} of the page drawn")
        if share < 0.01:
            failures.append(f"{dxf.name}: the page is almost blank ({share:.2%})")
    if not files:
        failures.append("no DXF files written")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
