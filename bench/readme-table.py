#!/usr/bin/env python3
"""The README's speed table from the output of bench/figures.sh (one run of `make bench`).

Usage: bench/readme-table.py < output-of-figures.sh
Prints one Markdown row per shape and figure, the headless and the Qt figure side by side."""
import re
import sys

SHOWN = ["PeakMemory", "Keystroke", "KeystrokeComma", "SystemToShaft", "SystemToHole",
         "ClassClick", "LastStandardPart", "StartUp"]
NAMES = {"PeakMemory": "Peak memory"}


def duration(ms):
    if ms < 1:
        return f"{ms * 1000:.1f} µs"
    if ms < 100:
        return f"{ms:.1f} ms"
    return f"{ms:.0f} ms"


def target(words):
    text = " ".join(words).replace("<=", "≤ ")
    return re.sub(r"≤ ([0-9.]+)", r"≤ \1×", text)


def read(lines):
    figures, order = {}, []
    for line in lines:
        words = line.split()
        if len(words) < 4 or words[0] not in ("headless", "qt"):
            continue
        toolkit, shape, figure = words[:3]
        if figure not in SHOWN:
            continue
        if shape not in order:
            order.append(shape)
        figures[(toolkit, shape, figure)] = words[3:]
    return figures, order


def memory_cells(toolkit, words, shipped):
    # "68.3 MiB 64.0 MiB 1.06x (less 0.3 MiB of the toolkit) <=2 met"
    peak, file_size, ratio = words[0], words[2], words[4].rstrip("x")
    toolkit_mib = words[6]
    shown = (f"{peak} MiB ({file_size} MiB file)" if toolkit == "headless"
             else f"{peak} MiB, less {toolkit_mib} MiB toolkit")
    rest = words[11:]
    verdict = "" if shipped or "floor" in " ".join(rest) else target(rest)
    return shown, ("–" if shipped else f"{ratio}×"), verdict


def timed_cells(toolkit, words, shipped, figure):
    # time ms floor ms cold ms repaint ms shown ms min/ median/ maxx lessrepaint lessboth target...
    time, floor, repaint, change = (float(words[i]) for i in (0, 2, 6, 8))
    found = re.match(r"([0-9.]+)/\s*([0-9.]+)/\s*([0-9.]+)x\s+([0-9.]+)x\s+([0-9.]+)x\s+(.*)",
                     " ".join(words[10:]))
    numbers, less_repaint, less_both = found.groups()[:3], found.group(4), found.group(5)
    verdict_words = found.group(6).split()
    shown = (f"{duration(time)} ({duration(floor)})" if toolkit == "headless" or figure == "StartUp"
             else f"{duration(time)} ({duration(floor)}; {duration(repaint)}; {duration(change)})")
    ratios = "–" if shipped else " / ".join(numbers[:3])
    no_target = shipped or verdict_words == ["-"]
    beyond_repaint = "–" if no_target else f"{less_repaint}×"
    verdict = "–" if no_target else f"{less_both}× {target(verdict_words)}"
    return shown, ratios, (beyond_repaint, verdict)


def main():
    figures, order = read(sys.stdin)
    print("| Shape | Figure | Headless: time (floor) | ratio min / median / max | "
          "Qt: time (floor; repaint; change shown) | ratio min / median / max | "
          "Qt beyond the repaint | Qt beyond the repaint and the change shown |")
    print("|---|---|---|---|---|---|---|---|")
    for shape in order:
        shipped = shape == "shipped"
        for figure in SHOWN:
            cells = []
            verdicts = {}
            for toolkit in ("headless", "qt"):
                words = figures.get((toolkit, shape, figure))
                if words is None:
                    cells += ["–", "–"]
                    continue
                make = memory_cells if figure == "PeakMemory" else timed_cells
                args = (toolkit, words, shipped) if figure == "PeakMemory" else (
                    toolkit, words, shipped, figure)
                shown, ratios, verdicts[toolkit] = make(*args)
                cells += [shown, ratios]
            if figure == "PeakMemory":
                last = ["", "; ".join(f"{t}: {v}" for t, v in verdicts.items() if v)]
            elif figure == "StartUp":
                last = ["–", "–"]
            else:
                last = list(verdicts.get("qt", ("", "")))
            print(f"| {shape} | {NAMES.get(figure, figure)} | " + " | ".join(cells + last) + " |")


main()
