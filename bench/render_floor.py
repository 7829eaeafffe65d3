#!/usr/bin/env python3
"""Times pktovari-render as a whole process against pdf_floor, run in turn in the same run.

    bench/render_floor.py [BUILD_DIR] [--runs N]

Prints, in each writing direction, for one card to PDF and for a batch of 500 cards to PDF,
the medians of wall time, CPU time and peak resident memory of each command, and the medians of
the ratios taken pair by pair (renderer / floor), so a ratio holds while the machine's speed drifts. Every process runs
offscreen over a fresh data folder holding the address book's hand-over of 500 addresses.
Then, over a group of --long addresses (20,000 unless told), the peak memory of the first 500
cards and of them all, in both writing directions: a batch's memory should level off.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

RECORDS = 500

PLACES = [
    ("100-0005", "東京都千代田区丸の内", "丸の内ビルディング"),
    ("060-0042", "北海道札幌市中央区大通西", "大通ハイツ"),
    ("980-0811", "宮城県仙台市青葉区一番町", ""),
    ("460-0008", "愛知県名古屋市中区栄", "栄第一ビル"),
    ("530-0001", "大阪府大阪市北区梅田", "梅田スカイレジデンス"),
    ("604-8005", "京都府京都市中京区河原町通三条上る", ""),
    ("730-0011", "広島県広島市中区基町", "基町アパート"),
    ("810-0001", "福岡県福岡市中央区天神", "天神南ハイツ"),
    ("920-0962", "石川県金沢市広坂", ""),
    ("900-0015", "沖縄県那覇市久茂地", "久茂地マンション"),
]
SURNAMES = ["山田", "佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "中村", "小林", "青木",
            "加藤", "吉田", "山口", "松本", "井上", "木村", "林", "斎藤", "清水", "山崎"]
GIVEN = ["太郎", "一郎", "花子", "美咲", "健一", "直子", "翔太", "陽菜", "大輔", "由美",
         "誠", "恵子", "拓也", "彩", "修", "裕子", "亮", "真由美", "浩二", "千尋", "悟", "和子",
         "勇気", "明美", "秀樹"]
COMPANIES = ["", "", "株式会社見本商事 営業部", "", "有限会社山田製作所", ""]


def crlf(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def write_world(root: Path, records=RECORDS):
    """A data folder and an address book as the address book leaves them for a hand-over."""
    data = root / "data" / "pktovari28"
    group = root / "book" / "Add_Data" / "Gro1"
    data.mkdir(parents=True)
    group.mkdir(parents=True)
    (data / "add28L.ini").write_bytes(b"")
    (data / "add5.sys").write_bytes(crlf(["1", "1"]))
    for i in range(1, records + 1):
        code, town, building = PLACES[i % len(PLACES)]
        name = SURNAMES[i % len(SURNAMES)] + " " + GIVEN[(i * 7) % len(GIVEN)]
        room = f"{building} {100 + i % 20}号室" if building else ""
        fields = [code, f"{town}{1 + i % 9}-{1 + i % 23}-{1 + i % 31}", room,
                  COMPANIES[i % len(COMPANIES)], name, ""]
        (group / f"■{i:05d}").write_bytes(crlf(fields + ["[TextEnd]", "", ""]))


def run(command, env):
    """Runs `command` to its end; returns its wall and CPU seconds and peak resident MB."""
    with tempfile.TemporaryFile() as errors:
        start = time.monotonic()
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=errors)
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.monotonic() - start
        if os.waitstatus_to_exitcode(status) != 0:
            errors.seek(0)
            sys.exit(f"{command[0]} failed:\n{errors.read().decode(errors='replace')}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def compare(label, command, floor, runs, env, timed=True):
    """Runs the command and the floor in turn, after one run of each not counted; the times get
    no ratio unless `timed`, for a command that does more than the floor's one page."""
    run(command, env)
    run(floor, env)
    pairs = [(run(command, env), run(floor, env)) for _ in range(runs)]
    print(f"{label}: {runs} counted runs of each, in turn")
    print(f"  {'':10} {'renderer':>11} {'floor':>10} {'ratio':>7}")
    for index, (name, unit) in enumerate([("wall", "s"), ("CPU", "s"), ("max RSS", "MB")]):
        mine = statistics.median(p[0][index] for p in pairs)
        base = statistics.median(p[1][index] for p in pairs)
        ratio = statistics.median(p[0][index] / p[1][index] for p in pairs)
        shown = f"{ratio:>7.2f}" if timed or unit == "MB" else f"{'-':>7}"
        digits = 0 if unit == "MB" else 3
        print(f"  {name:10} {mine:>8.{digits}f} {unit:2} {base:>7.{digits}f} {unit:2}{shown}")


def levelling(render, records, env_for):
    """The peak memory of the first 500 cards and of all `records`, each writing direction."""
    with tempfile.TemporaryDirectory(prefix="render-long-") as scratch:
        root = Path(scratch)
        write_world(root, records)
        env = env_for(root)
        print(f"memory over a batch of {records} cards against its first {RECORDS}")
        print(f"  {'':12} {RECORDS:>8} {records:>8} {'ratio':>7}")
        for direction, name in (("0", "vertical"), ("1", "horizontal")):
            command = [str(render), "--hand-over", "--address-book", str(root / "book"),
                       "--format", "pdf", "--out", str(root / "long.pdf"),
                       "--direction", direction, "--batch"]
            first = run(command + [f"1-{RECORDS}"], env)[2]
            whole = run(command + ["all"], env)[2]
            print(f"  {name:12} {first:>5.0f} MB {whole:>5.0f} MB {whole / first:>7.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build", help="the build folder")
    parser.add_argument("--runs", type=int, default=5, help="counted runs of each command")
    parser.add_argument("--long", type=int, default=20000, help="cards of the long batch")
    arguments = parser.parse_args()
    build = Path(arguments.build).resolve()
    render = build / "lib" / "pktovari28" / "pktovari-render"
    floor_program = build / "bench" / "pdf_floor"
    for program in (render, floor_program):
        if not program.exists():
            sys.exit(f"{program} is missing: build pktovari-render and pdf_floor first")

    def env_for(root):
        return dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_DATA_HOME=str(root / "data"),
                    XDG_CONFIG_HOME=str(root / "config"), XDG_RUNTIME_DIR=str(root))

    with tempfile.TemporaryDirectory(prefix="render-floor-") as scratch:
        root = Path(scratch)
        write_world(root)
        env = env_for(root)
        renderer = [str(render), "--hand-over", "--address-book", str(root / "book"),
                    "--format", "pdf"]
        floor = [str(floor_program), str(root / "floor.pdf")]
        with open("/proc/loadavg") as load:
            print(f"load average before: {' '.join(load.read().split()[:3])}, "
                  f"{os.cpu_count()} processors")
        for direction, name in (("0", "vertical"), ("1", "horizontal")):
            written = renderer + ["--direction", direction]
            compare(f"one {name} card to PDF", written + ["--out", str(root / "card.pdf")],
                    floor, arguments.runs, env)
            compare(f"a batch of {RECORDS} {name} cards to PDF",
                    written + ["--batch", "all", "--out", str(root / "batch.pdf")], floor,
                    max(1, arguments.runs // 2 + 1), env, timed=False)
        with open("/proc/loadavg") as load:
            print(f"load average after: {' '.join(load.read().split()[:3])}")
    levelling(render, arguments.long, env_for)


if __name__ == "__main__":
    main()
