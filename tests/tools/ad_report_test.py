"""The ad report's rules, each shown to fire on a trace made to break it, and its figures."""

import importlib.machinery
import json
import os
import subprocess
import sys
import tempfile
import types
import unittest

TOOL = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../tools/ad_report.py")
ad_report = types.ModuleType("ad_report")
importlib.machinery.SourceFileLoader("ad_report", TOOL).exec_module(ad_report)


def scene(t, name):
    return {"t": t, "ev": "scene", "name": name, "fade": 0.5}


def ad(t, op, network, placement, **extra):
    return dict({"t": t, "ev": "ad", "op": op, "network": network, "placement": placement}, **extra)


def request(t, network, placement):
    return ad(t, "cache", network, placement, child_directed=True, max_rating="G")


# A run that keeps every rule: the splash, home, the map with an interstitial closed after 5 s, a
# banner that gives way to another in one frame.
CLEAN = [
    scene(0, "SplashScreen"),
    request(3.1, "UNITY", "video"),
    request(3.1, "APPLOVIN", "banner"),
    scene(3.117, "Main_Scrren"),
    ad(4.1, "show", "APPLOVIN", "banner"),
    scene(8.2, "Level_Map"),
    ad(8.9, "show", "UNITY", "video", closable_in=5),
    ad(14.0, "closed", "UNITY", "video"),
    ad(70.0, "show", "ADMOB", "home"),
    ad(70.0, "hide", "APPLOVIN", "banner"),
    {"t": 71.0, "ev": "log", "text": "not an ad"},
]


def breaks(events):
    return [b["rule"] for b in ad_report.analyse(events)["breaks"]]


class Rules(unittest.TestCase):
    def test_a_clean_run_breaks_nothing(self):
        self.assertEqual(breaks(CLEAN), [])

    def test_each_rule_fires_on_a_trace_made_to_break_it(self):
        cases = [
            ("an interstitial on the splash", "launch",
             [scene(0, "SplashScreen"), ad(2.0, "show", "ADMOB", "gameover", closable_in=5)]),
            ("an interstitial on the first home screen", "launch",
             CLEAN[:4] + [ad(4.0, "show", "UNITY", "video", closable_in=5)]),
            ("a test ad that cannot be closed for 8 s", "closable",
             CLEAN[:6] + [ad(8.9, "show", "UNITY", "video", closable_in=8), ad(17.0, "closed", "UNITY", "video")]),
            ("a second banner", "one-at-once",
             CLEAN[:6] + [ad(9.0, "show", "ADMOB", "home")]),
        ]
        for name, rule, events in cases:
            with self.subTest(name):
                self.assertEqual(breaks(events), [rule])

    def test_the_launch_ends_with_the_first_move_past_the_first_screen(self):
        events = CLEAN[:6] + [ad(8.9, "show", "UNITY", "video", closable_in=5)]
        self.assertEqual(ad_report.analyse(events)["breaks"], [])
        self.assertEqual([b["rule"] for b in ad_report.analyse(events, launch_scenes=2)["breaks"]], ["launch"])

    def test_a_banner_under_a_full_screen_ad_is_one_placement_on_screen(self):
        self.assertEqual(breaks(CLEAN[:7]), [])
        self.assertEqual(ad_report.analyse(CLEAN[:7])["overlaps"], [])

    def test_a_banner_that_stays_is_one_overlap_not_one_a_frame(self):
        events = CLEAN[:6] + [ad(9.0, "show", "ADMOB", "home"), ad(9.5, "cache", "ADMOB", "home"),
                              ad(10.0, "hide", "ADMOB", "home"), ad(11.0, "show", "ADMOB", "home")]
        self.assertEqual([o["t"] for o in ad_report.analyse(events)["overlaps"]], [9.0, 11.0])


class Figures(unittest.TestCase):
    def test_counts_by_minute_and_scene_first_full_screen_and_closing(self):
        r = ad_report.analyse(CLEAN)
        self.assertEqual(r["per_minute"][0], {"requested interstitial UNITY": 1, "requested banner APPLOVIN": 1,
                                              "shown banner APPLOVIN": 1, "shown interstitial UNITY": 1})
        self.assertEqual(r["per_minute"][1], {"shown banner ADMOB": 1})
        self.assertEqual(r["per_scene"]["SplashScreen"], {"requested interstitial UNITY": 1,
                                                          "requested banner APPLOVIN": 1})
        self.assertEqual(r["first_full_screen_at"], 8.9)
        self.assertEqual([(a["closable_in"], a["closed_after"]) for a in r["full_screen"]], [(5.0, 5.1)])
        self.assertEqual(r["requests_without_child_directed"], 0)

    def test_untreated_requests_and_unknown_placements_are_counted_apart(self):
        r = ad_report.analyse([scene(0, "Level_Map"), ad(1, "cache", "ADMOB", "gameover"),
                               ad(2, "show", "NEWNET", "splash")])
        self.assertEqual(r["requests_without_child_directed"], 1)
        self.assertEqual(r["full_screen"], [], "an unknown kind is never counted as full-screen")
        self.assertEqual(r["per_scene"]["Level_Map"]["shown unknown NEWNET"], 1)


class CommandLine(unittest.TestCase):
    def run_tool(self, lines, *args):
        with tempfile.NamedTemporaryFile("w", suffix=".jsonl", delete=False) as f:
            f.write("\n".join(lines) + "\n")
        try:
            return subprocess.run([sys.executable, TOOL, f.name, *args], capture_output=True, text=True)
        finally:
            os.unlink(f.name)

    def test_exit_status_says_whether_a_rule_broke_and_bad_lines_are_left_out(self):
        clean = [json.dumps(e) for e in CLEAN]
        ok = self.run_tool(clean + ["{not json", "[1, 2]"])
        self.assertEqual(ok.returncode, 0, ok.stdout + ok.stderr)
        self.assertIn("rules broken: none", ok.stdout)
        self.assertIn("2 line(s) could not be read", ok.stdout)
        broken = self.run_tool(clean[:6] + [json.dumps(ad(9.0, "show", "ADMOB", "home"))], "--json")
        self.assertEqual(broken.returncode, 1)
        self.assertEqual([b["rule"] for b in json.loads(broken.stdout)["breaks"]], ["one-at-once"])

    def test_a_missing_trace_is_an_error_of_its_own(self):
        r = subprocess.run([sys.executable, TOOL, "/nonexistent/trace.jsonl"], capture_output=True, text=True)
        self.assertEqual(r.returncode, 2)
        self.assertIn("cannot read", r.stderr)


if __name__ == "__main__":
    unittest.main()
