#!/usr/bin/env python3
"""Runs one AI step through the application's command-line interface.

Import it in a batch script (``from orvik_cli import run_step``) or run it
directly to try the step on one item:

    python3 orvik_cli.py --prompt "Summarise in 3 lines" --input a.txt
    python3 orvik_cli.py --check
"""
from __future__ import annotations

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

# Exit status of the application's CLI for a failure worth retrying
# (rate limit, network trouble): 75, the conventional "try again later".
EXIT_TEMPORARY = 75
MAX_OUTPUT = 16 * 1024 * 1024


def parse_json(text):
    """json.loads, with input nested too deeply for the parser reported as
    ValueError like any other malformed JSON."""
    try:
        return json.loads(text)
    except RecursionError:
        raise ValueError("JSON nested too deeply") from None


class CliError(Exception):
    def __init__(self, message: str, exit_code: int | None = None, retryable: bool = False):
        super().__init__(message)
        self.exit_code = exit_code
        self.retryable = retryable


def find_cli() -> str:
    """The CLI program: ORVIK_CLI_BIN when set, else `orvik` on the PATH."""
    configured = os.environ.get("ORVIK_CLI_BIN", "").strip()
    if configured:
        if os.path.isfile(configured) and os.access(configured, os.X_OK):
            return configured
        raise CliError(f"ORVIK_CLI_BIN names no executable file: {configured}")
    found = shutil.which("orvik")
    if not found:
        raise CliError("the application's command-line tool `orvik` was not found; "
                       "install it from the application's settings or set ORVIK_CLI_BIN")
    return found


def build_command(cli: str, prompt_file: str, inputs=(), model=None, schema_file=None) -> list:
    cmd = [cli, "run", "--json", "--prompt-file", prompt_file]
    for path in inputs:
        cmd += ["--input", os.fspath(path)]
    if model:
        cmd += ["--model", model]
    if schema_file:
        cmd += ["--schema", schema_file]
    return cmd


def parse_output(exit_code: int, stdout: str, stderr: str) -> dict:
    """The step's JSON answer, or CliError with the tool's own message."""
    if len(stdout) > MAX_OUTPUT:
        raise CliError(f"answer larger than {MAX_OUTPUT} bytes", exit_code)
    answer = None
    text = stdout.strip()
    if text:
        try:
            answer = parse_json(text.splitlines()[-1])
        except ValueError:
            answer = None
    retryable = exit_code == EXIT_TEMPORARY
    if exit_code != 0 or not isinstance(answer, dict) or answer.get("ok") is not True:
        message = ""
        if isinstance(answer, dict):
            message = str(answer.get("error") or "")
            retryable = retryable or bool(answer.get("retryable"))
        message = message or stderr.strip()[-2000:] or text[-2000:] or "no output"
        raise CliError(f"orvik run failed (exit {exit_code}): {message}", exit_code, retryable)
    return answer


def run_step(prompt: str, inputs=(), model=None, schema=None, timeout: float = 600) -> dict:
    """Runs one step; returns the answer object (its "text", and "json" when a schema was given)."""
    cli = find_cli()
    for path in inputs:
        if not os.path.isfile(path):
            raise CliError(f"input file not found: {path}")
    with tempfile.TemporaryDirectory(prefix="orvik-step-") as tmp:
        prompt_file = os.path.join(tmp, "prompt.txt")
        with open(prompt_file, "w", encoding="utf-8") as f:
            f.write(prompt)
        schema_file = None
        if schema is not None:
            schema_file = os.path.join(tmp, "schema.json")
            with open(schema_file, "w", encoding="utf-8") as f:
                json.dump(schema, f)
        cmd = build_command(cli, prompt_file, inputs, model, schema_file)
        try:
            done = subprocess.run(cmd, capture_output=True, text=True, encoding="utf-8",
                                  errors="replace", timeout=timeout)
        except subprocess.TimeoutExpired:
            raise CliError(f"orvik run took longer than {timeout:g} s", None, True) from None
        except OSError as e:
            raise CliError(f"cannot start {cli}: {e}") from None
    return parse_output(done.returncode, done.stdout, done.stderr)


def main(argv=None) -> int:
    p = argparse.ArgumentParser(description="Run one AI step through the orvik CLI.")
    p.add_argument("--prompt", help="the instruction text")
    p.add_argument("--prompt-file", help="read the instruction from this file")
    p.add_argument("--input", action="append", default=[], help="an input file (repeatable)")
    p.add_argument("--model", help="model name, when not the default")
    p.add_argument("--json", action="store_true", help="print the whole answer object")
    p.add_argument("--timeout", type=float, default=600)
    p.add_argument("--check", action="store_true", help="only check that the CLI is available")
    a = p.parse_args(argv)
    try:
        if a.check:
            cli = find_cli()
            done = subprocess.run([cli, "--version"], capture_output=True, text=True, timeout=60)
            print(f"OK: {cli} {done.stdout.strip()}")
            return 0
        if bool(a.prompt) == bool(a.prompt_file):
            p.error("give exactly one of --prompt and --prompt-file")
        prompt = a.prompt
        if a.prompt_file:
            with open(a.prompt_file, encoding="utf-8") as f:
                prompt = f.read()
        answer = run_step(prompt, a.input, a.model, timeout=a.timeout)
    except CliError as e:
        print(f"ERROR: {e}", file=sys.stderr)
        return 3 if e.retryable else 1
    except OSError as e:
        print(f"ERROR: {e}", file=sys.stderr)
        return 1
    print(json.dumps(answer, ensure_ascii=False, indent=2) if a.json else answer.get("text", ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
