#!/usr/bin/env python3
"""Weighs bare_card, the one-card PDF written without Qt, against pktovari-render and pdf_floor.

    bench/bare_pdf/bare_pdf_floor.py [BUILD_DIR] [--runs N] [--pictures DIR]

In each writing direction the three programs write the same card in turn, over the data folder of
bench/render_floor.py, and the medians of wall time, CPU time and peak resident memory are printed
with the medians of the ratios taken run by run against the floor and against the renderer. Then
the two PDFs of the card are laid over one another: every glyph drawn (mutool trace, from
mupdf-tools), its origin and its em square in millimetres from the page's top-left corner, and the
largest distance between the two; and both pages at 300 dpi, drawn by poppler and by mupdf, the
pixels that differ; and the text `pdftotext -raw` reads back from each.
The same two PDFs are then laid over one another for a card whose columns carry brackets, commas,
stops, long-vowel marks and dashes, in the addressee and the sender. With --pictures the pages are
left there as PNG files, to be looked at.

A process's peak memory counts the memory of the process it was forked from until it starts the
program, and this script is larger than the bare program: each command is therefore started by
GNU time (/usr/bin/time), a small process, whose report gives the command's own peak.
"""

import argparse
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The run leaves nothing behind in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from render_floor import crlf, write_world  # noqa: E402

MM_PER_POINT = 25.4 / 72
# What a column sets in forms of its own or turned: brackets, commas, stops, parentheses, long-vowel
# marks, dashes, a wave dash and leaders, in the addressee and in the sender.
SPECIAL_ADDRESSEE = ["123-4567", "東京都千代田区丸の内1-2-3「見本ビル」",
                     "（北館）、ロビー受付。～ー―…", "株式会社サンプル・テスト", "長谷川 ローラ",
                     "鈴木 次郎"]
SPECIAL_SENDER = ["987-6543", "大阪府大阪市北区梅田3-4-5", "グランドハイツ「梅田」、五〇二号",
                  "山田 太郎", "", ""]
# The mark a stored sender line begins with.
LINE_MARKER = "%#$#$%"
NUMBER = r"(-?[\d.]+(?:e-?\d+)?)"


def matrix(text):
    return [float(v) for v in text.split()]


def times(m, n):
    """The 2 x 3 matrix m applied after n, as PDF matrices compose."""
    a, b, c, d, e, f = n
    return [a * m[0] + b * m[2], a * m[1] + b * m[3], c * m[0] + d * m[2], c * m[1] + d * m[3],
            e * m[0] + f * m[2] + m[4], e * m[1] + f * m[3] + m[5]]


def drawn_glyphs(pdf):
    """Every glyph painted on the first page, in drawing order: its em square's corners in mm from
    the page's top-left corner. Text set under a clip of no size or never painted is left out."""
    trace = subprocess.run(["mutool", "trace", str(pdf)], capture_output=True, text=True,
                           check=True).stdout
    glyphs, clips, transform, size = [], 0, None, None
    for line in trace.splitlines():
        line = line.strip()
        if line.startswith("<clip_path") or line.startswith("<clip_text"):
            clips += 1
        elif line.startswith("<pop_clip"):
            clips -= 1
        elif line.startswith("<fill_text"):
            transform = matrix(re.search(r'transform="([^"]*)"', line).group(1))
        elif line.startswith("</fill_text") or line.startswith("<ignore_text"):
            transform = None
        elif line.startswith("<span") and transform:
            size = matrix(re.search(r'trm="([^"]*)"', line).group(1))
        elif line.startswith("<g ") and transform and clips == 0:
            x = float(re.search(rf' x="{NUMBER}"', line).group(1))
            y = float(re.search(rf' y="{NUMBER}"', line).group(1))
            # The glyph's em square: its size and turn, at its origin, on the page.
            em = times(times(transform, [1, 0, 0, 1, x, y]), size + [0, 0])
            corners = [(u * em[0] + v * em[2] + em[4], u * em[1] + v * em[3] + em[5])
                       for u, v in ((0, 0), (1, 0), (0, 1), (1, 1))]
            glyphs.append([(px * MM_PER_POINT, py * MM_PER_POINT) for px, py in corners])
    return glyphs


def largest_displacement(today, bare):
    """Pairs each glyph of the bare page with the next glyph of today's page, in drawing order,
    whose em square lies within half a millimetre, and gives the largest distance in mm between the
    same corner of two paired glyphs, and how many of today's glyphs were passed over (glyphs that
    draw nothing, set under a lone character for its text)."""
    largest, passed, k = 0.0, 0, 0
    for glyph in bare:
        while k < len(today) and max(map(math.dist, today[k], glyph)) > 0.5:
            k, passed = k + 1, passed + 1
        if k == len(today):
            sys.exit("a glyph of the bare page stands nowhere near today's: not the same card")
        largest = max(largest, max(map(math.dist, today[k], glyph)))
        k += 1
    return largest, passed + len(today) - k


def gray_pixels(pdf, stem, rasteriser):
    """The page at 300 dpi in grey, drawn by poppler or by mupdf: its width, height and bytes."""
    command = (["pdftoppm", "-r", "300", "-gray", "-singlefile", str(pdf), str(stem)]
               if rasteriser == "poppler" else
               ["mutool", "draw", "-q", "-r", "300", "-c", "gray", "-o", f"{stem}.pgm", str(pdf)])
    subprocess.run(command, check=True, stderr=subprocess.DEVNULL)
    data = Path(f"{stem}.pgm").read_bytes()
    magic, width, height, depth, pixels = data.split(maxsplit=4)
    assert magic == b"P5" and depth == b"255"
    return int(width), int(height), pixels


def differing_pixels(today, bare, scratch, rasteriser):
    """How many of the pixels both pages cover differ by more than a quarter of black, and how many
    are inked on either page."""
    w1, h1, p1 = gray_pixels(today, scratch / "today", rasteriser)
    w2, h2, p2 = gray_pixels(bare, scratch / "bare", rasteriser)
    differing = inked = 0
    for row in range(min(h1, h2)):
        a = p1[row * w1: row * w1 + min(w1, w2)]
        b = p2[row * w2: row * w2 + min(w1, w2)]
        differing += sum(1 for u, v in zip(a, b) if abs(u - v) > 64)
        inked += sum(1 for u, v in zip(a, b) if u < 128 or v < 128)
    return differing, inked


def run(command, env):
    """Runs `command` to its end; returns its wall and CPU seconds and its own peak resident MB."""
    with tempfile.NamedTemporaryFile(mode="r") as peak, tempfile.TemporaryFile() as errors:
        start = time.monotonic()
        process = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", peak.name, *command],
                                   env=env, stdout=subprocess.DEVNULL, stderr=errors)
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.monotonic() - start
        if os.waitstatus_to_exitcode(status) != 0:
            errors.seek(0)
            sys.exit(f"{command[0]} failed:\n{errors.read().decode(errors='replace')}")
        return wall, usage.ru_utime + usage.ru_stime, int(peak.read().split()[-1]) / 1024


def weigh(label, commands, runs, env):
    """Runs the commands in turn `runs` times after one run of each not counted."""
    for command in commands.values():
        run(command, env)
    results = {name: [] for name in commands}
    for _ in range(runs):
        for name, command in commands.items():
            results[name].append(run(command, env))
    print(f"{label}: {runs} counted runs of each, in turn")
    print(f"  {'':10}" + "".join(f"{name:>14}" for name in commands) +
          f"{'renderer/floor':>16}{'bare/floor':>12}{'renderer/bare':>15}")
    for index, (what, unit, digits) in enumerate(
            [("wall", "s", 3), ("CPU", "s", 3), ("max RSS", "MB", 1)]):
        medians = "".join(
            f"{statistics.median(r[index] for r in results[name]):>11.{digits}f} {unit:2}"
            for name in commands)

        def ratio(top, bottom):
            return statistics.median(t[index] / b[index]
                                     for t, b in zip(results[top], results[bottom]))

        print(f"  {what:10}{medians}{ratio('renderer', 'floor'):>16.2f}"
              f"{ratio('bare', 'floor'):>12.2f}{ratio('renderer', 'bare'):>15.2f}")


def world(root, special):
    """A data folder and address book as bench/render_floor.py makes them; with `special`, the
    first addressee and the sender carry what a column sets in forms of its own or turned."""
    write_world(root)
    if special:
        (root / "book" / "Add_Data" / "Gro1" / "■00001").write_bytes(
            crlf(SPECIAL_ADDRESSEE + ["[TextEnd]", "", ""]))
        for direction in "01":
            (root / "data" / "pktovari28" / f"tovariS{direction}.ini").write_bytes(
                crlf(LINE_MARKER + line for line in SPECIAL_SENDER))
    return dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_DATA_HOME=str(root / "data"),
                XDG_CONFIG_HOME=str(root / "config"), XDG_RUNTIME_DIR=str(root))


def commands_for(programs, root, direction, today, bare):
    book = str(root / "book")
    return {
        "renderer": [str(programs["renderer"]), "--hand-over", "--address-book", book,
                     "--format", "pdf", "--direction", direction, "--out", str(today)],
        "floor": [str(programs["floor"]), str(root / "floor.pdf")],
        "bare": [str(programs["bare"]), "--data-folder", str(root / "data" / "pktovari28"),
                 "--address-book", book, "--direction", direction, "--out", str(bare)],
    }


def lay_over(today, bare, scratch, pictures):
    """Prints how far the glyphs of the two pages stand apart and how their pictures differ."""
    today_glyphs, bare_glyphs = drawn_glyphs(today), drawn_glyphs(bare)
    largest, passed = largest_displacement(today_glyphs, bare_glyphs)
    print(f"  {len(bare_glyphs)} glyphs drawn, {passed} more of today's passed over; the "
          f"largest displacement of a glyph's em square: {largest:.4f} mm")
    for rasteriser in ("poppler", "mupdf"):
        differing, inked = differing_pixels(today, bare, scratch, rasteriser)
        print(f"  at 300 dpi drawn by {rasteriser}: {differing} pixels differ, of {inked} inked "
              f"on either page")
    texts = [subprocess.run(["pdftotext", "-raw", str(pdf), "-"], capture_output=True, text=True,
                            check=True).stdout for pdf in (today, bare)]
    print(f"  pdftotext -raw reads {'the same' if texts[0] == texts[1] else 'different'} text "
          f"from both: {' / '.join(texts[1].split())}")
    if pictures:
        pictures.mkdir(parents=True, exist_ok=True)
        for pdf in (today, bare):
            subprocess.run(["pdftoppm", "-r", "300", "-png", "-singlefile", str(pdf),
                            str(pictures / pdf.stem)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build", help="the build folder")
    parser.add_argument("--runs", type=int, default=7, help="counted runs of each command")
    parser.add_argument("--pictures", type=Path, help="where to leave the pages as PNG files")
    arguments = parser.parse_args()
    build = Path(arguments.build).resolve()
    programs = {"renderer": build / "lib" / "pktovari28" / "pktovari-render",
                "floor": build / "bench" / "pdf_floor",
                "bare": build / "bench" / "bare_pdf" / "bare_card"}
    for program in programs.values():
        if not program.exists():
            sys.exit(f"{program} is missing: build pktovari-render, pdf_floor and bare_card first")
    for tool in ("/usr/bin/time", "mutool", "pdftoppm", "pdftotext"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: install time, mupdf-tools and poppler-utils")

    with open("/proc/loadavg") as load:
        print(f"load average before: {' '.join(load.read().split()[:3])}, "
              f"{os.cpu_count()} processors")
    for special in (False, True):
        with tempfile.TemporaryDirectory(prefix="bare-pdf-") as scratch:
            root = Path(scratch)
            env = world(root, special)
            for direction, name in (("0", "vertical"), ("1", "horizontal")):
                stem = f"{'special-' if special else ''}{name}"
                today, bare = root / f"today-{stem}.pdf", root / f"bare-{stem}.pdf"
                commands = commands_for(programs, root, direction, today, bare)
                if special:
                    print(f"the card of special forms, {name}")
                    for program in ("renderer", "bare"):
                        run(commands[program], env)
                else:
                    weigh(f"one {name} card to PDF", commands, arguments.runs, env)
                lay_over(today, bare, root, arguments.pictures)
        if not special:
            with open("/proc/loadavg") as load:
                print(f"load average after: {' '.join(load.read().split()[:3])}")


if __name__ == "__main__":
    main()
