#!/usr/bin/env python3
"""Checks and completes the authorisation set-up of this skill's Google
Analytics access.

The user authorises their Google account once in the application
(Settings -> Integrations) and allows it for this skill (Settings -> Skills);
the application then hands this skill a short-lived access token in
GOOGLE_OAUTH_ACCESS_TOKEN for each run. This tool never asks for, stores or
prints a token or a password. It checks that the token works and carries the
Analytics read scope, lists the properties the account can read, and keeps
the user's choice of default property (an id, not a secret).

    python3 google_oauth_setup.py status            # is everything ready?
    python3 google_oauth_setup.py properties        # which properties can be read
    python3 google_oauth_setup.py use 123456789     # make one the default
    python3 google_oauth_setup.py forget            # drop the saved default
    python3 google_oauth_setup.py guide             # what the user has to do
"""
from __future__ import annotations

import argparse
import datetime as dt
import json
import os
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ga4_report as ga  # noqa: E402

READ_SCOPES = (
    "https://www.googleapis.com/auth/analytics.readonly",
    "https://www.googleapis.com/auth/analytics",
)
CHANGE_SCOPES = (
    "https://www.googleapis.com/auth/analytics.edit",
    "https://www.googleapis.com/auth/analytics.manage.users",
    "https://www.googleapis.com/auth/analytics.provision",
)
SHORT_LIFETIME_SECONDS = 120

GUIDE = f"""How to give this skill access to Google Analytics

1. In the application open Settings \u2192 Integrations and connect the Google account that
   can see the Analytics property (a Viewer role on the property is enough).
   When Google asks for permissions, allow "See and download your Google Analytics data".
2. Open Settings \u2192 Skills \u2192 google-analytics-analyst and allow the connected account
   (google.analytics) for this skill.
3. Start a new run. The application then passes a short-lived token to this skill's
   scripts; nothing has to be copied by hand.
4. Check with: python3 google_oauth_setup.py status
5. Pick the default property: python3 google_oauth_setup.py properties, then
   python3 google_oauth_setup.py use PROPERTY_ID

The skill only reads reports. It cannot change the property, its settings or its users,
even when the account itself could.
"""


class Check:
    def __init__(self, name: str, ok: bool, detail: str, fix: str = "", warn: bool = False):
        self.name, self.ok, self.detail, self.fix, self.warn = name, ok, detail, fix, warn

    def line(self) -> str:
        mark = "OK" if self.ok and not self.warn else ("WARN" if self.ok else "MISSING")
        return f"[{mark:<7}] {self.name}: {self.detail}"

    def as_dict(self) -> dict:
        return {"check": self.name, "ok": self.ok, "warning": self.warn, "detail": self.detail, "fix": self.fix}


def mask_email(email: str) -> str:
    if "@" not in email:
        return ""
    user, _, domain = email.partition("@")
    return (user[:1] + "***@" + domain) if user else "***@" + domain


def scope_checks(scopes) -> list:
    """Whether the token's scopes allow reading, and a note when they allow more."""
    scopes = set(scopes)
    checks = []
    readable = sorted(s for s in scopes if s in READ_SCOPES)
    if readable:
        checks.append(Check("scope", True, "Analytics read access granted ("
                            + ", ".join(s.rsplit("/", 1)[-1] for s in readable) + ")"))
    else:
        checks.append(Check("scope", False, "the token has no Analytics read scope",
                            "Reconnect the Google account in Settings \u2192 Integrations and allow "
                            "\"See and download your Google Analytics data\"."))
    broader = sorted(s.rsplit("/", 1)[-1] for s in scopes if s in CHANGE_SCOPES)
    if broader:
        checks.append(Check("scope", True, "the token also allows changes (" + ", ".join(broader)
                            + "); this skill never uses them", warn=True))
    return checks


def token_info(api: ga.Api) -> dict:
    # The token goes in the form body, never in the address, so that it does
    # not end up in a proxy's or server's request log.
    return api.call("oauth", "POST", "/tokeninfo", form={"access_token": api.token})


def run_checks(api: ga.Api, today: dt.date) -> list:
    checks = []
    if not api.token:
        checks.append(Check("token", False, f"{ga.TOKEN_ENV} is not set for this run",
                            "Connect the Google account in Settings \u2192 Integrations and allow it for this "
                            "skill in Settings \u2192 Skills \u2192 google-analytics-analyst, then start a new run."))
        return checks
    checks.append(Check("token", True, f"{ga.TOKEN_ENV} is set"))
    try:
        info = token_info(api)
    except ga.ToolError as e:
        checks.append(Check("token valid", False, str(e), "Start a new run to get a fresh token; if that fails, "
                            "reconnect the account in Settings \u2192 Integrations."))
        return checks
    try:
        expires = int(info.get("expires_in", 0))
    except (TypeError, ValueError):
        expires = 0
    who = mask_email(str(info.get("email", "")))
    detail = f"expires in {expires // 60} min" + (f"; account {who}" if who else "")
    checks.append(Check("token valid", True, detail, warn=expires < SHORT_LIFETIME_SECONDS,
                        fix="The token is about to expire; start a new run if calls fail."))
    scope_list = str(info.get("scope", "")).split()
    checks += scope_checks(scope_list)
    if not any(c.name == "scope" and not c.ok for c in checks):
        try:
            props = ga.list_account_summaries(api)
        except ga.ToolError as e:
            checks.append(Check("properties", False, str(e), "Check that the Analytics Admin and Data APIs "
                                "can be reached from this computer."))
            return checks
        if props:
            checks.append(Check("properties", True, f"{len(props)} visible"))
        else:
            checks.append(Check("properties", False, "the account sees no GA4 property",
                                "Ask the property's administrator to give this Google account at least the "
                                "Viewer role, or connect another account."))
        checks.append(default_property_check(props))
    return checks


def default_property_check(props: list) -> Check:
    settings = ga.load_settings()
    env_prop = os.environ.get(ga.PROPERTY_ENV, "").strip()
    chosen = env_prop or settings.get("property")
    source = ga.PROPERTY_ENV if env_prop else "saved default"
    if not chosen:
        return Check("default property", True, "none chosen; pass --property to each report",
                     "Choose one with: python3 google_oauth_setup.py use PROPERTY_ID", warn=True)
    match = [p for p in props if p["property"] == str(chosen).replace("properties/", "")]
    if not match:
        return Check("default property", False, f"{chosen} ({source}) is not visible to the connected account",
                     "Choose another with: python3 google_oauth_setup.py properties, then use PROPERTY_ID")
    p = match[0]
    extra = ""
    if settings.get("property") == p["property"] and settings.get("timeZone"):
        extra = f" ({settings.get('timeZone')}, {settings.get('currencyCode', '?')})"
    return Check("default property", True, f"{p['property']} \"{p['name']}\"{extra} from {source}")


def save_settings(data: dict) -> Path:
    path = ga.settings_path()
    path.parent.mkdir(parents=True, exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix=".settings.", dir=path.parent)
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            json.dump(data, f, indent=2, ensure_ascii=False)
            f.write("\n")
        os.chmod(tmp, 0o600)
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise
    return path


def cmd_status(args, api: ga.Api, today: dt.date) -> int:
    checks = run_checks(api, today)
    ready = all(c.ok for c in checks) and any(c.name == "properties" for c in checks)
    if args.json:
        print(json.dumps({"ready": ready, "checks": [c.as_dict() for c in checks]}, indent=2, ensure_ascii=False))
    else:
        for c in checks:
            print(c.line())
        first_fix = next((c.fix for c in checks if not c.ok), "")
        if ready:
            print("READY: reports can be run with ga4_report.py.")
            for c in checks:
                if c.warn and c.fix:
                    print(f"note: {c.fix}")
        else:
            print(f"NOT READY: {first_fix}")
    return ga.EXIT_OK if ready else ga.EXIT_AUTH


def cmd_properties(args, api: ga.Api, today: dt.date) -> int:
    ns = argparse.Namespace(search=args.search, format="json" if args.json else "table")
    sys.stdout.write(ga.cmd_properties(ns, api, today))
    return ga.EXIT_OK


def cmd_use(args, api: ga.Api, today: dt.date) -> int:
    prop = ga.normalise_property(args.property_id)
    # Reading the property's own record proves access and gives its time zone
    # and currency, which every report's figures depend on.
    info = api.call("admin", "GET", f"/v1beta/properties/{prop}")
    data = {
        "property": prop,
        "displayName": info.get("displayName", ""),
        "timeZone": info.get("timeZone", ""),
        "currencyCode": info.get("currencyCode", ""),
        "savedAt": dt.datetime.now(dt.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ"),
    }
    path = save_settings(data)
    print(f"default property: {prop} \"{data['displayName']}\" ({data['timeZone'] or '?'}, "
          f"{data['currencyCode'] or '?'})")
    print(f"saved to {path}")
    return ga.EXIT_OK


def cmd_forget(args, api, today) -> int:
    path = ga.settings_path()
    if path.exists():
        path.unlink()
        print(f"removed {path}")
    else:
        print("no saved default property")
    return ga.EXIT_OK


def cmd_guide(args, api, today) -> int:
    sys.stdout.write(GUIDE)
    return ga.EXIT_OK


def parser() -> argparse.ArgumentParser:
    p = argparse.ArgumentParser(prog="google_oauth_setup.py",
                                description="Check and complete this skill's Google Analytics access.")
    sub = p.add_subparsers(dest="command")
    st = sub.add_parser("status", help="check the token, its scope and the visible properties (default)")
    st.add_argument("--json", action="store_true")
    st.set_defaults(run=cmd_status)
    pr = sub.add_parser("properties", help="list the readable GA4 properties")
    pr.add_argument("--search")
    pr.add_argument("--json", action="store_true")
    pr.set_defaults(run=cmd_properties)
    use = sub.add_parser("use", help="make a property the default for reports")
    use.add_argument("property_id")
    use.set_defaults(run=cmd_use)
    sub.add_parser("forget", help="remove the saved default property").set_defaults(run=cmd_forget)
    sub.add_parser("guide", help="print what the user has to do in the application").set_defaults(run=cmd_guide)
    return p


def main(argv=None, today: dt.date | None = None, api: ga.Api | None = None) -> int:
    args = parser().parse_args(argv)
    if not getattr(args, "run", None):
        args = parser().parse_args(["status"] + list(argv or []))
    today = today or dt.date.today()
    try:
        if args.run in (cmd_forget, cmd_guide):
            return args.run(args, None, today)
        api = api or ga.Api(os.environ.get(ga.TOKEN_ENV, "").strip() or None)
        return args.run(args, api, today)
    except ga.ToolError as e:
        print(f"ERROR: {e}", file=sys.stderr)
        return e.exit_code
    except OSError as e:
        print(f"ERROR: {e}", file=sys.stderr)
        return ga.EXIT_USAGE


if __name__ == "__main__":
    sys.exit(main())
