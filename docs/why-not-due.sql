-- Why each schedule of a workspace is due or not, one line per schedule:
--
--   sqlite3 <workspace>/.orvik/sessions.sqlite < docs/why-not-due.sql
--
-- Each line holds the schedule's name, its state (what keeps it from being
-- due, or "due") and the error of its last run when that run failed, apart
-- by "|". Line breaks in those texts (an organisation rule's compiler error
-- spans lines) are folded into blanks, so that every schedule stays on one
-- line. Times are read as SQLite reads them; README.md's Troubleshooting
-- says what each state means and what to do.
.headers on
.mode list
WITH state AS (
  SELECT
    name,
    CASE
      WHEN enabled IS NOT 1 THEN 'switched off'
      WHEN next_run_at IS NULL THEN 'no next run'
      WHEN typeof(next_run_at) IS NOT 'text' OR julianday(next_run_at) IS NULL
           OR (next_run_at NOT GLOB '*[0-9]-[0-9]*' AND next_run_at NOT GLOB '*:*'
               AND next_run_at NOT LIKE 'now')
        THEN 'names no time: ' || quote(next_run_at)
      WHEN lease_until >= strftime('%Y-%m-%dT%H:%M:%SZ', 'now')
        THEN 'leased until ' || lease_until || ' by ' || coalesce(lease_owner, '')
      WHEN backoff_until > strftime('%Y-%m-%dT%H:%M:%SZ', 'now') THEN 'backing off until ' || backoff_until
      WHEN julianday(next_run_at) > julianday('now') THEN 'not due before ' || next_run_at
      ELSE 'due'
    END AS why,
    last_error
  FROM schedule_definitions
),
line AS (
  SELECT coalesce(name, '') || '|' || why || '|' || coalesce(last_error, '') AS text FROM state
)
SELECT replace(replace(replace(text, char(13) || char(10), ' '), char(10), ' '), char(13), ' ')
         AS "name|state|last error"
FROM line;
