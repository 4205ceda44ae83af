#!/usr/bin/env python3
"""Expands the calendar's short recurring rules into the rows of a table, with absolute dates.

A rule is one JSON object of content/calendar/<table>.json:

    {"rule": 3, "start": "2026-01-02T10:00:00Z", "repeat": "weekly", "interval": 1,
     "duration": 172800, "minUserLevel": 4, "discount": 20}

"repeat" is "once", "daily", "weekly", "monthly" or "yearly" ("interval" of them apart, 1 by default), for
"years" years (10 by default) from "start". Every other member goes into each row as it is. The n-th
occurrence of rule r (n from 0) has the id r * 100000 + n, so a row keeps its id however the other rules
change, and saves or reports that name it stay right. Rows keep the order of the rules, which decides
between campaigns that overlap, and each rule's rows are in date order.

Usage: expand_calendar.py RULES.json OUT.json
"""

import calendar
import datetime
import json
import sys
from pathlib import Path

IDS_PER_RULE = 100000
MAX_RULE = (2**31 - 1) // IDS_PER_RULE - 1
INT32_MAX = 2**31 - 1
REPEATS = {"once", "daily", "weekly", "monthly", "yearly"}
RULE_MEMBERS = {"rule", "start", "repeat", "interval", "years"}


class RuleError(Exception):
    pass


def parse_start(text):
    try:
        moment = datetime.datetime.fromisoformat(text.replace("Z", "+00:00"))
    except (AttributeError, ValueError):
        raise RuleError(f'"start" must be a date such as "2026-01-02T10:00:00Z", not {text!r}')
    if moment.tzinfo is None:
        raise RuleError(f'"start" must say its zone, as "Z" for UTC: {text!r}')
    return moment.astimezone(datetime.timezone.utc)


def add_months(moment, months):
    month = moment.month - 1 + months
    year = moment.year + month // 12
    month = month % 12 + 1
    if moment.day > calendar.monthrange(year, month)[1]:
        raise RuleError("a monthly rule must fall on a day that every month has (28 or before)")
    return moment.replace(year=year, month=month)


def occurrences(start, repeat, interval, years):
    end = start.replace(year=start.year + years)
    n = 0
    while True:
        if repeat == "daily":
            moment = start + datetime.timedelta(days=n * interval)
        elif repeat == "weekly":
            moment = start + datetime.timedelta(weeks=n * interval)
        elif repeat == "monthly":
            moment = add_months(start, n * interval)
        elif repeat == "yearly":
            moment = add_months(start, 12 * n * interval)
        else:
            moment = start
        if moment >= end or (repeat == "once" and n > 0):
            return
        yield n, moment
        n += 1


def expand_rule(rule, seen):
    if not isinstance(rule, dict):
        raise RuleError("a rule is a JSON object")
    number = rule.get("rule")
    if not isinstance(number, int) or isinstance(number, bool) or not 1 <= number <= MAX_RULE:
        raise RuleError(f'"rule" must be a whole number from 1 to {MAX_RULE}')
    if number in seen:
        raise RuleError(f"rule {number} is given twice")
    seen.add(number)
    repeat = rule.get("repeat", "once")
    if repeat not in REPEATS:
        raise RuleError(f'"repeat" must be one of {", ".join(sorted(REPEATS))}, not {repeat!r}')
    interval = rule.get("interval", 1)
    years = rule.get("years", 10)
    for name, value in (("interval", interval), ("years", years)):
        if not isinstance(value, int) or isinstance(value, bool) or value < 1:
            raise RuleError(f'"{name}" must be a whole number above 0')
    if "startDate" in rule or "id" in rule:
        raise RuleError('a rule gives "start" and "rule"; "startDate" and "id" are what it makes')
    duration = rule.get("duration")
    if not isinstance(duration, int) or isinstance(duration, bool) or duration < 1:
        raise RuleError('"duration" must be a whole number of seconds above 0')
    start = parse_start(rule.get("start"))
    if start.year + years > 9999:
        raise RuleError("the rule runs past the year 9999")
    rest = {key: value for key, value in rule.items() if key not in RULE_MEMBERS}
    rows = []
    for n, moment in occurrences(start, repeat, interval, years):
        if n >= IDS_PER_RULE:
            raise RuleError(f"a rule makes at most {IDS_PER_RULE} rows")
        date = int(moment.timestamp())
        if date < 0 or date + duration > INT32_MAX:
            raise RuleError(f"the row of {moment:%Y-%m-%d} ends beyond what the game's clock can count")
        rows.append({"id": number * IDS_PER_RULE + n, "startDate": date, **rest})
    return rows


def expand(rules):
    if not isinstance(rules, list):
        raise RuleError("the calendar is a JSON array of rules")
    seen = set()
    rows = []
    for index, rule in enumerate(rules):
        try:
            rows.extend(expand_rule(rule, seen))
        except RuleError as error:
            raise RuleError(f"rule {index + 1}: {error}") from None
    return rows


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    source, target = Path(argv[1]), Path(argv[2])
    try:
        rows = expand(json.loads(source.read_text(encoding="utf-8")))
    except (OSError, ValueError, RuleError) as error:
        print(f"{source}: {error}", file=sys.stderr)
        return 1
    text = "[\n" + ",\n".join(json.dumps(row, ensure_ascii=False) for row in rows) + "\n]\n"
    target.parent.mkdir(parents=True, exist_ok=True)
    # Written only when it changes, so that nothing that reads it is rebuilt for nothing.
    if not target.exists() or target.read_text(encoding="utf-8") != text:
        temporary = target.with_suffix(".tmp")
        temporary.write_text(text, encoding="utf-8")
        temporary.replace(target)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
