#!/usr/bin/env python3
"""The change-plan contract of the Meta Ads operator.

A change to an ad account is never made directly. It is written as a plan:
the account, every change with the value before and after, a reason, and an
expiry time. The plan is sealed with the SHA-256 digest of its canonical
JSON form; the first twelve hex digits of the digest, grouped by four, are
the plan's seal code. The user accepts a plan by giving back its seal code,
and a plan is applied only when

  * its seal still matches its content (nothing was edited after sealing),
  * the code given is the seal code of exactly this plan,
  * it has not expired, and
  * every change is one the contract allows, within its limits.

Any edit to a sealed plan changes its digest, so an acceptance can never be
carried over to a different plan. This module has no network access and no
third-party imports; the guard and the SDK bridge rely on it.
"""
from __future__ import annotations

import datetime as dt
import hashlib
import json
import re

PLAN_KIND = "orvik.meta-ads.plan"
PLAN_VERSION = 1
SEAL_ALGORITHM = "sha256"
SEAL_CODE_DIGITS = 12

MAX_CHANGES = 25
DEFAULT_TTL_MINUTES = 60
MAX_TTL_MINUTES = 24 * 60
CLOCK_SKEW_SECONDS = 300
MAX_BUDGET_MINOR = 10 ** 12
# Without the plan's explicit option, one change may at most double a budget
# or cut it in half.
BUDGET_RATIO_LIMITS = (0.5, 2.0)

OBJECT_TYPES = ("campaign", "adset", "ad")
STATUSES = ("ACTIVE", "PAUSED")

# action -> (the object field it writes, the object types it applies to)
ACTIONS = {
    "set_status": ("status", ("campaign", "adset", "ad")),
    "set_daily_budget": ("daily_budget", ("campaign", "adset")),
    "set_lifetime_budget": ("lifetime_budget", ("campaign", "adset")),
    "set_bid_amount": ("bid_amount", ("adset",)),
    "set_name": ("name", ("campaign", "adset", "ad")),
    "set_end_time": ("end_time", ("adset",)),
}
FIELD_ACTIONS = {field: action for action, (field, _) in ACTIONS.items()}
MONEY_FIELDS = ("daily_budget", "lifetime_budget", "bid_amount")

# Currencies that Meta counts in whole units (offset 1); all others in
# hundredths.
WHOLE_UNIT_CURRENCIES = {"CLP", "COP", "CRC", "HUF", "ISK", "IDR", "JPY", "KRW", "PYG", "TWD", "VND"}

ACCOUNT_RE = re.compile(r"act_\d{1,20}")
OBJECT_ID_RE = re.compile(r"\d{1,25}")


class ContractError(Exception):
    """A plan or change that the contract does not allow."""


class SealError(ContractError):
    """A plan whose seal is missing or does not match its content."""


class AcceptanceError(ContractError):
    """A seal code that is not the code of this plan."""


# ---------------------------------------------------------------- money

def currency_factor(currency: str) -> int:
    return 1 if (currency or "").upper() in WHOLE_UNIT_CURRENCIES else 100


def parse_money(text: str, currency: str) -> int:
    """An amount written in currency units ("75", "75.50") as minor units."""
    t = str(text).strip().replace(",", "").replace("_", "")
    factor = currency_factor(currency)
    decimals = 0 if factor == 1 else 2
    pattern = r"\d+" if decimals == 0 else r"\d+(\.\d{1,2})?"
    if not re.fullmatch(pattern, t):
        unit = "a whole number" if decimals == 0 else "a number with at most 2 decimals"
        raise ContractError(f"amount {text!r} must be {unit} in {currency or 'the account currency'}")
    whole, _, frac = t.partition(".")
    return int(whole) * factor + (int(frac.ljust(2, "0")) if decimals else 0)


def format_money(minor, currency: str) -> str:
    if minor is None:
        return "-"
    factor = currency_factor(currency)
    minor = int(minor)
    if factor == 1:
        return f"{minor:,} {currency}"
    sign = "-" if minor < 0 else ""
    return f"{sign}{abs(minor) // 100:,}.{abs(minor) % 100:02d} {currency}"


# ---------------------------------------------------------------- time

def utc_now() -> dt.datetime:
    return dt.datetime.now(dt.timezone.utc).replace(microsecond=0)


def format_time(t: dt.datetime) -> str:
    return t.astimezone(dt.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def parse_time(text: str, what: str) -> dt.datetime:
    """ISO 8601 with an offset or Z; times without a zone are refused."""
    t = str(text).strip()
    if t.endswith("Z"):
        t = t[:-1] + "+00:00"
    m = re.fullmatch(r"(.*[T ]\d{2}:\d{2}(:\d{2})?)([+-])(\d{2}):?(\d{2})", t)
    if m:  # Python before 3.11 needs the offset as +HH:MM
        t = f"{m.group(1)}{m.group(3)}{m.group(4)}:{m.group(5)}"
    try:
        value = dt.datetime.fromisoformat(t)
    except ValueError:
        raise ContractError(f"{what}: not an ISO 8601 time: {text!r}") from None
    if value.tzinfo is None:
        raise ContractError(f"{what}: {text!r} needs a time zone offset such as +01:00 or Z")
    return value


# ---------------------------------------------------------------- sealing

def canonical_bytes(plan: dict) -> bytes:
    """The bytes that the seal covers: the plan without its seal, as JSON with
    sorted keys, no blanks, UTF-8."""
    body = {k: v for k, v in plan.items() if k != "seal"}
    try:
        return json.dumps(body, sort_keys=True, separators=(",", ":"), ensure_ascii=False,
                          allow_nan=False).encode("utf-8")
    except (TypeError, ValueError) as e:
        raise ContractError(f"the plan holds a value that cannot be sealed: {e}") from None


def compute_digest(plan: dict) -> str:
    return hashlib.sha256(canonical_bytes(plan)).hexdigest()


def seal_code(digest: str) -> str:
    head = digest[:SEAL_CODE_DIGITS].upper()
    return "-".join(head[i:i + 4] for i in range(0, len(head), 4))


def normalise_code(code: str) -> str:
    return re.sub(r"[\s-]", "", str(code or "")).upper()


def seal(plan: dict) -> dict:
    sealed = {k: v for k, v in plan.items() if k != "seal"}
    digest = compute_digest(sealed)
    sealed["seal"] = {"algorithm": SEAL_ALGORITHM, "digest": digest, "code": seal_code(digest)}
    return sealed


def verify_seal(plan: dict) -> str:
    """The plan's digest when its seal matches its content."""
    s = plan.get("seal")
    if not isinstance(s, dict) or s.get("algorithm") != SEAL_ALGORITHM or not isinstance(s.get("digest"), str):
        raise SealError("the plan is not sealed; create it with: meta_ads_guard.py plan")
    digest = compute_digest(plan)
    if digest != s["digest"].lower() or normalise_code(s.get("code")) != normalise_code(seal_code(digest)):
        raise SealError("the plan was changed after it was sealed; its seal no longer matches. "
                        "Create a new plan and have the user accept the new seal code")
    return digest


def check_acceptance(plan: dict, code: str) -> str:
    """The digest when `code` is this plan's seal code; AcceptanceError otherwise."""
    digest = verify_seal(plan)
    given = normalise_code(code)
    if len(given) != SEAL_CODE_DIGITS or not re.fullmatch(r"[0-9A-F]+", given):
        raise AcceptanceError(f"the acceptance code must be the plan's {SEAL_CODE_DIGITS}-digit seal code, "
                              "as shown with the plan (for example 3F9A-C2D1-7B40)")
    if given != normalise_code(seal_code(digest)):
        raise AcceptanceError("the code given is not the seal code of this plan; the user accepted a different "
                              "plan, or none. Show this plan and ask again")
    return digest


# ---------------------------------------------------------------- validation

def _require(cond: bool, message: str) -> None:
    if not cond:
        raise ContractError(message)


def validate_change(change: dict, currency: str, options: dict) -> None:
    _require(isinstance(change, dict), "each change must be an object")
    cid = change.get("id")
    where = f"change {cid}"
    object_type = change.get("object_type")
    _require(object_type in OBJECT_TYPES, f"{where}: object_type must be one of {', '.join(OBJECT_TYPES)}")
    _require(isinstance(change.get("object_id"), str) and bool(OBJECT_ID_RE.fullmatch(change["object_id"])),
             f"{where}: object_id must be the object's numeric id")
    action = change.get("action")
    _require(action in ACTIONS, f"{where}: action {action!r} is not allowed; allowed: {', '.join(ACTIONS)} "
             "(creating, deleting, archiving and targeting or creative changes are outside this skill)")
    field, types = ACTIONS[action]
    _require(change.get("field") == field, f"{where}: {action} writes the field {field}")
    _require(object_type in types, f"{where}: {action} does not apply to a {object_type}")
    _require(isinstance(change.get("reason"), str) and change["reason"].strip() != "",
             f"{where}: give the reason for the change")
    before, after = change.get("before"), change.get("after")
    _require(before != after, f"{where}: the value does not change ({after!r})")
    if field == "status":
        _require(after in STATUSES, f"{where}: status may only become ACTIVE or PAUSED")
    elif field in MONEY_FIELDS:
        _require(isinstance(after, int) and not isinstance(after, bool) and 0 < after <= MAX_BUDGET_MINOR,
                 f"{where}: {field} must be a positive whole number of minor currency units")
        _require(before is None or (isinstance(before, int) and not isinstance(before, bool)),
                 f"{where}: before must be a whole number of minor units or null")
        if field != "bid_amount" and before and not options.get("allow_large_budget_change"):
            low, high = BUDGET_RATIO_LIMITS
            ratio = after / before
            _require(low <= ratio <= high,
                     f"{where}: {field} {format_money(before, currency)} -> {format_money(after, currency)} "
                     f"is a change by a factor of {ratio:.2f}; one plan may change a budget by a factor between "
                     f"{low} and {high} unless the user asks for a larger change (--allow-large-budget-change)")
    elif field == "name":
        _require(isinstance(after, str) and 0 < len(after.strip()) <= 400 and
                 not re.search(r"[\x00-\x1f\x7f]", after), f"{where}: the name must be 1-400 printable characters")
    elif field == "end_time":
        _require(isinstance(after, str), f"{where}: end_time must be an ISO 8601 time")
        parse_time(after, where)


def validate_plan(plan: dict, now: dt.datetime | None = None, account_id: str | None = None) -> None:
    """Checks the whole plan against the contract, including its expiry at `now`."""
    now = now or utc_now()
    _require(isinstance(plan, dict), "a plan is a JSON object")
    _require(plan.get("kind") == PLAN_KIND, f"not a plan of this skill (kind must be {PLAN_KIND})")
    _require(plan.get("version") == PLAN_VERSION, f"unsupported plan version {plan.get('version')!r}")
    account = plan.get("account_id")
    _require(isinstance(account, str) and bool(ACCOUNT_RE.fullmatch(account)), "account_id must look like act_123")
    if account_id is not None:
        _require(account == account_id, f"the plan is for {account}, but this run's account is {account_id}")
    currency = plan.get("currency")
    _require(isinstance(currency, str) and bool(re.fullmatch(r"[A-Z]{3}", currency)),
             "currency must be the account's 3-letter code")
    created = parse_time(plan.get("created_at", ""), "created_at")
    expires = parse_time(plan.get("expires_at", ""), "expires_at")
    _require(created <= now + dt.timedelta(seconds=CLOCK_SKEW_SECONDS), "the plan is dated in the future")
    _require(expires > created, "the plan expires before it was created")
    _require(expires - created <= dt.timedelta(minutes=MAX_TTL_MINUTES),
             f"a plan may be valid for at most {MAX_TTL_MINUTES // 60} hours")
    _require(now < expires, f"the plan expired at {format_time(expires)}; create a new plan from the current state")
    options = plan.get("options", {})
    _require(isinstance(options, dict) and set(options) <= {"allow_large_budget_change"},
             "options may only hold allow_large_budget_change")
    changes = plan.get("changes")
    _require(isinstance(changes, list) and 0 < len(changes) <= MAX_CHANGES,
             f"a plan holds 1 to {MAX_CHANGES} changes")
    seen = set()
    for n, change in enumerate(changes, 1):
        _require(isinstance(change, dict) and change.get("id") == n, f"changes must be numbered 1, 2, ... in order")
        validate_change(change, currency, options)
        if change["field"] == "end_time":
            _require(parse_time(change["after"], f"change {n}") > now, f"change {n}: end_time lies in the past")
        target = (change["object_type"], change["object_id"], change["field"])
        _require(target not in seen, f"change {n}: {change['field']} of {change['object_id']} is changed twice")
        seen.add(target)


# ---------------------------------------------------------------- acceptance

class Acceptance:
    """Proof that the user accepted one sealed plan: made only by `accept`,
    after the seal, the code, the contract and the expiry were checked."""

    def __init__(self, digest: str, account_id: str, changes: list):
        self.digest = digest
        self.account_id = account_id
        self._changes = {c["id"]: dict(c) for c in changes}

    def covers(self, change: dict) -> bool:
        return self._changes.get(change.get("id")) == change


def accept(plan: dict, code: str, now: dt.datetime | None = None, account_id: str | None = None) -> Acceptance:
    digest = check_acceptance(plan, code)
    validate_plan(plan, now, account_id)
    return Acceptance(digest, plan["account_id"], plan["changes"])


def update_params(change: dict) -> dict:
    """The object fields to send for one change."""
    return {change["field"]: change["after"]}


# ---------------------------------------------------------------- building

def new_plan(account_id: str, currency: str, changes: list, summary: str, ttl_minutes: int = DEFAULT_TTL_MINUTES,
             allow_large_budget_change: bool = False, now: dt.datetime | None = None) -> dict:
    """A sealed plan; raises ContractError when a change is not allowed."""
    now = now or utc_now()
    if not 1 <= ttl_minutes <= MAX_TTL_MINUTES:
        raise ContractError(f"the validity must be 1 to {MAX_TTL_MINUTES} minutes")
    numbered = []
    for n, c in enumerate(changes, 1):
        c = dict(c)
        c["id"] = n
        numbered.append(c)
    plan = {
        "kind": PLAN_KIND,
        "version": PLAN_VERSION,
        "plan_id": now.strftime("%Y%m%d-%H%M%S"),
        "account_id": account_id,
        "currency": currency,
        "created_at": format_time(now),
        "expires_at": format_time(now + dt.timedelta(minutes=ttl_minutes)),
        "summary": summary.strip(),
        "options": {"allow_large_budget_change": bool(allow_large_budget_change)},
        "changes": numbered,
    }
    validate_plan(plan, now)
    return seal(plan)


def describe_value(field: str, value, currency: str) -> str:
    if field in MONEY_FIELDS:
        return format_money(value, currency)
    return "-" if value is None else str(value)


def describe_change(change: dict, currency: str) -> str:
    field = change["field"]
    line = (f"{change['object_type']} {change['object_id']}"
            + (f" \"{change['object_name']}\"" if change.get("object_name") else "")
            + f": {field.replace('_', ' ')} {describe_value(field, change.get('before'), currency)}"
            + f" -> {describe_value(field, change['after'], currency)}")
    if field in MONEY_FIELDS and change.get("before"):
        line += f" ({(change['after'] - change['before']) / change['before']:+.0%})"
    return line


def describe_plan(plan: dict) -> str:
    currency = plan.get("currency", "")
    lines = [f"PLAN {plan.get('plan_id')} for {plan.get('account_id')} ({currency}), "
             f"expires {plan.get('expires_at')}"]
    if plan.get("summary"):
        lines.append(f"Summary: {plan['summary']}")
    if (plan.get("options") or {}).get("allow_large_budget_change"):
        lines.append("Option: budget changes beyond x0.5-x2 allowed at the user's request")
    for c in plan.get("changes", []):
        lines.append(f"  {c.get('id')}. {describe_change(c, currency)}")
        lines.append(f"     reason: {c.get('reason', '')}")
    code = (plan.get("seal") or {}).get("code", "(not sealed)")
    lines.append(f"Seal code: {code}")
    return "\n".join(lines)
