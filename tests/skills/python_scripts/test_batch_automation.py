"""The batch-automation skill's scripts: the CLI wrapper against a stand-in
`orvik` program that records its command line, its check of the tool against
stand-ins that cannot run steps and against this repository's own desktop
launcher (ORVIK_DESKTOP_CLI), and the batch utilities' ledger, retries, stop
rule and whole-file writes."""
import json
import os
import stat
import subprocess
import sys
import tempfile
import textwrap
import time
import unittest
from pathlib import Path

SKILL = Path(os.environ["ORVIK_SKILL_DIR"])
sys.path.insert(0, str(SKILL / "scripts"))

import batch_utils  # noqa: E402
import orvik_cli  # noqa: E402

# A stand-in for the application's CLI: answers from the prompt text, and
# appends its arguments to calls.jsonl beside itself.
FAKE_CLI = textwrap.dedent("""\
    #!{python}
    import json, os, sys
    here = os.path.dirname(os.path.abspath(__file__))
    args = sys.argv[1:]
    with open(os.path.join(here, "calls.jsonl"), "a") as f:
        f.write(json.dumps(args) + "\\n")
    if args == ["--version"]:
        print("orvik 9.9.9"); sys.exit(0)
    prompt = open(args[args.index("--prompt-file") + 1], encoding="utf-8").read()
    inputs = [os.path.basename(args[i + 1]) for i, a in enumerate(args) if a == "--input"]
    if prompt.startswith("FAIL"):
        print(json.dumps({{"ok": False, "error": "Input type not supported: .xyz"}})); sys.exit(1)
    if prompt.startswith("BUSY"):
        counter = os.path.join(here, "busy-count")
        n = int(open(counter).read()) if os.path.exists(counter) else 0
        open(counter, "w").write(str(n + 1))
        if n < 1:
            sys.stderr.write("rate limited\\n"); sys.exit(75)
    if prompt.startswith("GARBLE"):
        print("not json at all"); sys.exit(0)
    answer = {{"ok": True, "text": prompt + "|" + ",".join(inputs)}}
    if "--schema" in args:
        schema = json.load(open(args[args.index("--schema") + 1]))
        answer["json"] = {{"fields": sorted(schema.get("properties", {{}}))}}
    print("progress line that is not the answer")
    print(json.dumps(answer))
""")


class CliWrapperTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = Path(self.tmp.name)
        self.cli = self.dir / "orvik"
        self.cli.write_text(FAKE_CLI.format(python=sys.executable))
        self.cli.chmod(self.cli.stat().st_mode | stat.S_IEXEC)
        self.old = os.environ.get("ORVIK_CLI_BIN")
        os.environ["ORVIK_CLI_BIN"] = str(self.cli)
        self.input = self.dir / "a.txt"
        self.input.write_text("hello")

    def tearDown(self):
        if self.old is None:
            os.environ.pop("ORVIK_CLI_BIN", None)
        else:
            os.environ["ORVIK_CLI_BIN"] = self.old
        self.tmp.cleanup()

    def calls(self):
        return [json.loads(line) for line in (self.dir / "calls.jsonl").read_text().splitlines()]

    def test_step_passes_prompt_inputs_model_and_schema(self):
        answer = orvik_cli.run_step("Summarise", inputs=[self.input], model="small",
                                    schema={"type": "object", "properties": {"b": {}, "a": {}}})
        self.assertEqual(answer["text"], "Summarise|a.txt")
        self.assertEqual(answer["json"], {"fields": ["a", "b"]})
        args = self.calls()[0]
        self.assertEqual(args[:3], ["run", "--json", "--prompt-file"])
        self.assertEqual(args[args.index("--input") + 1], str(self.input))
        self.assertEqual(args[args.index("--model") + 1], "small")
        # The prompt and schema files live only for the call.
        self.assertFalse(os.path.exists(args[args.index("--prompt-file") + 1]))

    def test_prompt_with_shell_characters_reaches_the_tool_unchanged(self):
        prompt = "Say $HOME `id` \"quoted\" 'single' ; rm -rf /\n한국어"
        self.assertEqual(orvik_cli.run_step(prompt)["text"], prompt + "|")

    def test_failures_carry_the_tools_message_and_retry_hint(self):
        with self.assertRaises(orvik_cli.CliError) as e:
            orvik_cli.run_step("FAIL please")
        self.assertIn("Input type not supported: .xyz", str(e.exception))
        self.assertFalse(e.exception.retryable)
        with self.assertRaises(orvik_cli.CliError) as e:
            orvik_cli.run_step("BUSY")
        self.assertTrue(e.exception.retryable)
        self.assertIn("rate limited", str(e.exception))
        with self.assertRaises(orvik_cli.CliError) as e:
            orvik_cli.run_step("GARBLE")
        self.assertIn("not json at all", str(e.exception))

    def test_missing_tool_and_missing_input_fail_before_running(self):
        with self.assertRaises(orvik_cli.CliError) as e:
            orvik_cli.run_step("x", inputs=[self.dir / "absent.txt"])
        self.assertIn("input file not found", str(e.exception))
        os.environ["ORVIK_CLI_BIN"] = str(self.dir / "nothing-here")
        with self.assertRaises(orvik_cli.CliError) as e:
            orvik_cli.run_step("x")
        self.assertIn("ORVIK_CLI_BIN names no executable file", str(e.exception))
        self.assertFalse((self.dir / "calls.jsonl").exists())

    def test_command_line_prints_the_answer_and_checks_the_tool(self):
        script = str(SKILL / "scripts" / "orvik_cli.py")
        r = subprocess.run([sys.executable, script, "--prompt", "Hi", "--input", str(self.input)],
                           capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout.strip(), "Hi|a.txt")
        r = subprocess.run([sys.executable, script, "--check"], capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("orvik 9.9.9", r.stdout)
        r = subprocess.run([sys.executable, script, "--prompt", "FAIL"], capture_output=True, text=True)
        self.assertEqual(r.returncode, 1)
        self.assertIn("ERROR: orvik run failed (exit 1)", r.stderr)

    def test_a_batch_of_steps_resumes_from_its_ledger(self):
        files = []
        for name in ["b.txt", "a.txt", "FAIL.txt", "c.txt"]:
            (self.dir / "in").mkdir(exist_ok=True)
            (self.dir / "in" / name).write_text(name)
            files.append(self.dir / "in" / name)

        def work(path):
            prompt = "FAIL" if path.name.startswith("FAIL") else "Tag"
            return orvik_cli.run_step(prompt, inputs=[path])["text"]

        ledger_path = self.dir / "out" / "ledger.jsonl"
        first = batch_utils.run_batch(batch_utils.list_files(self.dir / "in", ["*.txt"]), work,
                                      ledger=batch_utils.Ledger(ledger_path), workers=2, log=lambda _: None)
        self.assertEqual((first.succeeded, len(first.failed)), (3, 1))
        calls_after_first = len(self.calls())
        second = batch_utils.run_batch(batch_utils.list_files(self.dir / "in", ["*.txt"]), work,
                                       ledger=batch_utils.Ledger(ledger_path), log=lambda _: None)
        self.assertEqual((second.skipped, second.succeeded, len(second.failed)), (3, 0, 1))
        self.assertEqual(len(self.calls()), calls_after_first + 1)  # only the failed item ran again
        entries = batch_utils.Ledger(ledger_path).entries()
        self.assertEqual(entries[str(self.dir / "in" / "c.txt")]["result"], "Tag|c.txt")


# Stand-ins for what `--check` may find instead of a working tool.
LAUNCHER = textwrap.dedent("""\
    #!/bin/sh
    # Like the desktop launcher: a version, and no `run` command.
    if [ "$1" = "--version" ]; then echo "orvik 0.27.1 (desktop-attached)"; exit 0; fi
    echo "orvik: unsupported desktop-attached command: $1. Use \\`orvik help\\` for available commands" >&2
    exit 1
""")
NOT_SIGNED_IN = textwrap.dedent("""\
    #!/bin/sh
    if [ "$1" = "--version" ]; then echo "orvik 9.9.9"; exit 0; fi
    echo '{"ok": false, "error": "not signed in; open the application and sign in"}'
    exit 1
""")
NO_ANSWER = textwrap.dedent("""\
    #!/bin/sh
    echo "orvik 9.9.9"
    exit 0
""")
VERSION_FAILS = "#!/bin/sh\necho 'orvik: cannot load its libraries' >&2\nexit 127\n"
# Hangs in a child process, after writing that child's pid beside itself.
HANGS = textwrap.dedent("""\
    #!/bin/sh
    if [ "$1" = "--version" ] && [ "$HANG_ON" = "run" ]; then echo "orvik 9.9.9"; exit 0; fi
    sleep 600 &
    echo $! > "$(dirname "$0")/child.pid"
    wait
""")


class CliCheckTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = Path(self.tmp.name)
        self.saved = {k: os.environ.get(k) for k in ("ORVIK_CLI_BIN", "HANG_ON")}
        self.version_timeout = orvik_cli.VERSION_TIMEOUT

    def tearDown(self):
        for k, v in self.saved.items():
            if v is None:
                os.environ.pop(k, None)
            else:
                os.environ[k] = v
        orvik_cli.VERSION_TIMEOUT = self.version_timeout
        self.tmp.cleanup()

    def tool(self, text):
        path = self.dir / "orvik"
        path.write_text(text)
        path.chmod(path.stat().st_mode | stat.S_IEXEC)
        os.environ["ORVIK_CLI_BIN"] = str(path)
        return path

    def test_check_runs_one_step_the_way_the_scripts_call_the_tool(self):
        self.tool(FAKE_CLI.format(python=sys.executable))
        line = orvik_cli.check_cli()
        self.assertTrue(line.startswith("OK: "), line)
        self.assertIn("orvik 9.9.9", line)
        calls = [json.loads(x) for x in (self.dir / "calls.jsonl").read_text().splitlines()]
        self.assertEqual(calls[0], ["--version"])
        self.assertEqual(calls[1][:3], ["run", "--json", "--prompt-file"])

    def test_check_says_what_is_missing(self):
        cases = [
            ("a launcher without `run`", LAUNCHER,
             "(orvik 0.27.1 (desktop-attached)) cannot run AI steps: `run --json --prompt-file FILE`, the command the "
             "batch scripts use, gave no JSON answer (exit 1: orvik: unsupported desktop-attached command: run."),
            ("`--version` exits 127", VERSION_FAILS,
             "--version` failed (exit 127: orvik: cannot load its libraries); the tool is broken"),
            ("a step that fails", NOT_SIGNED_IN,
             "runs AI steps, but the test step failed: orvik run failed (exit 1): not signed in"),
            ("output that is no answer", NO_ANSWER, "cannot run AI steps"),
        ]
        for name, text, message in cases:
            with self.subTest(name):
                self.tool(text)
                with self.assertRaises(orvik_cli.CliError) as e:
                    orvik_cli.check_cli()
                self.assertIn(message, str(e.exception))
                r = subprocess.run([sys.executable, str(SKILL / "scripts" / "orvik_cli.py"), "--check"],
                                   capture_output=True, text=True)
                self.assertEqual(r.returncode, 1, r.stderr)
                self.assertEqual(r.stdout, "")
                self.assertIn("ERROR: ", r.stderr)

    def assert_gone(self, pid):
        # However long a busy machine takes to end it (a minute at most).
        for _ in range(1200):
            try:
                with open(f"/proc/{pid}/stat") as f:
                    if f.read().split(") ")[-1].startswith("Z"):
                        return  # killed; only its parent's reaping is left
            except FileNotFoundError:
                return
            time.sleep(0.05)
        self.fail(f"process {pid} of the tool still runs")

    def hung_child(self, check):
        """Runs `check`, which must stop the hanging tool, and returns the pid
        of the child the tool started. A tool that a busy machine kept from
        starting its child before the limit shows nothing of it: the check
        runs again (a few times at most)."""
        pid_file = self.dir / "child.pid"
        for _ in range(5):
            pid_file.unlink(missing_ok=True)
            check()
            if pid_file.exists():
                return int(pid_file.read_text())
        self.fail("the tool never started its child before the limit")

    def test_check_stops_a_tool_that_hangs(self):
        self.tool(HANGS)
        orvik_cli.VERSION_TIMEOUT = 1

        def version_hangs():
            with self.assertRaises(orvik_cli.CliError) as e:
                orvik_cli.check_cli()
            self.assertIn("--version` did not finish within 1 s", str(e.exception))
        self.assert_gone(self.hung_child(version_hangs))

        os.environ["HANG_ON"] = "run"

        def run_hangs():
            started = time.monotonic()
            with self.assertRaises(orvik_cli.CliError) as e:
                orvik_cli.check_cli(timeout=1)
            self.assertIn("did not complete a test AI step: orvik run took longer than 1 s", str(e.exception))
            self.assertTrue(e.exception.retryable)
            # Stopped at the limit: not waiting for the child's own end.
            self.assertLess(time.monotonic() - started, 30)
        self.assert_gone(self.hung_child(run_hangs))

    def test_this_repositorys_desktop_launcher_cannot_run_steps(self):
        launcher = os.environ.get("ORVIK_DESKTOP_CLI")
        self.assertTrue(launcher and os.access(launcher, os.X_OK),
                        "ORVIK_DESKTOP_CLI must name the built orvik-desktop-cli (build the tree first)")
        os.environ["ORVIK_CLI_BIN"] = launcher
        r = subprocess.run([sys.executable, str(SKILL / "scripts" / "orvik_cli.py"), "--check"],
                           capture_output=True, text=True, cwd=self.dir)
        self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
        self.assertNotIn("OK:", r.stdout)
        self.assertIn("(desktop-attached)) cannot run AI steps", r.stderr)
        self.assertIn("unsupported desktop-attached command: run", r.stderr)


class BatchUtilsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = Path(self.tmp.name)

    def tearDown(self):
        self.tmp.cleanup()

    def test_retryable_failures_are_retried_and_others_are_not(self):
        class Busy(Exception):
            retryable = True
        attempts = {}
        waits = []

        def work(item):
            attempts[item] = attempts.get(item, 0) + 1
            if item == "busy-once" and attempts[item] == 1:
                raise Busy("busy")
            if item == "always-busy":
                raise Busy("still busy")
            if item == "broken":
                raise ValueError("bad item")
            return item.upper()

        summary = batch_utils.run_batch(["ok", "busy-once", "always-busy", "broken"], work, retries=2,
                                        delay=1.5, log=lambda _: None, sleep=waits.append)
        self.assertEqual(attempts, {"ok": 1, "busy-once": 2, "always-busy": 3, "broken": 1})
        self.assertEqual(waits, [1.5, 1.5, 3.0])
        self.assertEqual(summary.succeeded, 2)
        self.assertEqual(summary.failed, {"always-busy": "still busy", "broken": "bad item"})

    def test_a_failure_streak_stops_the_batch(self):
        calls = []

        def work(item):
            calls.append(item)
            raise RuntimeError("the step is broken")

        summary = batch_utils.run_batch(range(20), work, max_consecutive_failures=5, log=lambda _: None)
        self.assertEqual(len(calls), 5)
        self.assertIn("5 failures in a row", summary.stopped)
        self.assertIn("STOPPED", summary.text())

    def test_limit_counts_only_items_not_done(self):
        ledger = batch_utils.Ledger(self.dir / "l.jsonl")
        ledger.record("1", True, result="x")
        seen = []
        summary = batch_utils.run_batch(["1", "2", "3", "4"], lambda i: seen.append(i), ledger=ledger,
                                        limit=2, log=lambda _: None)
        self.assertEqual(seen, ["2", "3"])
        self.assertEqual(summary.skipped, 1)

    def test_ledger_ignores_a_line_cut_short_and_keeps_the_last_entry(self):
        path = self.dir / "l.jsonl"
        path.write_text('{"key": "a", "ok": false, "error": "x"}\n{"key": "a", "ok": true, "result": 1}\n'
                        '{"key": "b", "ok": tr')
        ledger = batch_utils.Ledger(path)
        self.assertTrue(ledger.is_done("a"))
        self.assertFalse(ledger.is_done("b"))

    def test_write_csv_leaves_the_old_file_when_writing_fails(self):
        path = self.dir / "out.csv"
        batch_utils.write_csv(path, [{"a": "1", "b": "é"}])
        self.assertEqual(path.read_bytes().decode("utf-8"), "a,b\r\n1,é\r\n")

        class Unprintable:
            def __str__(self):
                raise RuntimeError("cannot print")
        with self.assertRaises(RuntimeError):
            batch_utils.write_csv(path, [{"a": "2", "b": Unprintable()}])
        self.assertEqual(path.read_bytes().decode("utf-8"), "a,b\r\n1,é\r\n")
        self.assertEqual(sorted(p.name for p in self.dir.iterdir()), ["out.csv"])

    def test_list_files_and_read_table(self):
        for rel in ["b/2.PDF", "a.pdf", ".hidden.pdf", ".git/x.pdf", "c.txt"]:
            (self.dir / rel).parent.mkdir(parents=True, exist_ok=True)
            (self.dir / rel).write_text("x")
        names = [p.relative_to(self.dir).as_posix() for p in batch_utils.list_files(self.dir, ["*.pdf"])]
        self.assertEqual(names, ["a.pdf", "b/2.PDF"])
        self.assertEqual(len(batch_utils.list_files(self.dir, ["*.pdf"], recursive=False)), 1)

        (self.dir / "t.csv").write_bytes("\ufeffid,name\n1,가\n".encode("utf-8"))
        self.assertEqual(batch_utils.read_table(self.dir / "t.csv"), [{"id": "1", "name": "가"}])
        (self.dir / "t.jsonl").write_text('{"id": 1}\n\n{"id": 2}\n')
        self.assertEqual(len(batch_utils.read_table(self.dir / "t.jsonl")), 2)
        (self.dir / "t.json").write_text('{"id": 1}')
        with self.assertRaises(ValueError):
            batch_utils.read_table(self.dir / "t.json")
        with self.assertRaises(ValueError):
            batch_utils.read_table(self.dir / "b")


if __name__ == "__main__":
    unittest.main(verbosity=2)
