#!/usr/bin/env python3
"""Writes the demo of a colosseum stage from its scene file.

    scripts/colosseum_demo.py Colosseum5 [Colosseum6 ...]

The demo holds the character's ground until the stage clock runs out and then walks
into the exit, which the clock opens. Where the waves come through gates on one side
only the character faces them and fires; where they come from both sides it turns
and fires two shots each way in turn. Everything it needs is read from the scene:
the clock's length, the cells of the character ('P') and the exit (the legend entry
of ColosseumExit), and the spawn points the waves use.

Check a demo with: build/default/game --timedemo assets/demos/NAME.txt --scene NAME
"""
import json
import pathlib
import sys

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
WALK_SPEED = 7  # the character's running speed, units per second
SHOT_GAP = 0.1  # the weapon fires at most once per 0.1 s


def cell_x(grid, char):
    for row in grid["rows"]:
        col = row.find(char)
        if col >= 0:
            return grid["origin"][0] + col + 0.5
    raise SystemExit(f"no '{char}' in the grid")


def legend_char(grid, template):
    for char, entry in grid["legend"].items():
        if entry.get("template") == template:
            return char
    raise SystemExit(f"no {template} in the legend")


def overrides_of(scene, template):
    return [o["overrides"] for o in scene["objects"] if o.get("template") == template]


def stage_plan(scene):
    grid = scene["grid"]
    player = cell_x(grid, "P") + grid["legend"]["P"]["offset"][0]
    exit_x = cell_x(grid, legend_char(grid, "ColosseumExit"))
    clock = overrides_of(scene, "StageHud")[0]["Clock:Timer"]["timeBar"]
    gates = {p for o in overrides_of(scene, "ColosseumWaves") for p in o["WaveSpawner"]["spawnPoints"]}
    # A gate of ArenaGate_Left stands on the left wall; its enemies come from there.
    left_chars = {c for c, e in grid["legend"].items() if e.get("template") == "ArenaGate_Left"}
    left_names = {"@" + grid["legend"][c]["name"] for c in left_chars}
    both_sides = any(any(g.startswith(n) for n in left_names) for g in gates)
    return player, exit_x, clock, both_sides


def demo(name):
    scene = json.loads((ASSETS / "scenes" / f"{name}.json").read_text())
    player, exit_x, clock, both_sides = stage_plan(scene)
    events = []
    t = 0.2
    facing = 1
    while t < clock - 0.1:
        if both_sides:
            for k in range(2):
                events += [(t + SHOT_GAP * k, "key Z down"), (t + SHOT_GAP * k + 0.05, "key Z up")]
            facing = -facing
            events += [(t + 0.22, f"stick {facing} 0"), (t + 0.24, "stick 0 0")]
            t += 0.25
        else:
            events += [(t, "key Z down"), (t + 0.05, "key Z up")]
            t += 0.15
    go = clock + 0.5
    way = 1 if exit_x > player else -1
    walk = abs(exit_x - player) / WALK_SPEED + 1.5
    events += [(go, f"stick {way} 0   # the time is up and the exit is open: walk into it"),
               (go + walk, "stick 0 0"),
               (go + walk + 3, "stick 0 0   # the exit returns to the colosseum stages")]
    events.sort(key=lambda e: e[0])
    how = ("stands and fires both ways in turn" if both_sides else
           "stands facing the gates and fires")
    lines = [f"# {name} from start to end: {how} until the clock",
             "# runs out, then walks into the exit that opens. Written by scripts/colosseum_demo.py.",
             f"# Play it with: game --timedemo assets/demos/{name}.txt --scene {name}"]
    lines += [f"{t:.2f} {action}" for t, action in events]
    (ASSETS / "demos" / f"{name}.txt").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    for arg in sys.argv[1:]:
        demo(arg)
