#!/usr/bin/python3
"""The DXF case's Python side, on Debian's ezdxf.

  dxf_peer.py make PATH [MEGABYTES]   writes the seeded drawing (lines, polylines with bulges, arcs, splines,
                                      block inserts) of about MEGABYTES (20) megabytes to PATH
  dxf_peer.py read PATH               reads PATH with ezdxf and prints the seconds the reading took
"""
import random
import sys
import time

import ezdxf

# Entities per megabyte of the written file, measured on this generator's output.
ROUNDS_PER_MEGABYTE = 345


def make(path, megabytes):
    rng = random.Random(6000)
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()

    def point(span=1000.0):
        return (rng.uniform(-span, span), rng.uniform(-span, span))

    blocks = []
    for b in range(20):
        block = doc.blocks.new(name=f"PART{b}")
        for _ in range(8):
            block.add_line(point(50), point(50))
        for _ in range(3):
            block.add_arc(point(50), rng.uniform(2, 20), rng.uniform(0, 360), rng.uniform(0, 360))
        block.add_lwpolyline([(*point(50), rng.uniform(-1, 1)) for _ in range(6)], format="xyb", close=True)
        blocks.append(block.name)

    for _ in range(int(megabytes * ROUNDS_PER_MEGABYTE)):
        for _ in range(4):
            msp.add_line(point(), point())
        msp.add_lwpolyline([(*point(), rng.choice((0.0, rng.uniform(-1, 1)))) for _ in range(10)], format="xyb",
                           close=rng.random() < 0.5)
        for _ in range(2):
            msp.add_arc(point(), rng.uniform(5, 200), rng.uniform(0, 360), rng.uniform(0, 360))
        msp.add_spline(fit_points=[(*point(), 0) for _ in range(6)])
        msp.add_spline().set_open_uniform([(*point(), 0) for _ in range(8)], degree=3)
        msp.add_blockref(rng.choice(blocks), point(), dxfattribs={"rotation": rng.uniform(0, 360),
                                                                    "xscale": 1.5, "yscale": 1.5})
    doc.saveas(path)


def read(path):
    start = time.perf_counter()
    doc = ezdxf.readfile(path)
    seconds = time.perf_counter() - start
    print(f"{seconds:.6f} {len(doc.modelspace())}")


if __name__ == "__main__":
    if len(sys.argv) >= 3 and sys.argv[1] == "make":
        make(sys.argv[2], float(sys.argv[3]) if len(sys.argv) > 3 else 20.0)
    elif len(sys.argv) == 3 and sys.argv[1] == "read":
        read(sys.argv[2])
    else:
        sys.exit(__doc__)
