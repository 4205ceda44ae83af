"""Expands small calendars with tools/calendar/expand_calendar.py, and sees that the rows are right and that
faulty rules are refused with their place."""

import datetime
import importlib.util
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "calendar" / "expand_calendar.py"
spec = importlib.util.spec_from_file_location("expand_calendar", SCRIPT)
calendar = importlib.util.module_from_spec(spec)
spec.loader.exec_module(calendar)


def stamp(text):
    return int(datetime.datetime.fromisoformat(text).replace(tzinfo=datetime.timezone.utc).timestamp())


class ExpandTest(unittest.TestCase):
    def test_rules_become_ten_years_of_rows_with_ids_of_their_own(self):
        rows = calendar.expand([
            {"rule": 2, "start": "2026-01-02T10:00:00Z", "repeat": "weekly", "interval": 2, "duration": 7200,
             "minUserLevel": 4, "discount": 20},
            {"rule": 1, "start": "2026-01-31T00:00:00+03:00", "repeat": "yearly", "duration": 60},
            {"rule": 3, "start": "2026-03-15T12:00:00Z", "repeat": "monthly", "duration": 86400},
            {"rule": 4, "start": "2027-05-01T00:00:00Z", "duration": 10},
        ])
        weekly = [row for row in rows if row["id"] // 100000 == 2]
        self.assertEqual(len(weekly), 261)
        self.assertEqual(weekly[0], {"id": 200000, "startDate": stamp("2026-01-02T10:00:00"), "duration": 7200,
                                     "minUserLevel": 4, "discount": 20})
        self.assertEqual(weekly[1]["startDate"] - weekly[0]["startDate"], 14 * 86400)
        self.assertLess(weekly[-1]["startDate"], stamp("2036-01-02T10:00:00"))
        yearly = [row for row in rows if row["id"] // 100000 == 1]
        self.assertEqual([row["id"] for row in yearly], list(range(100000, 100010)))
        self.assertEqual(yearly[1]["startDate"], stamp("2027-01-30T21:00:00"))
        monthly = [row for row in rows if row["id"] // 100000 == 3]
        self.assertEqual(len(monthly), 120)
        self.assertEqual(monthly[11]["startDate"], stamp("2027-02-15T12:00:00"))
        self.assertEqual([row["id"] for row in rows if row["id"] // 100000 == 4], [400000])
        # The rules keep their order, which decides between campaigns that overlap.
        self.assertEqual([row["id"] // 100000 for row in rows][::100][:3], [2, 2, 2])
        self.assertEqual(rows[261]["id"], 100000)

    def test_a_row_keeps_its_id_when_other_rules_change(self):
        rule = {"rule": 7, "start": "2026-06-01T00:00:00Z", "repeat": "daily", "interval": 3, "duration": 100}
        alone = calendar.expand([rule])
        crowded = calendar.expand([{"rule": 1, "start": "2026-01-01T00:00:00Z", "repeat": "daily",
                                    "duration": 5}, rule])
        self.assertEqual(alone, [row for row in crowded if row["id"] // 100000 == 7])

    def test_faulty_rules_are_refused_with_their_place(self):
        good = {"rule": 1, "start": "2026-01-01T00:00:00Z", "duration": 5}
        faults = [
            ({**good, "rule": 0}, '"rule" must be'),
            ({**good, "repeat": "hourly"}, '"repeat" must be'),
            ({**good, "interval": 0}, '"interval" must be'),
            ({**good, "duration": 0}, '"duration" must be'),
            ({**good, "start": "2026-01-01T00:00:00"}, "must say its zone"),
            ({**good, "start": "soon"}, '"start" must be a date'),
            ({**good, "startDate": 5}, "what it makes"),
            ({**good, "start": "2026-01-31T00:00:00Z", "repeat": "monthly"}, "28 or before"),
            ({**good, "start": "2037-06-01T00:00:00Z", "repeat": "yearly"}, "beyond what the game's clock"),
        ]
        for rule, message in faults:
            with self.subTest(message=message):
                with self.assertRaises(calendar.RuleError) as caught:
                    calendar.expand([good | {"rule": 2}, rule])
                self.assertIn("rule 2: ", str(caught.exception))
                self.assertIn(message, str(caught.exception))
        with self.assertRaisesRegex(calendar.RuleError, "given twice"):
            calendar.expand([good, good])

    def test_the_script_writes_the_table_and_fails_loudly(self):
        with tempfile.TemporaryDirectory() as folder:
            rules, rows = Path(folder) / "rules.json", Path(folder) / "built" / "rows.json"
            rules.write_text(json.dumps([{"rule": 1, "start": "2026-01-01T00:00:00Z", "repeat": "yearly",
                                          "duration": 5}]))
            subprocess.run([sys.executable, SCRIPT, rules, rows], check=True)
            self.assertEqual(len(json.loads(rows.read_text())), 10)
            rules.write_text("[{")
            failed = subprocess.run([sys.executable, SCRIPT, rules, rows], capture_output=True, text=True)
            self.assertEqual(failed.returncode, 1)
            self.assertIn(str(rules), failed.stderr)
            self.assertEqual(len(json.loads(rows.read_text())), 10, "the last good table stays")


if __name__ == "__main__":
    unittest.main()
