#!/usr/bin/env bash
# The demo: installs what is needed, builds the worker, starts a stand-in of
# the backend on 127.0.0.1, creates a sample workspace with one due schedule
# and a signed-in test account, runs `orvik-agentd dispatch-once` on it, and
# prints the dispatch result and the run that was stored.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh >/dev/null
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target orvik-agentd orvik-seed-workspace
cmake --build build --target orvik-stand-in-backend

work=$(mktemp -d)
backend_pid=""
cleanup() {
  exec 7>&- 2>/dev/null || true
  [ -n "$backend_pid" ] && wait "$backend_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Everything the worker reads lives in the demo folder: its configuration
# folder, its home, and a machine secret for the encrypted token store.
export HOME="$work/home" ORVIK_CONFIG_DIR="$work/config" ORVIK_MACHINE_SECRET="demo-machine-secret"
mkdir -p "$HOME"

# The stand-in backend serves until its standard input closes.
mkfifo "$work/backend.in"
build/tests/support/backend/orvik-stand-in-backend --require-receipt <"$work/backend.in" >"$work/backend.log" 2>&1 &
backend_pid=$!
exec 7>"$work/backend.in"
for _ in $(seq 50); do grep -q listening "$work/backend.log" && break; sleep 0.1; done
url=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/backend.log")
echo "== stand-in backend at $url"

build/tests/support/seed/orvik-seed-workspace --root "$work/workspace" --backend "$url" \
  --sign-in "demo-access-token" "demo-refresh-token" \
  --prompt "Write a short note to kim.minji@example.com about the meeting moved to 3pm; her number is 010-2345-6789."
echo "== sample workspace $work/workspace with one due schedule"

echo "== orvik-agentd dispatch-once --root $work/workspace"
build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root "$work/workspace"

db="$work/workspace/.orvik/sessions.sqlite"
echo "== stored run"
sqlite3 -header -column "$db" "SELECT id, status, last_error FROM agent_runs;"
echo "== messages"
sqlite3 -header -column "$db" "SELECT m.role, m.content FROM session_messages m JOIN sessions s ON s.id = m.session_id WHERE s.kind = 'schedule_run' ORDER BY m.rowid;"
echo "== events"
sqlite3 -header -column "$db" "SELECT run_id, seq, type, payload_json FROM agent_events ORDER BY run_id, seq;"
echo "== schedule"
sqlite3 -header -column "$db" "SELECT name, enabled, next_run_at, backoff_until, failure_count, last_run_at, last_error FROM schedule_definitions;"
echo "== schedule runs"
sqlite3 -header -column "$db" "SELECT schedule_id, status, error_message, run_id FROM schedule_runs ORDER BY started_at;"
echo "== what the backend received (the generation body carries placeholders, not the values)"
grep -v '^listening' "$work/backend.log" || true
