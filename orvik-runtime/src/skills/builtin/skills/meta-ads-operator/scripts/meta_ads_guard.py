#!/usr/bin/env python3
"""The Meta Ads operator's one entry point: reads an ad account freely and
changes it only through sealed plans that the user accepted.

Reading:
    python3 meta_ads_guard.py doctor
    python3 meta_ads_guard.py account
    python3 meta_ads_guard.py list adsets --status active
    python3 meta_ads_guard.py get campaign 120200000000001
    python3 meta_ads_guard.py insights --level adset --preset last_7d --result purchase

Changing (three steps, the second one is the user's):
    python3 meta_ads_guard.py plan --change adset:1202:status=PAUSED --reason "CPA 3x target"
    (show the plan and its seal code to the user; the user replies with the code)
    python3 meta_ads_guard.py apply meta-ads-plans/plan-....json --accept 3F9A-C2D1-7B40

`apply` refuses a plan whose seal does not match its content, a code that is
not the plan's seal code, an expired plan, a plan for another account, a plan
applied before, and a plan whose objects changed since it was made. Every
applied plan leaves a receipt beside it and a line in audit.jsonl.

Credentials come from the environment that the application sets for this
skill: META_ACCESS_TOKEN, META_AD_ACCOUNT_ID, and optionally META_APP_ID and
META_APP_SECRET. They are never printed.
"""
from __future__ import annotations

import argparse
import csv
import datetime as dt
import io
import json
import os
import re
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import meta_ads_contract as contract  # noqa: E402
import meta_ads_sdk_bridge as bridge_module  # noqa: E402  (imports the SDK only when a bridge is made)
import meta_sdk_layout as layout  # noqa: E402

EXIT_OK, EXIT_FAILED, EXIT_USAGE, EXIT_CONFIG, EXIT_API, EXIT_REFUSED, EXIT_SDK = 0, 1, 2, 3, 4, 5, 6

TOKEN_ENV, ACCOUNT_ENV, APP_ID_ENV, APP_SECRET_ENV = ("META_ACCESS_TOKEN", "META_AD_ACCOUNT_ID", "META_APP_ID",
                                                      "META_APP_SECRET")
SETTINGS_HINT = "Ask the user to add it in Settings \u2192 Secrets and allow it for this skill in Settings \u2192 Skills."
PLAN_DIR = "meta-ads-plans"
AUDIT_FILE = "audit.jsonl"
MAX_PLAN_BYTES = 1024 * 1024

parse_json = layout.parse_json

LEVEL_ALIASES = {"campaign": "campaign", "campaigns": "campaign", "adset": "adset", "adsets": "adset",
                 "ad-set": "adset", "ad": "ad", "ads": "ad"}
STATUS_FILTERS = {
    "active": ["ACTIVE"],
    "paused": ["PAUSED", "CAMPAIGN_PAUSED", "ADSET_PAUSED"],
    "issues": ["DISAPPROVED", "WITH_ISSUES", "PENDING_REVIEW", "IN_PROCESS"],
    "all": None,
}
DATE_PRESETS = ("today", "yesterday", "this_month", "last_month", "this_quarter", "last_quarter", "this_year",
                "last_year", "last_3d", "last_7d", "last_14d", "last_28d", "last_30d", "last_90d", "this_week_mon_today",
                "last_week_mon_sun", "maximum")
BREAKDOWNS = ("age", "gender", "country", "region", "publisher_platform", "platform_position", "device_platform",
              "impression_device")
INSIGHT_METRICS = ["spend", "impressions", "reach", "frequency", "clicks", "ctr", "cpc", "cpm", "actions",
                   "cost_per_action_type", "purchase_roas"]
NAME_FIELDS = {"account": ["account_name"], "campaign": ["campaign_id", "campaign_name"],
               "adset": ["campaign_name", "adset_id", "adset_name"], "ad": ["adset_name", "ad_id", "ad_name"]}
ACCOUNT_STATUS = {1: "ACTIVE", 2: "DISABLED", 3: "UNSETTLED", 7: "PENDING_RISK_REVIEW", 8: "PENDING_SETTLEMENT",
                  9: "IN_GRACE_PERIOD", 100: "PENDING_CLOSURE", 101: "CLOSED", 201: "ANY_ACTIVE", 202: "ANY_CLOSED"}


class GuardError(Exception):
    exit_code = EXIT_FAILED


class UsageError(GuardError):
    exit_code = EXIT_USAGE


class ConfigError(GuardError):
    exit_code = EXIT_CONFIG


class Refused(GuardError):
    exit_code = EXIT_REFUSED


# ---------------------------------------------------------------- settings

class Config:
    def __init__(self, env=None):
        env = os.environ if env is None else env
        self.token = env.get(TOKEN_ENV, "").strip()
        self.raw_account = env.get(ACCOUNT_ENV, "").strip()
        self.app_id = env.get(APP_ID_ENV, "").strip() or None
        self.app_secret = env.get(APP_SECRET_ENV, "").strip() or None

    @property
    def account_id(self) -> str:
        if not self.raw_account:
            raise ConfigError(f"{ACCOUNT_ENV} is not available to this skill. {SETTINGS_HINT}")
        return normalise_account(self.raw_account)

    def require_token(self) -> str:
        if not self.token:
            raise ConfigError(f"{TOKEN_ENV} is not available to this skill. {SETTINGS_HINT}")
        return self.token


def normalise_account(text: str) -> str:
    t = str(text).strip()
    if re.fullmatch(r"\d{1,20}", t):
        t = "act_" + t
    if not contract.ACCOUNT_RE.fullmatch(t):
        raise ConfigError(f"{ACCOUNT_ENV} must be an ad account id such as act_1234567890")
    return t


def default_bridge_factory(config: Config):
    return bridge_module.MetaAdsBridge(config.require_token(), config.account_id, config.app_id, config.app_secret)


def bridge_error_exit(e) -> int:
    kind = getattr(e, "kind", "")
    return {"sdk": EXIT_SDK, "auth": EXIT_CONFIG, "usage": EXIT_USAGE, "refused": EXIT_REFUSED}.get(kind, EXIT_API)


def bridge_error_text(e) -> str:
    kind, text = getattr(e, "kind", ""), str(e)
    hints = {
        "auth": " The access token is invalid or expired: ask the user to renew META_ACCESS_TOKEN in "
                "Settings \u2192 Secrets.",
        "permission": " The token's user has no access to this object or lacks ads_management/ads_read.",
        "rate_limit": " Meta's rate limit for this account was reached; wait some minutes and read less at once.",
        "temporary": " A temporary error at Meta; try once more later.",
    }
    return text + hints.get(kind, "")


# ---------------------------------------------------------------- output

def money_minor(value):
    if value in (None, ""):
        return None
    try:
        return int(str(value))
    except ValueError:
        return None


def cell(v) -> str:
    if v is None:
        return ""
    if isinstance(v, float):
        return f"{v:.2f}"
    if isinstance(v, (list, dict)):
        return json.dumps(v, ensure_ascii=False)
    return str(v)


def render(rows: list, columns: list, fmt: str, numeric=()) -> str:
    if fmt == "json":
        return json.dumps(rows, ensure_ascii=False, indent=2) + "\n"
    if fmt == "csv":
        buf = io.StringIO()
        w = csv.writer(buf)
        w.writerow(columns)
        for r in rows:
            w.writerow([cell(r.get(c)) for c in columns])
        return buf.getvalue()
    if not rows:
        return "(no rows)\n"
    cells = [[cell(r.get(c)) for c in columns] for r in rows]
    widths = [min(max([len(c)] + [len(x[i]) for x in cells]), 48) for i, c in enumerate(columns)]

    def line(vals):
        out = []
        for i, v in enumerate(vals):
            v = v if len(v) <= widths[i] else v[: widths[i] - 1] + "\u2026"
            out.append(v.rjust(widths[i]) if columns[i] in numeric else v.ljust(widths[i]))
        return "  ".join(out).rstrip()
    return "\n".join([line(columns), "  ".join("-" * w for w in widths)] + [line(x) for x in cells]) + "\n"


def emit(text: str, output: str | None) -> str:
    if output:
        Path(output).parent.mkdir(parents=True, exist_ok=True)
        Path(output).write_text(text, encoding="utf-8")
        return f"wrote {output}\n"
    return text


def split_fields(text) -> list:
    fields = [f.strip() for f in (text or "").split(",") if f.strip()]
    for f in fields:
        if not re.fullmatch(r"[a-z_][a-z0-9_.]*", f):
            raise UsageError(f"not a field name: {f!r}")
    return fields


# ---------------------------------------------------------------- reading

def cmd_doctor(args, config: Config, factory, now) -> str:
    lines, ok = [], True
    if config.token:
        lines.append(f"[OK     ] {TOKEN_ENV} is available")
    else:
        ok = False
        lines.append(f"[MISSING] {TOKEN_ENV}: {SETTINGS_HINT}")
    try:
        lines.append(f"[OK     ] {ACCOUNT_ENV}: {config.account_id}")
    except ConfigError as e:
        ok = False
        lines.append(f"[MISSING] {e}")
    if config.app_id and config.app_secret:
        lines.append(f"[OK     ] {APP_ID_ENV} and {APP_SECRET_ENV}: calls are signed (appsecret_proof)")
    else:
        lines.append(f"[note   ] {APP_ID_ENV}/{APP_SECRET_ENV} not set (optional): calls are not signed with "
                     "appsecret_proof")
    version = layout.installed_version()
    if version == layout.SDK_VERSION:
        lines.append(f"[OK     ] SDK {layout.SDK_DISTRIBUTION} {version} in {layout.sdk_dir()}")
    else:
        ok = False
        lines.append(f"[MISSING] SDK {layout.SDK_DISTRIBUTION} {layout.SDK_VERSION}: run "
                     "python3 install_official_sdk.py")
    if ok and not args.offline:
        try:
            acc = factory(config).account()
            status = ACCOUNT_STATUS.get(int(acc.get("account_status", 0) or 0), str(acc.get("account_status")))
            lines.append(f"[OK     ] account \"{acc.get('name', '')}\" ({acc.get('currency', '?')}, "
                         f"{acc.get('timezone_name', '?')}), status {status}")
            if status != "ACTIVE":
                lines.append("[note   ] the account is not active: ads do not deliver; changes may be refused")
        except Exception as e:  # noqa: BLE001 - the doctor reports every failure
            ok = False
            lines.append(f"[FAILED ] reading the account: {bridge_error_text(e)}")
    lines.append("READY" if ok else "NOT READY: fix the lines marked MISSING or FAILED")
    return "\n".join(lines) + "\n", (EXIT_OK if ok else EXIT_CONFIG)


def cmd_account(args, config, factory, now) -> str:
    acc = factory(config).account()
    currency = acc.get("currency", "")
    status = ACCOUNT_STATUS.get(int(acc.get("account_status", 0) or 0), str(acc.get("account_status")))
    if args.format == "json":
        return json.dumps(acc, ensure_ascii=False, indent=2) + "\n"
    lines = [f"account   {acc.get('id', config.account_id)} \"{acc.get('name', '')}\"",
             f"status    {status}",
             f"currency  {currency}; time zone {acc.get('timezone_name', '?')}",
             # amount_spent and spend_cap are minor units; balance too.
             f"spent     {contract.format_money(money_minor(acc.get('amount_spent')), currency)} in total",
             f"spend cap {contract.format_money(money_minor(acc.get('spend_cap')), currency) if money_minor(acc.get('spend_cap')) else 'none'}"]
    return "\n".join(lines) + "\n"


def object_rows(objects: list, level: str, currency: str) -> tuple:
    rows = []
    for o in objects:
        r = {"id": o.get("id"), "name": o.get("name"), "status": o.get("status"),
             "effective": o.get("effective_status")}
        if level != "campaign":
            r["campaign_id"] = o.get("campaign_id")
        if level == "ad":
            r["adset_id"] = o.get("adset_id")
        if level != "ad":
            daily, lifetime = money_minor(o.get("daily_budget")), money_minor(o.get("lifetime_budget"))
            r["budget"] = (contract.format_money(daily, currency) + "/day" if daily else
                           contract.format_money(lifetime, currency) + " lifetime" if lifetime else "")
        if level == "campaign":
            r["objective"] = o.get("objective")
        if level == "adset":
            r["optimization"] = o.get("optimization_goal")
            r["end"] = o.get("end_time")
        rows.append(r)
    columns = list(rows[0].keys()) if rows else ["id", "name", "status"]
    return rows, columns


def cmd_list(args, config, factory, now) -> str:
    level = LEVEL_ALIASES.get(args.level)
    if not level:
        raise UsageError("list campaigns, adsets or ads")
    if args.status not in STATUS_FILTERS:
        raise UsageError(f"--status takes {', '.join(STATUS_FILTERS)}")
    parent = None
    if args.campaign:
        parent = ("campaign", args.campaign)
    if args.adset:
        parent = ("adset", args.adset)
    if parent and not contract.OBJECT_ID_RE.fullmatch(parent[1]):
        raise UsageError(f"not an object id: {parent[1]}")
    bridge = factory(config)
    fields = split_fields(args.fields) or None
    objects = bridge.list_objects(level, fields=fields, statuses=STATUS_FILTERS[args.status], parent=parent,
                                  limit=args.limit)
    if args.format == "json" or fields:
        return emit(render(objects, fields or sorted({k for o in objects for k in o}), args.format), args.output)
    currency = bridge.account(["currency"]).get("currency", "") if level != "ad" else ""
    rows, columns = object_rows(objects, level, currency)
    return emit(render(rows, columns, args.format) + (f"{len(rows)} {level}(s)\n" if args.format == "table" else ""),
                args.output)


def cmd_get(args, config, factory, now) -> str:
    level = LEVEL_ALIASES.get(args.level)
    if not level:
        raise UsageError("get campaign|adset|ad ID")
    obj = factory(config).get_object(level, args.id, split_fields(args.fields) or None)
    return json.dumps(obj, ensure_ascii=False, indent=2) + "\n"


def action_value(entries, action_type: str):
    for e in entries or []:
        if isinstance(e, dict) and e.get("action_type") == action_type:
            try:
                return float(e.get("value"))
            except (TypeError, ValueError):
                return None
    return None


def insight_rows(raw: list, level: str, result: str | None, breakdowns: list, daily: bool) -> tuple:
    rows = []
    for r in raw:
        row = {}
        for f in NAME_FIELDS[level]:
            if f in r:
                row[f] = r[f]
        if daily:
            row["date"] = r.get("date_start")
        for b in breakdowns:
            row[b] = r.get(b)
        for f in ("spend", "impressions", "reach", "frequency", "clicks", "ctr", "cpc", "cpm"):
            v = r.get(f)
            try:
                row[f] = float(v) if f in ("spend", "frequency", "ctr", "cpc", "cpm") else int(v)
            except (TypeError, ValueError):
                row[f] = None
        if result:
            row["results"] = action_value(r.get("actions"), result)
            row["cost_per_result"] = action_value(r.get("cost_per_action_type"), result)
            if row["cost_per_result"] is None and row["results"] and row.get("spend") is not None:
                row["cost_per_result"] = row["spend"] / row["results"]
            roas = action_value(r.get("purchase_roas"), "omni_purchase")
            if roas is not None:
                row["roas"] = roas
        rows.append(row)
    columns = []
    for row in rows:
        columns += [k for k in row if k not in columns]
    return rows, columns


def cmd_insights(args, config, factory, now) -> str:
    level = "account" if args.level == "account" else LEVEL_ALIASES.get(args.level)
    if not level:
        raise UsageError("--level takes account, campaign, adset or ad")
    params = {}
    if args.since or args.until:
        if not (args.since and args.until):
            raise UsageError("give both --since and --until (YYYY-MM-DD)")
        for d in (args.since, args.until):
            try:
                dt.date.fromisoformat(d)
            except ValueError:
                raise UsageError(f"not a date: {d}") from None
        if args.since > args.until:
            raise UsageError("--since is after --until")
        params["time_range"] = {"since": args.since, "until": args.until}
    else:
        preset = args.preset or "last_7d"
        if preset not in DATE_PRESETS:
            raise UsageError(f"--preset takes {', '.join(DATE_PRESETS)}")
        params["date_preset"] = preset
    breakdowns = split_fields(args.breakdown)
    bad = [b for b in breakdowns if b not in BREAKDOWNS]
    if bad:
        raise UsageError(f"unsupported breakdown {', '.join(bad)}; use {', '.join(BREAKDOWNS)}")
    if breakdowns:
        params["breakdowns"] = breakdowns
    if args.daily:
        params["time_increment"] = 1
    if args.attribution:
        windows = [w.strip() for w in args.attribution.split(",") if w.strip()]
        bad = [w for w in windows if w not in ("1d_click", "7d_click", "28d_click", "1d_view", "7d_view",
                                              "1d_ev")]
        if bad:
            raise UsageError(f"unsupported attribution window {', '.join(bad)}")
        params["action_attribution_windows"] = windows
    if args.id and level == "account":
        raise UsageError("--id needs --level campaign, adset or ad")
    fields = split_fields(args.fields) or (NAME_FIELDS[level] + INSIGHT_METRICS)
    raw = factory(config).insights(level, args.id, fields, params, limit=args.limit)
    if args.format == "json" and args.raw:
        return emit(json.dumps(raw, ensure_ascii=False, indent=2) + "\n", args.output)
    rows, columns = insight_rows(raw, level, args.result, breakdowns, args.daily)
    when = params.get("date_preset") or f"{args.since}..{args.until}"
    numeric = {"spend", "impressions", "reach", "frequency", "clicks", "ctr", "cpc", "cpm", "results",
               "cost_per_result", "roas"}
    text = render(rows, columns, args.format, numeric)
    if args.format == "table":
        total = sum(r.get("spend") or 0 for r in rows)
        text = f"{config.account_id}; {level} level; {when}" + (
            f"; attribution {','.join(params['action_attribution_windows'])}"
            if "action_attribution_windows" in params else "; attribution: account default") + "\n\n" + text
        text += f"\n{len(rows)} row(s); spend in total {total:,.2f} (account currency)\n"
        if args.result and not any(r.get("results") for r in rows):
            text += f"note: no '{args.result}' actions in this period; check the action type with --raw\n"
    return emit(text, args.output)


# ---------------------------------------------------------------- planning

def parse_change_spec(spec: str) -> dict:
    """LEVEL:ID:FIELD=VALUE, for example adset:1202:daily_budget=75.00."""
    m = re.fullmatch(r"\s*([a-z-]+):(\d{1,25}):([a-z_]+)=(.*)", spec, re.S)
    if not m:
        raise UsageError(f"cannot read change {spec!r}; write LEVEL:ID:FIELD=VALUE, "
                         "for example adset:120210000000001:status=PAUSED")
    level = LEVEL_ALIASES.get(m.group(1))
    field = m.group(3)
    if not level:
        raise UsageError(f"change {spec!r}: the level is campaign, adset or ad")
    if field not in contract.FIELD_ACTIONS:
        raise UsageError(f"change {spec!r}: {field} cannot be changed by this skill; changeable: "
                         + ", ".join(contract.FIELD_ACTIONS))
    return {"object_type": level, "object_id": m.group(2), "field": field, "value": m.group(4).strip()}


def load_change_file(path: str) -> list:
    p = Path(path)
    if not p.is_file() or p.stat().st_size > MAX_PLAN_BYTES:
        raise UsageError(f"{path}: not a regular file of at most {MAX_PLAN_BYTES} bytes")
    try:
        data = parse_json(p.read_text(encoding="utf-8"))
    except ValueError as e:
        raise UsageError(f"{path}: not JSON: {e}") from None
    if not isinstance(data, list):
        raise UsageError(f"{path}: expected a JSON array of changes")
    out = []
    for n, item in enumerate(data, 1):
        if not isinstance(item, dict):
            raise UsageError(f"{path}: change {n} is not an object")
        level = LEVEL_ALIASES.get(str(item.get("object_type", "")))
        field = item.get("field")
        if not level or field not in contract.FIELD_ACTIONS or "object_id" not in item or "value" not in item:
            raise UsageError(f"{path}: change {n} needs object_type, object_id, field and value")
        out.append({"object_type": level, "object_id": str(item["object_id"]), "field": field,
                    "value": str(item["value"]), "reason": str(item.get("reason", ""))})
    return out


def target_value(field: str, value: str, currency: str):
    if field == "status":
        return value.upper()
    if field in contract.MONEY_FIELDS:
        return contract.parse_money(value, currency)
    return value


def live_value(obj: dict, field: str):
    v = obj.get(field)
    if field in contract.MONEY_FIELDS:
        return money_minor(v)
    return v if v not in ("",) else None


def same_value(field: str, a, b) -> bool:
    if field == "end_time" and a and b:
        try:
            return contract.parse_time(a, field) == contract.parse_time(b, field)
        except contract.ContractError:
            return a == b
    return a == b


def cmd_plan(args, config, factory, now) -> str:
    specs = [parse_change_spec(s) for s in args.change or []]
    if args.changes:
        specs += load_change_file(args.changes)
    if not specs:
        raise UsageError("give at least one --change LEVEL:ID:FIELD=VALUE or --changes FILE")
    for s in specs:
        s["reason"] = s.get("reason") or (args.reason or "")
        if not s["reason"].strip():
            raise UsageError("every change needs a reason: pass --reason, or a reason per change in the file")
    bridge = factory(config)
    account = bridge.account(["currency", "name"])
    currency = account.get("currency", "")
    changes = []
    for s in specs:
        field = s["field"]
        obj = bridge.get_object(s["object_type"], s["object_id"], ["id", "name", "account_id", "status", field])
        before = live_value(obj, field)
        if field in ("daily_budget", "lifetime_budget") and before is None:
            raise Refused(f"{s['object_type']} {s['object_id']} has no {field.replace('_', ' ')} of its own (it uses "
                          "the other budget type, or its campaign's budget); change the budget where it is set")
        try:
            after = target_value(field, s["value"], currency)
        except contract.ContractError as e:
            raise UsageError(str(e)) from None
        changes.append({"object_type": s["object_type"], "object_id": s["object_id"],
                        "object_name": obj.get("name", ""), "action": contract.FIELD_ACTIONS[field],
                        "field": field, "before": before, "after": after, "reason": s["reason"].strip()})
    summary = args.summary or "; ".join(dict.fromkeys(c["reason"] for c in changes))[:300]
    try:
        plan = contract.new_plan(config.account_id, currency, changes, summary, args.ttl,
                                 args.allow_large_budget_change, now)
    except contract.ContractError as e:
        raise Refused(f"the plan breaks the operating rules: {e}") from None
    folder = Path(args.out_dir)
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / f"plan-{plan['plan_id']}-{plan['seal']['code'][:4]}.json"
    write_json_atomic(path, plan)
    return (contract.describe_plan(plan) + f"\nFile: {path}\n\n"
            "Nothing has been changed. Show this plan to the user. To apply it, the user must accept it by replying "
            f"with its seal code {plan['seal']['code']}; then run:\n"
            f"  python3 {Path(__file__).resolve()} apply {path} --accept <the code the user gave>\n")


def load_plan(path: str) -> dict:
    p = Path(path)
    if not p.is_file():
        raise UsageError(f"{path}: no such plan file")
    if p.stat().st_size > MAX_PLAN_BYTES:
        raise Refused(f"{path}: larger than {MAX_PLAN_BYTES} bytes; not a plan of this skill")
    try:
        plan = parse_json(p.read_text(encoding="utf-8"))
    except ValueError as e:
        raise Refused(f"{path}: not a readable plan: {e}") from None
    if not isinstance(plan, dict):
        raise Refused(f"{path}: not a plan of this skill")
    return plan


def cmd_show(args, config, factory, now) -> str:
    plan = load_plan(args.plan)
    try:
        contract.verify_seal(plan)
        state = "seal intact"
    except contract.SealError as e:
        state = f"SEAL BROKEN: {e}"
    try:
        contract.validate_plan(plan, now)
        validity = "valid now"
    except contract.ContractError as e:
        validity = f"NOT APPLICABLE: {e}"
    return contract.describe_plan(plan) + f"\n{state}; {validity}\n"


def audit_path(plan_path: Path) -> Path:
    return plan_path.parent / AUDIT_FILE


def applied_digests(path: Path) -> set:
    out = set()
    if path.is_file():
        with open(path, encoding="utf-8") as f:
            for line in f:
                try:
                    entry = parse_json(line)
                except ValueError:
                    continue
                if isinstance(entry, dict) and entry.get("event") == "applied":
                    out.add(entry.get("digest"))
    return out


def append_audit(path: Path, entry: dict) -> None:
    with open(path, "a", encoding="utf-8") as f:
        f.write(json.dumps(entry, ensure_ascii=False) + "\n")
        f.flush()
        os.fsync(f.fileno())


def write_json_atomic(path: Path, data) -> None:
    fd, tmp = tempfile.mkstemp(prefix=f".{path.name}.", dir=path.parent)
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False, indent=2)
            f.write("\n")
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise


def cmd_apply(args, config, factory, now) -> str:
    plan_path = Path(args.plan)
    plan = load_plan(args.plan)
    try:
        acceptance = contract.accept(plan, args.accept, now, config.account_id)
    except contract.ContractError as e:
        raise Refused(f"refused: {e}") from None
    audit = audit_path(plan_path)
    if acceptance.digest in applied_digests(audit):
        raise Refused("refused: this plan was applied before; create a new plan for further changes")
    bridge = factory(config)
    currency = plan["currency"]
    # The plan's "before" values are what the user saw; if anything moved
    # since, the user accepted a different situation.
    drift = []
    for c in plan["changes"]:
        obj = bridge.get_object(c["object_type"], c["object_id"], ["id", "account_id", c["field"]])
        now_value = live_value(obj, c["field"])
        if not same_value(c["field"], now_value, c["before"]):
            drift.append(f"  change {c['id']}: {c['object_type']} {c['object_id']} {c['field']} is now "
                         f"{contract.describe_value(c['field'], now_value, currency)}, the plan expected "
                         f"{contract.describe_value(c['field'], c['before'], currency)}")
    if drift:
        raise Refused("refused: the account changed since the plan was made:\n" + "\n".join(drift)
                      + "\nCreate a new plan from the current state and ask the user again")
    if args.dry_run:
        return contract.describe_plan(plan) + "\nDRY RUN: the seal, the acceptance and the current state check out; " \
                                              "nothing was sent\n"
    results, failed = [], None
    for c in plan["changes"]:
        if failed:
            results.append({"id": c["id"], "result": "not attempted"})
            continue
        try:
            bridge.update_object(acceptance, c)
        except Exception as e:  # noqa: BLE001 - stop at the first failure and report it
            failed = f"change {c['id']}: {bridge_error_text(e)}"
            results.append({"id": c["id"], "result": "failed", "error": str(e)})
            continue
        try:
            after = live_value(bridge.get_object(c["object_type"], c["object_id"], ["id", c["field"]]), c["field"])
            confirmed = same_value(c["field"], after, c["after"])
        except Exception:  # noqa: BLE001 - the change itself was accepted by Meta
            confirmed = False
        results.append({"id": c["id"], "result": "applied" if confirmed else "sent, not confirmed"})
    receipt = {"plan": plan_path.name, "digest": acceptance.digest, "account_id": plan["account_id"],
               "applied_at": contract.format_time(now or contract.utc_now()), "results": results}
    write_json_atomic(plan_path.with_suffix(".receipt.json"), receipt)
    append_audit(audit, {"event": "applied" if not failed else "partially-applied", "digest": acceptance.digest,
                         "plan": plan_path.name, "at": receipt["applied_at"], "results": results})
    lines = [contract.describe_plan(plan), ""]
    for r in results:
        lines.append(f"  change {r['id']}: {r['result']}" + (f" - {r['error']}" if r.get("error") else ""))
    lines.append(f"Receipt: {plan_path.with_suffix('.receipt.json')}")
    if failed:
        raise GuardError("\n".join(lines) + f"\nSTOPPED at {failed}\nLater changes were not attempted. "
                         "Report this to the user; a new plan is needed for the rest")
    return "\n".join(lines) + "\nAPPLIED: every change was sent\n"


def cmd_history(args, config, factory, now) -> str:
    path = Path(args.dir) / AUDIT_FILE
    if not path.is_file():
        return "no plan has been applied from this folder\n"
    lines = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            try:
                e = parse_json(line)
            except ValueError:
                continue
            done = sum(1 for r in e.get("results", []) if r.get("result") == "applied")
            lines.append(f"{e.get('at')}  {e.get('event'):<17} {e.get('plan')}  {done}/{len(e.get('results', []))} "
                         "changes applied")
    return "\n".join(lines[-50:]) + "\n"


# ---------------------------------------------------------------- main

def parser() -> argparse.ArgumentParser:
    p = argparse.ArgumentParser(prog="meta_ads_guard.py", description="Read a Meta ad account; change it only "
                                "through sealed plans that the user accepted.")
    sub = p.add_subparsers(dest="command", required=True)

    d = sub.add_parser("doctor", help="check keys, SDK and account access")
    d.add_argument("--offline", action="store_true", help="do not call Meta")
    d.set_defaults(run=cmd_doctor)

    a = sub.add_parser("account", help="the ad account's name, status, currency and spend")
    a.add_argument("--format", choices=["table", "json"], default="table")
    a.set_defaults(run=cmd_account)

    ls = sub.add_parser("list", help="list campaigns, adsets or ads")
    ls.add_argument("level")
    ls.add_argument("--status", default="all", help="active, paused, issues or all")
    ls.add_argument("--campaign", help="only inside this campaign")
    ls.add_argument("--adset", help="only inside this ad set")
    ls.add_argument("--fields", help="comma-separated fields instead of the default columns")
    ls.add_argument("--limit", type=int, default=200)
    ls.add_argument("--format", choices=["table", "csv", "json"], default="table")
    ls.add_argument("--output")
    ls.set_defaults(run=cmd_list)

    g = sub.add_parser("get", help="one object with its fields")
    g.add_argument("level")
    g.add_argument("id")
    g.add_argument("--fields")
    g.set_defaults(run=cmd_get)

    i = sub.add_parser("insights", help="performance figures")
    i.add_argument("--level", default="campaign", help="account, campaign, adset or ad")
    i.add_argument("--id", help="one campaign, ad set or ad")
    i.add_argument("--preset", help="date preset, default last_7d")
    i.add_argument("--since")
    i.add_argument("--until")
    i.add_argument("--breakdown", help="comma-separated: " + ", ".join(BREAKDOWNS))
    i.add_argument("--daily", action="store_true", help="one row per day")
    i.add_argument("--result", help="the action type that counts as a result, e.g. purchase or lead")
    i.add_argument("--attribution", help="e.g. 7d_click,1d_view")
    i.add_argument("--fields", help="raw insight fields instead of the default set")
    i.add_argument("--limit", type=int, default=5000)
    i.add_argument("--raw", action="store_true", help="with --format json: Meta's rows unchanged")
    i.add_argument("--format", choices=["table", "csv", "json"], default="table")
    i.add_argument("--output")
    i.set_defaults(run=cmd_insights)

    pl = sub.add_parser("plan", help="write a sealed change plan (changes nothing)")
    pl.add_argument("--change", action="append", help="LEVEL:ID:FIELD=VALUE (repeatable)")
    pl.add_argument("--changes", help="a JSON file with a list of changes")
    pl.add_argument("--reason", help="why; used for every --change")
    pl.add_argument("--summary", help="one line for the user")
    pl.add_argument("--ttl", type=int, default=contract.DEFAULT_TTL_MINUTES, help="minutes the plan stays valid")
    pl.add_argument("--allow-large-budget-change", action="store_true",
                    help="only when the user asked for a budget change beyond half or double")
    pl.add_argument("--out-dir", default=PLAN_DIR)
    pl.set_defaults(run=cmd_plan)

    sh = sub.add_parser("show", help="print a plan and check its seal")
    sh.add_argument("plan")
    sh.set_defaults(run=cmd_show)

    ap = sub.add_parser("apply", help="apply a plan the user accepted")
    ap.add_argument("plan")
    ap.add_argument("--accept", required=True, help="the seal code the user gave")
    ap.add_argument("--dry-run", action="store_true", help="check everything, send nothing")
    ap.set_defaults(run=cmd_apply)

    h = sub.add_parser("history", help="plans applied from a folder")
    h.add_argument("--dir", default=PLAN_DIR)
    h.set_defaults(run=cmd_history)
    return p


def main(argv=None, bridge_factory=None, now: dt.datetime | None = None, env=None) -> int:
    args = parser().parse_args(argv)
    for name in ("limit",):
        if getattr(args, name, 1) is not None and getattr(args, name, 1) < 1:
            print(f"ERROR: --{name} must be at least 1", file=sys.stderr)
            return EXIT_USAGE
    config = Config(env)
    factory = bridge_factory or default_bridge_factory
    secrets = [s for s in (config.token, config.app_secret) if s]
    try:
        answer = args.run(args, config, factory, now or contract.utc_now())
        text, code = answer if isinstance(answer, tuple) else (answer, EXIT_OK)
        sys.stdout.write(redact(text, secrets))
        return code
    except GuardError as e:
        print(redact(f"ERROR: {e}", secrets), file=sys.stderr)
        return e.exit_code
    except contract.ContractError as e:
        print(redact(f"ERROR: {e}", secrets), file=sys.stderr)
        return EXIT_REFUSED
    except OSError as e:
        print(redact(f"ERROR: {e}", secrets), file=sys.stderr)
        return EXIT_FAILED
    except bridge_module.BridgeError as e:
        print(redact(f"ERROR: {bridge_error_text(e)}", secrets), file=sys.stderr)
        return bridge_error_exit(e)


redact = bridge_module.redact


if __name__ == "__main__":
    sys.exit(main())
