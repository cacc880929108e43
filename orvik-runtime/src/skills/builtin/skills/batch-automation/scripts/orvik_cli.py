#!/usr/bin/env python3
"""Runs one AI step through the application's command-line interface.

Import it in a batch script (``from orvik_cli import run_step``) or run it
directly to try the step on one item:

    python3 orvik_cli.py --prompt "Summarise in 3 lines" --input a.txt
    python3 orvik_cli.py --check

--check proves that the tool can run an AI step the way run_step calls it
(one short test step, one small model call) and otherwise says what is
missing.
"""
from __future__ import annotations

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

# Exit status of the application's CLI for a failure worth retrying
# (rate limit, network trouble): 75, the conventional "try again later".
EXIT_TEMPORARY = 75
MAX_OUTPUT = 16 * 1024 * 1024
# --check: how long `--version` and the test step may take, and the step.
VERSION_TIMEOUT = 30
CHECK_TIMEOUT = 120
CHECK_PROMPT = "This is a check that the command-line tool works. Answer with the single word OK."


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


def answer_object(stdout: str):
    """The JSON object on the last line of the tool's output, or None."""
    text = stdout.strip()
    if not text:
        return None
    try:
        answer = parse_json(text.splitlines()[-1])
    except ValueError:
        return None
    return answer if isinstance(answer, dict) else None


def parse_output(exit_code: int, stdout: str, stderr: str) -> dict:
    """The step's JSON answer, or CliError with the tool's own message."""
    if len(stdout) > MAX_OUTPUT:
        raise CliError(f"answer larger than {MAX_OUTPUT} bytes", exit_code)
    answer = answer_object(stdout)
    text = stdout.strip()
    retryable = exit_code == EXIT_TEMPORARY
    if exit_code != 0 or not isinstance(answer, dict) or answer.get("ok") is not True:
        message = ""
        if isinstance(answer, dict):
            message = str(answer.get("error") or "")
            retryable = retryable or bool(answer.get("retryable"))
        message = message or stderr.strip()[-2000:] or text[-2000:] or "no output"
        raise CliError(f"orvik run failed (exit {exit_code}): {message}", exit_code, retryable)
    return answer


def run_cli(cmd: list, timeout: float):
    """Runs the tool without a shell and without standard input, in a process
    group of its own; returns (exit status, stdout, stderr). When it runs past
    `timeout` seconds the whole group is killed and TimeoutExpired raised."""
    proc = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True, encoding="utf-8", errors="replace", start_new_session=True)
    try:
        stdout, stderr = proc.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except OSError:
            pass
        try:
            proc.communicate(timeout=5)
        except subprocess.TimeoutExpired:  # a child left the group and holds the pipes
            proc.kill()
        raise
    return proc.returncode, stdout, stderr


def call_step(prompt: str, inputs=(), model=None, schema=None, timeout: float = 600):
    """Runs `orvik run` once as run_step does; returns (cli, exit status, stdout, stderr)."""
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
            exit_code, stdout, stderr = run_cli(cmd, timeout)
        except subprocess.TimeoutExpired:
            raise CliError(f"orvik run took longer than {timeout:g} s", None, True) from None
        except OSError as e:
            raise CliError(f"cannot start {cli}: {e}") from None
    return cli, exit_code, stdout, stderr


def run_step(prompt: str, inputs=(), model=None, schema=None, timeout: float = 600) -> dict:
    """Runs one step; returns the answer object (its "text", and "json" when a schema was given)."""
    _, exit_code, stdout, stderr = call_step(prompt, inputs, model, schema, timeout)
    return parse_output(exit_code, stdout, stderr)


def _last_words(exit_code, stdout: str, stderr: str) -> str:
    said = stderr.strip()[-500:] or stdout.strip()[-500:] or "no output"
    return f"exit {exit_code}: {said}"


def check_cli(timeout: float = CHECK_TIMEOUT) -> str:
    """Proves that the tool can run an AI step the way run_step calls it: it
    answers `--version`, and one short test step (one small model call) gives
    the JSON answer. Returns the line to print; raises CliError saying what
    is missing."""
    cli = find_cli()
    try:
        exit_code, stdout, stderr = run_cli([cli, "--version"], VERSION_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise CliError(f"`{cli} --version` did not finish within {VERSION_TIMEOUT} s; "
                       "the tool hangs or waits for input") from None
    except OSError as e:
        raise CliError(f"cannot start {cli}: {e}") from None
    if exit_code != 0:
        raise CliError(f"`{cli} --version` failed ({_last_words(exit_code, stdout, stderr)}); "
                       "the tool is broken or not the application's command-line tool", exit_code)
    version = stdout.strip().splitlines()[-1] if stdout.strip() else "(no version)"
    try:
        _, exit_code, stdout, stderr = call_step(CHECK_PROMPT, timeout=timeout)
    except CliError as e:
        raise CliError(f"{cli} ({version}) did not complete a test AI step: {e}", e.exit_code, e.retryable) from None
    answer = answer_object(stdout)
    if answer is None or "ok" not in answer:
        raise CliError(f"{cli} ({version}) cannot run AI steps: `run --json --prompt-file FILE`, the command the "
                       f"batch scripts use, gave no JSON answer ({_last_words(exit_code, stdout, stderr)})", exit_code)
    try:
        answer = parse_output(exit_code, stdout, stderr)
    except CliError as e:
        raise CliError(f"{cli} ({version}) runs AI steps, but the test step failed: {e}", e.exit_code, e.retryable) from None
    if not isinstance(answer.get("text"), str):
        raise CliError(f"{cli} ({version}) cannot run AI steps: the test step's answer has no text", exit_code)
    return f"OK: {cli} {version}; a test AI step answered"


def main(argv=None) -> int:
    p = argparse.ArgumentParser(description="Run one AI step through the orvik CLI.")
    p.add_argument("--prompt", help="the instruction text")
    p.add_argument("--prompt-file", help="read the instruction from this file")
    p.add_argument("--input", action="append", default=[], help="an input file (repeatable)")
    p.add_argument("--model", help="model name, when not the default")
    p.add_argument("--json", action="store_true", help="print the whole answer object")
    p.add_argument("--timeout", type=float, help="seconds a step may take (600; 120 for --check)")
    p.add_argument("--check", action="store_true",
                   help="check that the CLI can run AI steps (runs one short test step)")
    a = p.parse_args(argv)
    try:
        if a.check:
            print(check_cli(a.timeout or CHECK_TIMEOUT))
            return 0
        if bool(a.prompt) == bool(a.prompt_file):
            p.error("give exactly one of --prompt and --prompt-file")
        prompt = a.prompt
        if a.prompt_file:
            with open(a.prompt_file, encoding="utf-8") as f:
                prompt = f.read()
        answer = run_step(prompt, a.input, a.model, timeout=a.timeout or 600)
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
