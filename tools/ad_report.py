#!/usr/bin/env python3
"""The ads of a run, from its trace (the JSON Lines of `sugarplum --trace`), against a store's family rules.

    python3 tools/ad_report.py TRACE [--json] [--launch-scenes N]

Lists the ads requested and shown per minute of play and per scene, by kind and network; the time from
launch to the first full-screen ad; how long each full-screen ad stayed before it could be closed; when
two placements were on screen at once; and flags each rule the run broke:

  launch      no full-screen ad while the game is starting: before the player has left the first
              screen after the splash (the splash and that screen are the launch)
  closable    every full-screen ad can be closed within 5 s of showing
  one-at-once one ad placement on screen at a time (a full-screen ad covers a banner under it, so
              that pair counts as one; two banners, or two full-screen ads, do not)

Exit status: 0 when no rule was broken, 1 when one was, 2 when the trace cannot be read. Standard
library only. The kinds of the game's placements are the table below; an unknown one is reported as
"unknown" and never counted as full-screen.
"""

import argparse
import collections
import json
import sys

CLOSABLE_WITHIN_SECONDS = 5.0
SPLASH = "SplashScreen"

# (network, placement) -> kind, as the game and its simulated networks name them.
KINDS = {
    ("ADMOB", "home"): "banner",
    ("ADMOB", "gameover"): "interstitial",
    ("ADMOB", "rewarded"): "rewarded",
    ("UNITY", "video"): "interstitial",
    ("UNITY", "rewardedVideo"): "rewarded",
}
for _host_network in ("APPLOVIN", "STARTAPP"):
    for _kind in ("banner", "interstitial", "rewarded"):
        KINDS[(_host_network, _kind)] = _kind

FULL_SCREEN = ("interstitial", "rewarded")


def kind_of(network, placement):
    return KINDS.get((network, placement), "unknown")


def read_trace(path):
    """The trace's events in order, and how many lines could not be read."""
    events, bad = [], 0
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            try:
                e = json.loads(line)
            except json.JSONDecodeError:
                bad += 1
                continue
            if isinstance(e, dict) and isinstance(e.get("t"), (int, float)) and isinstance(e.get("ev"), str):
                events.append(e)
            else:
                bad += 1
    return events, bad


def counter():
    return collections.defaultdict(lambda: collections.Counter())


def analyse(events, launch_scenes=1):
    """Everything the report says, as plain data."""
    per_minute, per_scene = counter(), counter()
    requests_untreated = 0
    full_screen = []          # one dict per full-screen ad shown
    overlaps = []             # moments with two placements on screen
    breaks = []               # (rule, text)
    scene = ""
    scenes_after_splash = 0   # scenes started after the splash; the launch ends with the second
    in_launch = True
    on_screen = {}            # (network, placement) -> kind, at the end of each instant
    first_full_screen = None

    def settle():
        banners = sorted(k for k, kind in on_screen.items() if kind == "banner")
        fulls = sorted(k for k, kind in on_screen.items() if kind in FULL_SCREEN)
        return banners, fulls

    last_overlap = []

    def check_overlap(t):
        banners, fulls = settle()
        shown = [f"{n}/{p}" for n, p in banners + fulls] if len(banners) > 1 or len(fulls) > 1 else []
        if shown and shown != last_overlap:
            overlaps.append({"t": t, "shown": shown})
        last_overlap[:] = shown

    i = 0
    while i < len(events):
        # Every event of one instant (one frame) lands before the screen is looked at.
        t = events[i]["t"]
        while i < len(events) and events[i]["t"] == t:
            e = events[i]
            i += 1
            ev = e["ev"]
            if ev == "scene":
                scene = str(e.get("name", ""))
                if scene != SPLASH:
                    scenes_after_splash += 1
                    if scenes_after_splash > launch_scenes:
                        in_launch = False
                continue
            if ev != "ad":
                continue
            op, network, placement = e.get("op"), str(e.get("network", "")), str(e.get("placement", ""))
            kind = kind_of(network, placement)
            minute = int(t // 60)
            key = f"{kind} {network}"
            if op == "cache":
                per_minute[minute]["requested " + key] += 1
                per_scene[scene]["requested " + key] += 1
                if e.get("child_directed") is not True:
                    requests_untreated += 1
            elif op == "show":
                per_minute[minute]["shown " + key] += 1
                per_scene[scene]["shown " + key] += 1
                on_screen[(network, placement)] = kind
                if kind in FULL_SCREEN:
                    closable_in = e.get("closable_in")
                    ad = {"t": t, "network": network, "placement": placement, "kind": kind, "scene": scene,
                          "closable_in": float(closable_in) if isinstance(closable_in, (int, float)) else None,
                          "closed_after": None}
                    full_screen.append(ad)
                    if first_full_screen is None:
                        first_full_screen = t
                    if in_launch:
                        breaks.append(("launch", f"{t:.3f} s: {kind} {network}/{placement} shown in {scene or 'no scene'}"
                                                 ", while the game is starting"))
            elif op in ("hide", "closed"):
                on_screen.pop((network, placement), None)
                if op == "closed":
                    for ad in reversed(full_screen):
                        if (ad["network"], ad["placement"]) == (network, placement) and ad["closed_after"] is None:
                            ad["closed_after"] = round(t - ad["t"], 3)
                            break
        check_overlap(t)

    for ad in full_screen:
        # Without the show's own word, the time it was closed is as far as the trace can tell.
        known = ad["closable_in"]
        if known is not None and known > CLOSABLE_WITHIN_SECONDS:
            breaks.append(("closable", f"{ad['t']:.3f} s: {ad['kind']} {ad['network']}/{ad['placement']} could be "
                                       f"closed only after {known:g} s"))
    for o in overlaps:
        breaks.append(("one-at-once", f"{o['t']:.3f} s: on screen together: {', '.join(o['shown'])}"))

    return {
        "per_minute": {m: dict(c) for m, c in sorted(per_minute.items())},
        "per_scene": {s: dict(c) for s, c in per_scene.items()},
        "first_full_screen_at": first_full_screen,
        "full_screen": full_screen,
        "overlaps": overlaps,
        "requests_without_child_directed": requests_untreated,
        "breaks": [{"rule": r, "what": w} for r, w in breaks],
    }


def print_counts(title, table):
    print(title)
    if not table:
        print("  (no ad requested or shown)")
    for name, counts in table.items():
        print(f"  {name}: " + ", ".join(f"{k} {v}" for k, v in sorted(counts.items())))


def print_report(r, path, bad_lines):
    print(f"ad report of {path}")
    if bad_lines:
        print(f"  {bad_lines} line(s) could not be read and were left out")
    print_counts("per minute of play:", {f"minute {m}": c for m, c in r["per_minute"].items()})
    print_counts("per scene:", {s or "(before the first scene)": c for s, c in r["per_scene"].items()})
    first = r["first_full_screen_at"]
    print("first full-screen ad: " + (f"{first:.3f} s after launch" if first is not None else "none"))
    print(f"full-screen ads: {len(r['full_screen'])}")
    for ad in r["full_screen"]:
        closable = f"closable after {ad['closable_in']:g} s" if ad["closable_in"] is not None else "closable: not said"
        closed = f"closed after {ad['closed_after']:g} s" if ad["closed_after"] is not None else "never closed"
        print(f"  {ad['t']:.3f} s {ad['kind']} {ad['network']}/{ad['placement']} in {ad['scene']}: {closable}, {closed}")
    print("two placements on screen at once: " + ("yes" if r["overlaps"] else "never"))
    print(f"requests without child-directed treatment: {r['requests_without_child_directed']}")
    if r["breaks"]:
        print(f"rules broken: {len(r['breaks'])}")
        for b in r["breaks"]:
            print(f"  [{b['rule']}] {b['what']}")
    else:
        print("rules broken: none")


def main(argv):
    parser = argparse.ArgumentParser(description="The ads of a run against a store's family rules.")
    parser.add_argument("trace", help="a trace written by sugarplum --trace")
    parser.add_argument("--json", action="store_true", help="the report as one JSON object")
    parser.add_argument("--launch-scenes", type=int, default=1, metavar="N",
                        help="screens after the splash that still count as the launch (default 1)")
    args = parser.parse_args(argv)
    try:
        events, bad = read_trace(args.trace)
    except OSError as e:
        print(f"ad_report: cannot read {args.trace}: {e.strerror}", file=sys.stderr)
        return 2
    report = analyse(events, args.launch_scenes)
    if args.json:
        report["unreadable_lines"] = bad
        print(json.dumps(report, indent=1, sort_keys=True))
    else:
        print_report(report, args.trace, bad)
    return 1 if report["breaks"] else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
