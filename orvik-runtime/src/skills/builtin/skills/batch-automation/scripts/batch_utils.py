#!/usr/bin/env python3
"""Helpers for batch scripts: find the items, remember what is done, run a
step over every item with retries, and write results without half-written
files.

    from batch_utils import list_files, Ledger, run_batch, write_csv
"""
from __future__ import annotations

import csv
import fnmatch
import json
import os
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

MAX_TABLE_BYTES = 512 * 1024 * 1024


def parse_json(text):
    """json.loads, with input nested too deeply for the parser reported as
    ValueError like any other malformed JSON."""
    try:
        return json.loads(text)
    except RecursionError:
        raise ValueError("JSON nested too deeply") from None


def list_files(root, patterns=("*",), recursive=True, skip_hidden=True) -> list:
    """Files under root whose names match one of the patterns, sorted by path."""
    root = Path(root)
    found = []
    walker = os.walk(root) if recursive else [(str(root), [], os.listdir(root))]
    for folder, dirs, names in walker:
        if skip_hidden:
            dirs[:] = [d for d in dirs if not d.startswith(".")]
        for name in names:
            path = Path(folder) / name
            if skip_hidden and name.startswith("."):
                continue
            if path.is_file() and any(fnmatch.fnmatch(name.lower(), p.lower()) for p in patterns):
                found.append(path)
    return sorted(found)


def read_table(path) -> list:
    """Rows of a CSV (header row), JSON Lines or JSON array file as dicts."""
    path = Path(path)
    if not path.is_file():
        raise ValueError(f"{path}: not a regular file")
    if path.stat().st_size > MAX_TABLE_BYTES:
        raise ValueError(f"{path}: larger than {MAX_TABLE_BYTES} bytes")
    suffix = path.suffix.lower()
    if suffix == ".csv":
        with open(path, newline="", encoding="utf-8-sig") as f:
            return list(csv.DictReader(f))
    if suffix in (".jsonl", ".ndjson"):
        with open(path, encoding="utf-8") as f:
            return [parse_json(line) for line in f if line.strip()]
    if suffix == ".json":
        with open(path, encoding="utf-8") as f:
            data = parse_json(f.read())
        if not isinstance(data, list):
            raise ValueError(f"{path}: expected a JSON array of records")
        return data
    raise ValueError(f"{path}: unsupported table type {suffix or '(none)'}")


def _replace_atomically(path, write) -> None:
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix=f".{path.name}.", dir=path.parent)
    try:
        with os.fdopen(fd, "w", newline="", encoding="utf-8") as f:
            write(f)
            f.flush()
            os.fsync(f.fileno())
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise


def write_text(path, text: str) -> None:
    _replace_atomically(path, lambda f: f.write(text))


def write_csv(path, rows, fields=None) -> None:
    """Writes rows (dicts) with a header; the file is replaced only when complete."""
    rows = list(rows)
    if fields is None:
        fields = []
        for row in rows:
            fields += [k for k in row if k not in fields]

    def write(f):
        w = csv.DictWriter(f, fieldnames=fields, extrasaction="ignore")
        w.writeheader()
        w.writerows(rows)
    _replace_atomically(path, write)


class Ledger:
    """A JSON Lines file of finished items, so that a rerun skips them.

    Each line is {"key", "ok", "result" or "error", "at"}; the last line of a
    key wins. A line cut short by a crash is ignored."""

    def __init__(self, path):
        self.path = Path(path)
        self._lock = threading.Lock()
        self._last = {}
        if self.path.exists():
            with open(self.path, encoding="utf-8") as f:
                for line in f:
                    try:
                        entry = parse_json(line)
                    except ValueError:
                        continue
                    if isinstance(entry, dict) and "key" in entry:
                        self._last[str(entry["key"])] = entry

    def is_done(self, key) -> bool:
        entry = self._last.get(str(key))
        return bool(entry and entry.get("ok"))

    def entries(self) -> dict:
        return dict(self._last)

    def record(self, key, ok: bool, result=None, error=None) -> None:
        entry = {"key": str(key), "ok": ok, "at": time.strftime("%Y-%m-%dT%H:%M:%S")}
        if ok:
            entry["result"] = result
        else:
            entry["error"] = str(error)
        line = json.dumps(entry, ensure_ascii=False, default=str) + "\n"
        with self._lock:
            self.path.parent.mkdir(parents=True, exist_ok=True)
            with open(self.path, "a", encoding="utf-8") as f:
                f.write(line)
                f.flush()
                os.fsync(f.fileno())
            self._last[str(key)] = entry


@dataclass
class Summary:
    total: int = 0
    skipped: int = 0
    succeeded: int = 0
    failed: dict = field(default_factory=dict)
    stopped: str = ""

    def text(self) -> str:
        lines = [f"items: {self.total}, already done: {self.skipped}, "
                 f"succeeded now: {self.succeeded}, failed: {len(self.failed)}"]
        if self.stopped:
            lines.append(f"STOPPED: {self.stopped}")
        lines += [f"  FAILED {k}: {v}" for k, v in list(self.failed.items())[:50]]
        if len(self.failed) > 50:
            lines.append(f"  ... and {len(self.failed) - 50} more (see the ledger)")
        return "\n".join(lines)


def run_batch(items, work, key=str, ledger=None, retries=2, delay=2.0, limit=None,
              workers=1, max_consecutive_failures=5, log=print, sleep=time.sleep) -> Summary:
    """Calls work(item) for every item not yet done in the ledger.

    An exception whose `retryable` attribute is true is retried up to
    `retries` times with doubling waits; any other exception fails the item
    at once. After `max_consecutive_failures` failures in a row the batch
    stops, because the step itself is then most likely broken."""
    items = list(items)
    summary = Summary(total=len(items))
    todo = []
    for item in items:
        if ledger is not None and ledger.is_done(key(item)):
            summary.skipped += 1
        else:
            todo.append(item)
    if limit is not None:
        todo = todo[:limit]
    lock = threading.Lock()
    state = {"streak": 0}

    def one(item):
        k = key(item)
        with lock:
            if summary.stopped:
                return
        attempt = 0
        while True:
            try:
                result = work(item)
            except Exception as e:  # noqa: BLE001 - every item failure is recorded
                if getattr(e, "retryable", False) and attempt < retries:
                    sleep(delay * (2 ** attempt))
                    attempt += 1
                    continue
                if ledger is not None:
                    ledger.record(k, False, error=e)
                with lock:
                    summary.failed[k] = str(e)
                    state["streak"] += 1
                    if state["streak"] >= max_consecutive_failures and not summary.stopped:
                        summary.stopped = f"{state['streak']} failures in a row; last: {e}"
                log(f"FAILED {k}: {e}")
                return
            if ledger is not None:
                ledger.record(k, True, result=result)
            with lock:
                summary.succeeded += 1
                state["streak"] = 0
                done = summary.succeeded + len(summary.failed)
            log(f"ok {k} ({done}/{len(todo)})")
            return

    if workers <= 1:
        for item in todo:
            one(item)
            if summary.stopped:
                break
    else:
        with ThreadPoolExecutor(max_workers=min(workers, 8)) as pool:
            list(pool.map(one, todo))
    return summary
