"""An independent client of the worker's JSON-lines protocol.

Usage: protocol_client.py <path to orvik-agentd> <scenario>
Exits 0 when the scenario holds; an assertion error names what did not.
Uses only the standard library, so it shares no code with the worker.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

AGENTD = sys.argv[1]


def start(extra_env=None):
    env = dict(os.environ)
    env.update(extra_env or {})
    return subprocess.Popen([AGENTD, "serve"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, env=env)


def ordered(line):
    """Parses a response line keeping key order (and refusing duplicates)."""
    def pairs(items):
        keys = [k for k, _ in items]
        assert len(keys) == len(set(keys)), f"duplicate key in {line!r}"
        return items
    return json.loads(line, object_pairs_hook=pairs)


def exchange(proc, payload):
    """Writes raw bytes and reads one response line."""
    proc.stdin.write(payload)
    proc.stdin.flush()
    line = proc.stdout.readline()
    assert line.endswith(b"\n"), f"no whole response line for {payload[:60]!r}: {line!r}"
    assert b"\n" not in line[:-1]
    return line.decode()


def finish(proc):
    proc.stdin.close()
    rest = proc.stdout.read()
    err = proc.stderr.read()
    code = proc.wait(timeout=30)
    return code, rest, err


def health():
    proc = start()
    line = exchange(proc, b'{"id":"h1","method":"health","params":{"ignored":[1,2]}}\n')
    resp = ordered(line)
    assert [k for k, _ in resp] == ["id", "ok", "data"], resp
    data = dict(resp)["data"]
    assert [k for k, _ in data] == ["pid", "timestamp", "version"], data
    data = dict(data)
    assert data["pid"] == proc.pid, (data, proc.pid)
    assert re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ", data["timestamp"]), data
    assert data["version"] == "0.27.1"
    assert line == json.dumps(json.loads(line), separators=(",", ":"), ensure_ascii=False) + "\n"
    code, rest, err = finish(proc)
    assert code == 0 and rest == b"" and err == b"", (code, rest, err)


def bad_lines():
    proc = start()
    cases = [
        (b"\n", '{"id":"unknown","ok":false,"error":"INVALID_REQUEST: '),
        (b"   \t \n", '{"id":"unknown","ok":false,"error":"INVALID_REQUEST: '),
        (b'{"id":7,"method":"health"}\n', '{"id":"unknown","ok":false,"error":"INVALID_REQUEST: '),
        (b'{"id":"a","id":"b","method":"health"}\n',
         '{"id":"unknown","ok":false,"error":"INVALID_REQUEST: duplicate field `id`'),
        (b'{"method":"health"}\n',
         '{"id":"unknown","ok":false,"error":"INVALID_REQUEST: missing field `id`'),
        (b'{"id":"x","method":"health"} trailing\n',
         '{"id":"unknown","ok":false,"error":"INVALID_REQUEST: '),
        (b'{"id":"d","method":"dispatch_due","params":null}\n',
         '{"id":"d","ok":false,"error":"INVALID_PARAMS: missing params"}\n'),
        (b'{"id":"d2","method":"dispatch_due","params":{"rootPath":"/nowhere"}}\n',
         '{"id":"d2","ok":false,"error":"INVALID_PARAMS: missing field `leaseOwner`'),
        (b'{"id":"u","method":"reboot"}\n',
         '{"id":"u","ok":false,"error":"UNKNOWN_METHOD: reboot"}\n'),
        (b'{"id":"crlf","method":"nope"}\r\n',
         '{"id":"crlf","ok":false,"error":"UNKNOWN_METHOD: nope"}\n'),
        (b'["arr","nope"]\n', '{"id":"arr","ok":false,"error":"UNKNOWN_METHOD: nope"}\n'),
    ]
    for payload, expected in cases:
        line = exchange(proc, payload)
        assert line.startswith(expected), (payload, line)
        if not expected.endswith("\n"):
            assert '"data"' not in line, line
    # The last line has no line break: it is still answered, then the worker
    # ends cleanly.
    proc.stdin.write(b'{"id":"last","method":"nope"}')
    code, rest, err = finish(proc)
    assert rest == b'{"id":"last","ok":false,"error":"UNKNOWN_METHOD: nope"}\n', rest
    assert code == 0 and err == b"", (code, err)


def hostile_input():
    proc = start()
    big = "x" * (6 * 1024 * 1024)
    line = exchange(proc, json.dumps({"id": "big", "method": "health", "params": {"blob": big}}).encode() + b"\n")
    assert ordered(line)[1] == ("ok", True), line[:200]
    deep = b"[" * 100000 + b"]" * 100000 + b"\n"
    line = exchange(proc, deep)
    assert line.startswith('{"id":"unknown","ok":false,"error":"INVALID_REQUEST: '), line[:200]
    deep_params = b'{"id":"dp","method":"dispatch_due","params":' + b"[" * 50000 + b"]" * 50000 + b"}\n"
    line = exchange(proc, deep_params)
    assert line.startswith('{"id":"unknown","ok":false,"error":"INVALID_REQUEST: ') or \
        line.startswith('{"id":"dp","ok":false,"error":"INVALID_PARAMS: '), line[:200]
    line = exchange(proc, b'{"id":"after","method":"health"}\n')
    assert line.startswith('{"id":"after","ok":true'), line
    code, _, err = finish(proc)
    assert code == 0 and err == b"", (code, err)


def failed_dispatch_keeps_data():
    with tempfile.TemporaryDirectory() as tmp:
        blocker = os.path.join(tmp, "file")
        with open(blocker, "w") as f:
            f.write("not a folder")
        proc = start()
        req = {"id": "fd", "method": "dispatch_due", "params": {"rootPath": blocker, "leaseOwner": "t"}}
        line = exchange(proc, json.dumps(req).encode() + b"\n")
        resp = ordered(line)
        assert [k for k, _ in resp] == ["id", "ok", "data", "error"], line
        assert dict(resp)["ok"] is False
        assert line.startswith('{"id":"fd","ok":false,"data":{"errors":[],"fileTriggersDispatched":0,'
                               '"runIds":[],"schedulesDispatched":0},"error":"'), line
        empty = os.path.join(tmp, "ws")
        req = {"id": "ok", "method": "dispatch_due", "params": [empty, "owner"]}
        line = exchange(proc, json.dumps(req).encode() + b"\n")
        assert line == ('{"id":"ok","ok":true,"data":{"errors":[],"fileTriggersDispatched":0,'
                        '"runIds":[],"schedulesDispatched":0}}\n'), line
        code, _, err = finish(proc)
        assert code == 0, (code, err)


def invalid_utf8_ends_loop():
    proc = start()
    proc.stdin.write(b'{"id":"\xff","method":"health"}\n')
    code, rest, err = finish(proc)
    assert code == 1 and rest == b"", (code, rest)
    assert err.startswith(b"[orvik-agentd] ") and err.endswith(b"\n"), err


def closed_stdout():
    read_end, write_end = os.pipe()
    proc = subprocess.Popen([AGENTD, "serve"], stdin=subprocess.PIPE, stdout=write_end,
                            stderr=subprocess.PIPE)
    os.close(write_end)
    os.close(read_end)  # nobody reads the responses any more
    proc.stdin.write(b'{"id":"1","method":"health"}\n')
    proc.stdin.flush()
    err = proc.stderr.read()
    code = proc.wait(timeout=30)
    proc.stdin.close()
    assert code == 1, code
    assert err.startswith(b"[orvik-agentd] ") and err.count(b"\n") == 1, err


def closed_standard_descriptors():
    """Started with some of descriptors 0, 1 and 2 closed (as a launcher may
    start it), the worker reads a closed input as end of input and ends
    with 0, never reading a pipe of its own."""
    for closed in ([0], [0, 2], [0, 1], [0, 1, 2]):
        proc = subprocess.Popen([AGENTD, "serve"], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, preexec_fn=lambda: [os.close(fd) for fd in closed])
        try:
            out, err = proc.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.communicate()
            raise AssertionError(f"serve with {closed} closed did not end")
        assert proc.returncode == 0, (closed, proc.returncode, err)
        assert out == b"" and err == b"", (closed, out, err)


SCENARIOS = {f.__name__: f for f in [health, bad_lines, hostile_input, failed_dispatch_keeps_data,
                                      invalid_utf8_ends_loop, closed_stdout, closed_standard_descriptors]}

if __name__ == "__main__":
    SCENARIOS[sys.argv[2]]()
    print("ok")
