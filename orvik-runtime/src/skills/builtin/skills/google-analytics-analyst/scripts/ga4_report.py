#!/usr/bin/env python3
"""Read-only reports from a Google Analytics 4 property.

Talks to the Google Analytics Data API (reports, realtime reports,
metadata, compatibility checks) and to the Admin API only to list the
properties the account can see. Every call passes one guard that allows
read calls only; the tool cannot change a property.

The access token comes from GOOGLE_OAUTH_ACCESS_TOKEN, which the application
sets for this skill when the user's Google account is connected.

    python3 ga4_report.py report --metrics activeUsers,sessions --dimensions date --range last-28-days
    python3 ga4_report.py realtime --metrics activeUsers --dimensions country
    python3 ga4_report.py metadata --search session
    python3 ga4_report.py check --metrics conversions --dimensions sessionSource
    python3 ga4_report.py properties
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
import time
import urllib.error
import urllib.parse
import urllib.request
import zlib
from pathlib import Path

TOKEN_ENV = "GOOGLE_OAUTH_ACCESS_TOKEN"
PROPERTY_ENV = "GA4_PROPERTY_ID"
ROOT_ENV = "GA4_REPORT_API_ROOT"

SERVICE_HOSTS = {
    "data": "https://analyticsdata.googleapis.com",
    "admin": "https://analyticsadmin.googleapis.com",
    "oauth": "https://oauth2.googleapis.com",
}

# The only calls this tool may make: (service, method, path pattern). The
# report methods are POST requests by the API's design but read data only.
READ_ONLY_CALLS = (
    ("data", "POST", r"/v1beta/properties/\d+:(runReport|runRealtimeReport|runPivotReport|batchRunReports"
                     r"|checkCompatibility)"),
    ("data", "GET", r"/v1beta/properties/\d+/metadata"),
    ("admin", "GET", r"/v1beta/accountSummaries"),
    ("admin", "GET", r"/v1beta/properties/\d+"),
    ("oauth", "POST", r"/tokeninfo"),
)

MAX_RESPONSE_BYTES = 64 * 1024 * 1024
MAX_PAGES = 100
MAX_ROWS_ALL = 250_000
RETRY_STATUSES = (429, 500, 502, 503, 504)


def parse_json(text):
    """json.loads, with input nested too deeply for the parser reported as
    ValueError like any other malformed JSON."""
    try:
        return json.loads(text)
    except RecursionError:
        raise ValueError("JSON nested too deeply") from None

EXIT_OK, EXIT_USAGE, EXIT_AUTH, EXIT_API, EXIT_NETWORK, EXIT_REFUSED = 0, 2, 3, 4, 5, 6

RECONNECT_HINT = ("Ask the user to connect their Google account in Settings \u2192 Integrations and to allow it "
                  "for this skill in Settings \u2192 Skills \u2192 google-analytics-analyst.")

REPORT_BODY_KEYS = {
    "dimensions", "metrics", "dateRanges", "dimensionFilter", "metricFilter", "offset", "limit",
    "metricAggregations", "orderBys", "currencyCode", "cohortSpec", "keepEmptyRows",
    "returnPropertyQuota", "comparisons",
}


class ToolError(Exception):
    exit_code = EXIT_USAGE


class UsageError(ToolError):
    exit_code = EXIT_USAGE


class ReadOnlyError(ToolError):
    exit_code = EXIT_REFUSED


class AuthError(ToolError):
    exit_code = EXIT_AUTH


class ApiError(ToolError):
    exit_code = EXIT_API

    def __init__(self, message, http_status=None, api_status=None):
        super().__init__(message)
        self.http_status = http_status
        self.api_status = api_status


class NetworkError(ToolError):
    exit_code = EXIT_NETWORK


# ---------------------------------------------------------------- the guard

def check_read_only(service: str, method: str, path: str) -> None:
    """Refuses every call that is not one of READ_ONLY_CALLS."""
    bare = path.split("?", 1)[0]
    for svc, verb, pattern in READ_ONLY_CALLS:
        if svc == service and verb == method.upper() and re.fullmatch(pattern, bare):
            return
    raise ReadOnlyError(f"refused {method.upper()} {service}:{bare}: this tool makes read-only calls only")


def api_root_override() -> str | None:
    """A replacement root for all services, accepted only on this machine's
    loopback interface (used to test the tool against a local server)."""
    root = os.environ.get(ROOT_ENV, "").strip().rstrip("/")
    if not root:
        return None
    parts = urllib.parse.urlsplit(root)
    if parts.scheme != "http" or parts.hostname not in ("127.0.0.1", "localhost", "::1") or parts.path:
        raise UsageError(f"{ROOT_ENV} must be http://127.0.0.1:PORT (a local test server), not {root}")
    return root


def service_url(service: str, path: str, root: str | None = None) -> str:
    if service not in SERVICE_HOSTS:
        raise UsageError(f"unknown service {service}")
    return f"{root}/{service}{path}" if root else SERVICE_HOSTS[service] + path


# ---------------------------------------------------------------- HTTP

def read_capped(stream, limit: int = MAX_RESPONSE_BYTES, encoding: str = "") -> bytes:
    data = stream.read(limit + 1)
    if len(data) > limit:
        raise ApiError(f"response larger than {limit} bytes; narrow the report (fewer rows or dimensions)")
    encoding = (encoding or "").lower()
    if encoding in ("gzip", "deflate"):
        d = zlib.decompressobj(16 + zlib.MAX_WBITS if encoding == "gzip" else zlib.MAX_WBITS)
        out = d.decompress(data, limit + 1)
        if len(out) > limit or d.unconsumed_tail:
            raise ApiError(f"response larger than {limit} bytes after decompression")
        return out
    return data


class _NoRedirect(urllib.request.HTTPRedirectHandler):
    """The APIs do not redirect; following one would send the token elsewhere."""

    def redirect_request(self, req, fp, code, msg, headers, newurl):
        raise urllib.error.HTTPError(req.full_url, code, f"unexpected redirect to {newurl}", headers, fp)


class Api:
    def __init__(self, token: str | None, timeout: float = 60, max_retries: int = 3, sleep=time.sleep):
        self.token = token
        self.timeout = timeout
        self.max_retries = max_retries
        self.sleep = sleep
        self.root = api_root_override()
        handlers = [_NoRedirect()]
        if self.root:  # a local test server is never reached through a proxy
            handlers.append(urllib.request.ProxyHandler({}))
        self.opener = urllib.request.build_opener(*handlers)

    def call(self, service: str, method: str, path: str, body=None, query=None, form=None) -> dict:
        check_read_only(service, method, path)
        url = service_url(service, path, self.root)
        if query:
            url += "?" + urllib.parse.urlencode(query)
        headers = {"Accept": "application/json", "User-Agent": "orvik-ga4-report/1"}
        data = None
        if form is not None:
            data = urllib.parse.urlencode(form).encode()
            headers["Content-Type"] = "application/x-www-form-urlencoded"
        elif body is not None:
            data = json.dumps(body).encode()
            headers["Content-Type"] = "application/json"
        if service != "oauth":
            if not self.token:
                raise AuthError(f"{TOKEN_ENV} is not set: the Google Analytics account is not connected or not "
                                f"allowed for this skill. {RECONNECT_HINT}")
            headers["Authorization"] = "Bearer " + self.token
        attempt = 0
        while True:
            request = urllib.request.Request(url, data=data, headers=headers, method=method.upper())
            try:
                with self.opener.open(request, timeout=self.timeout) as response:
                    raw = read_capped(response, encoding=response.headers.get("Content-Encoding", ""))
                answer = parse_json(raw.decode("utf-8")) if raw.strip() else {}
                if not isinstance(answer, dict):
                    raise ApiError("the answer is not a JSON object")
                return answer
            except urllib.error.HTTPError as e:
                status = e.code
                retry_after = e.headers.get("Retry-After") if e.headers else None
                try:
                    raw = read_capped(e, encoding=e.headers.get("Content-Encoding", "") if e.headers else "")
                except Exception:  # noqa: BLE001 - the status alone still says what failed
                    raw = b""
                finally:
                    e.close()
                if status in RETRY_STATUSES and attempt < self.max_retries:
                    self.sleep(self._wait(attempt, retry_after))
                    attempt += 1
                    continue
                raise http_failure(status, raw, service) from None
            except OSError as e:  # URLError, time-outs, refused connections
                if attempt < self.max_retries:
                    self.sleep(self._wait(attempt, None))
                    attempt += 1
                    continue
                reason = getattr(e, "reason", e)
                raise NetworkError(f"cannot reach {urllib.parse.urlsplit(url).netloc}: {reason}") from None
            except ValueError as e:
                raise ApiError(f"the answer is not JSON: {e}") from None

    @staticmethod
    def _wait(attempt: int, retry_after) -> float:
        if retry_after is not None:
            try:
                return min(max(float(retry_after), 0.0), 30.0)
            except ValueError:
                pass
        return min(2.0 ** attempt, 30.0)


def http_failure(status: int, raw: bytes, service: str) -> ToolError:
    message, api_status = "", None
    try:
        err = parse_json(raw.decode("utf-8", "replace")).get("error")
        if isinstance(err, dict):
            message = str(err.get("message") or "")
            api_status = err.get("status")
        elif isinstance(err, str):  # the token endpoint answers {"error": "invalid_token", ...}
            message = err
    except (ValueError, AttributeError):
        message = raw.decode("utf-8", "replace")[:300]
    message = message or f"HTTP {status}"
    if status == 401:
        return AuthError(f"the access token was refused ({message}). The connection may have expired. "
                         f"{RECONNECT_HINT}")
    if status == 403:
        return AuthError(f"access denied ({message}). The connected account may have no access to this property, "
                         "or the Analytics read scope was not granted. Run google_oauth_setup.py status.")
    if status == 429:
        return ApiError(f"quota exhausted ({message}). Wait and retry, or ask for fewer, smaller reports.",
                        status, api_status)
    if status == 404:
        return ApiError(f"not found ({message}). Check the property id with: ga4_report.py properties",
                        status, api_status)
    return ApiError(f"{service} API error {status}: {message}", status, api_status)


# ---------------------------------------------------------------- dates

RANGE_HELP = ("today, yesterday, last-N-days (ending yesterday), this-week, last-week, this-month, last-month, "
              "this-quarter, last-quarter, this-year, last-year, or YYYY-MM-DD..YYYY-MM-DD")


def parse_date(text: str) -> dt.date:
    try:
        return dt.date.fromisoformat(text)
    except ValueError:
        raise UsageError(f"not a date (YYYY-MM-DD): {text}") from None


def resolve_range(spec: str, today: dt.date) -> tuple:
    """The first and last day of a named range, both included."""
    s = spec.strip().lower()
    if ".." in s:
        a, b = s.split("..", 1)
        start, end = parse_date(a.strip()), parse_date(b.strip())
    elif s == "today":
        start = end = today
    elif s == "yesterday":
        start = end = today - dt.timedelta(days=1)
    elif re.fullmatch(r"last-(\d{1,4})-days", s):
        n = int(s.split("-")[1])
        if n < 1:
            raise UsageError("last-N-days needs N of at least 1")
        end = today - dt.timedelta(days=1)
        start = end - dt.timedelta(days=n - 1)
    elif s in ("this-week", "last-week"):  # weeks start on Monday
        monday = today - dt.timedelta(days=today.weekday())
        if s == "this-week":
            start, end = monday, today
        else:
            start, end = monday - dt.timedelta(days=7), monday - dt.timedelta(days=1)
    elif s == "this-month":
        start, end = today.replace(day=1), today
    elif s == "last-month":
        end = today.replace(day=1) - dt.timedelta(days=1)
        start = end.replace(day=1)
    elif s in ("this-quarter", "last-quarter"):
        q_start = dt.date(today.year, 3 * ((today.month - 1) // 3) + 1, 1)
        if s == "this-quarter":
            start, end = q_start, today
        else:
            end = q_start - dt.timedelta(days=1)
            start = dt.date(end.year, 3 * ((end.month - 1) // 3) + 1, 1)
    elif s == "this-year":
        start, end = dt.date(today.year, 1, 1), today
    elif s == "last-year":
        start, end = dt.date(today.year - 1, 1, 1), dt.date(today.year - 1, 12, 31)
    else:
        raise UsageError(f"unknown range '{spec}'; use {RANGE_HELP}")
    if start > end:
        raise UsageError(f"range '{spec}' starts after it ends")
    return start, end


def shift_year(d: dt.date, years: int) -> dt.date:
    try:
        return d.replace(year=d.year + years)
    except ValueError:  # 29 February
        return d.replace(year=d.year + years, day=28)


def comparison_range(start: dt.date, end: dt.date, how: str) -> tuple:
    if how == "previous-period":
        length = (end - start).days + 1
        return start - dt.timedelta(days=length), start - dt.timedelta(days=1)
    if how == "previous-year":
        return shift_year(start, -1), shift_year(end, -1)
    raise UsageError(f"unknown comparison '{how}'; use previous-period or previous-year")


# ---------------------------------------------------------------- requests

FILTER_RE = re.compile(r"^\s*([A-Za-z][\w:.]*)\s*(==|!=|=~|!~|\^=|\$=|\*=|>=|<=|>|<|\s+not\s+in\s+|\s+in\s+)(.*)$")
STRING_MATCH = {"==": "EXACT", "=~": "PARTIAL_REGEXP", "!~": "PARTIAL_REGEXP", "^=": "BEGINS_WITH",
                "$=": "ENDS_WITH", "*=": "CONTAINS", "!=": "EXACT"}
NUMERIC_OPS = {"==": "EQUAL", "!=": "EQUAL", ">": "GREATER_THAN", ">=": "GREATER_THAN_OR_EQUAL",
               "<": "LESS_THAN", "<=": "LESS_THAN_OR_EQUAL"}


def split_names(text) -> list:
    names = []
    for part in (text or "").split(","):
        part = part.strip()
        if part:
            if not re.fullmatch(r"[A-Za-z][\w:.]*", part):
                raise UsageError(f"not a field name: {part!r}")
            if part not in names:
                names.append(part)
    return names


def numeric_value(text: str) -> dict:
    text = text.strip()
    if re.fullmatch(r"[+-]?\d+", text):
        return {"int64Value": str(int(text))}
    try:
        return {"doubleValue": float(text)}
    except ValueError:
        raise UsageError(f"not a number: {text!r}") from None


def parse_filter(expr: str, metrics) -> tuple:
    """One filter expression as ("dimension" | "metric", FilterExpression)."""
    m = FILTER_RE.match(expr)
    if not m:
        raise UsageError(f"cannot read filter {expr!r}; write FIELD==VALUE, FIELD!=VALUE, FIELD=~REGEX, "
                         "FIELD^=PREFIX, FIELD$=SUFFIX, FIELD*=TEXT, FIELD in A|B, or METRIC>N (>=, <, <=)")
    field, op, value = m.group(1), m.group(2).strip(), m.group(3).strip()
    if op in ("==", "!=") and len(value) >= 2 and value[0] == value[-1] and value[0] in "'\"":
        value = value[1:-1]
    negate = op in ("!=", "!~", "not in")
    if field in metrics:
        if op not in NUMERIC_OPS:
            raise UsageError(f"metric filter {expr!r}: use ==, !=, >, >=, < or <=")
        inner = {"filter": {"fieldName": field, "numericFilter": {"operation": NUMERIC_OPS[op],
                                                                   "value": numeric_value(value)}}}
        kind = "metric"
    else:
        if op in (">", ">=", "<", "<="):
            raise UsageError(f"filter {expr!r}: {field} is not one of the requested metrics; "
                             "add it to --metrics to filter on it")
        if op in ("in", "not in"):
            values = [v.strip() for v in value.split("|") if v.strip()]
            if not values:
                raise UsageError(f"filter {expr!r}: list the values separated by |")
            inner = {"filter": {"fieldName": field, "inListFilter": {"values": values}}}
        else:
            if op in ("=~", "!~"):
                try:
                    re.compile(value)
                except re.error as e:
                    raise UsageError(f"filter {expr!r}: bad regular expression: {e}") from None
            inner = {"filter": {"fieldName": field, "stringFilter": {"matchType": STRING_MATCH[op],
                                                                      "value": value}}}
        kind = "dimension"
    return kind, ({"notExpression": inner} if negate else inner)


def combine(expressions: list):
    if not expressions:
        return None
    if len(expressions) == 1:
        return expressions[0]
    return {"andGroup": {"expressions": expressions}}


def order_bys(specs, metrics) -> list:
    out = []
    for spec in specs or []:
        for item in spec.split(","):
            item = item.strip()
            if not item:
                continue
            desc = item.startswith("-")
            name = item.lstrip("+-")
            if ":" in name and name.rsplit(":", 1)[1].lower() in ("asc", "desc"):
                name, direction = name.rsplit(":", 1)
                desc = direction.lower() == "desc"
            split_names(name)
            if name in metrics:
                out.append({"metric": {"metricName": name}, "desc": desc})
            else:
                order_type = "NUMERIC" if name in ("date", "dateHour", "dateHourMinute", "year", "month", "week",
                                                   "day", "hour", "nthDay", "nthWeek", "nthMonth") \
                    else "ALPHANUMERIC"
                out.append({"dimension": {"dimensionName": name, "orderType": order_type}, "desc": desc})
    return out


def date_ranges(args, today: dt.date) -> list:
    if args.start or args.end:
        if not (args.start and args.end):
            raise UsageError("give both --start and --end, or use --range")
        if args.range:
            raise UsageError("give --range or --start/--end, not both")
        start, end = parse_date(args.start), parse_date(args.end)
        if start > end:
            raise UsageError("--start is after --end")
    else:
        start, end = resolve_range(args.range or "last-28-days", today)
    if end > today:
        raise UsageError(f"the range ends after today ({today.isoformat()})")
    ranges = [{"startDate": start.isoformat(), "endDate": end.isoformat(), "name": "current"}]
    if args.compare:
        a, b = comparison_range(start, end, args.compare)
        ranges.append({"startDate": a.isoformat(), "endDate": b.isoformat(), "name": "comparison"})
    return ranges


def build_report_request(args, today: dt.date) -> dict:
    if args.body:
        body = load_json_file(args.body)
        if not isinstance(body, dict):
            raise UsageError(f"{args.body}: the request body must be a JSON object")
        unknown = sorted(set(body) - REPORT_BODY_KEYS)
        if unknown:
            raise UsageError(f"{args.body}: not report request fields: {', '.join(unknown)}")
        body.setdefault("returnPropertyQuota", True)
        return body
    metrics = split_names(args.metrics)
    if not metrics:
        raise UsageError("--metrics is required (for example --metrics activeUsers,sessions)")
    if len(metrics) > 10:
        raise UsageError("at most 10 metrics per report")
    dimensions = split_names(args.dimensions)
    if len(dimensions) > 9:
        raise UsageError("at most 9 dimensions per report")
    body = {
        "dateRanges": date_ranges(args, today),
        "dimensions": [{"name": d} for d in dimensions],
        "metrics": [{"name": m} for m in metrics],
        "limit": str(args.limit),
        "returnPropertyQuota": True,
    }
    if args.offset:
        body["offset"] = str(args.offset)
    dim_filters, met_filters = [], []
    for expr in args.filter or []:
        kind, f = parse_filter(expr, metrics)
        (met_filters if kind == "metric" else dim_filters).append(f)
    if combine(dim_filters):
        body["dimensionFilter"] = combine(dim_filters)
    if combine(met_filters):
        body["metricFilter"] = combine(met_filters)
    orders = order_bys(args.order, metrics)
    if orders:
        body["orderBys"] = orders
    if args.totals:
        body["metricAggregations"] = ["TOTAL"]
    if args.keep_empty_rows:
        body["keepEmptyRows"] = True
    if args.currency:
        if not re.fullmatch(r"[A-Z]{3}", args.currency):
            raise UsageError("--currency takes a 3-letter code such as EUR")
        body["currencyCode"] = args.currency
    return body


def build_realtime_request(args) -> dict:
    metrics = split_names(args.metrics or "activeUsers")
    dimensions = split_names(args.dimensions)
    if not 1 <= args.minutes <= 60:
        raise UsageError("--minutes must be between 1 and 60 (standard properties: up to 30)")
    body = {"metrics": [{"name": m} for m in metrics], "dimensions": [{"name": d} for d in dimensions],
            "minuteRanges": [{"startMinutesAgo": args.minutes - 1, "endMinutesAgo": 0}],
            "limit": str(args.limit), "returnPropertyQuota": True}
    dim_filters, met_filters = [], []
    for expr in args.filter or []:
        kind, f = parse_filter(expr, metrics)
        (met_filters if kind == "metric" else dim_filters).append(f)
    if combine(dim_filters):
        body["dimensionFilter"] = combine(dim_filters)
    if combine(met_filters):
        body["metricFilter"] = combine(met_filters)
    orders = order_bys(args.order, metrics)
    if orders:
        body["orderBys"] = orders
    return body


# ---------------------------------------------------------------- property

def settings_path() -> Path:
    return Path.home() / ".orvik" / "skill-data" / "google-analytics-analyst" / "settings.json"


def load_settings() -> dict:
    path = settings_path()
    try:
        if not path.is_file() or path.stat().st_size > 65536:
            return {}
        data = parse_json(path.read_text(encoding="utf-8"))
        return data if isinstance(data, dict) else {}
    except (OSError, ValueError):
        return {}


def normalise_property(text: str) -> str:
    t = str(text).strip()
    if t.startswith("properties/"):
        t = t[len("properties/"):]
    if not re.fullmatch(r"\d{1,20}", t):
        raise UsageError(f"not a GA4 property id: {text!r} (a number such as 123456789; "
                         "list them with: ga4_report.py properties)")
    return t


def resolve_property(arg) -> str:
    if arg:
        return normalise_property(arg)
    if os.environ.get(PROPERTY_ENV, "").strip():
        return normalise_property(os.environ[PROPERTY_ENV])
    saved = load_settings().get("property")
    if saved:
        return normalise_property(saved)
    raise UsageError("no property given: pass --property ID, or choose a default with "
                     "google_oauth_setup.py use ID (list them with: ga4_report.py properties)")


# ---------------------------------------------------------------- answers

def typed(value: str, kind: str):
    if kind == "TYPE_INTEGER":
        try:
            return int(value)
        except ValueError:
            return value
    if kind and kind != "METRIC_TYPE_UNSPECIFIED":
        try:
            return float(value)
        except ValueError:
            return value
    return value


def parse_report(answer: dict) -> dict:
    dims = [h.get("name", "") for h in answer.get("dimensionHeaders", [])]
    mets = [(h.get("name", ""), h.get("type", "")) for h in answer.get("metricHeaders", [])]

    def rows_of(key):
        out = []
        for row in answer.get(key, []) or []:
            record = {}
            for name, v in zip(dims, row.get("dimensionValues", [])):
                record[name] = v.get("value", "")
            for (name, kind), v in zip(mets, row.get("metricValues", [])):
                record[name] = typed(v.get("value", ""), kind)
            out.append(record)
        return out
    return {"columns": dims + [m for m, _ in mets], "metrics": [m for m, _ in mets], "rows": rows_of("rows"),
            "totals": rows_of("totals"), "rowCount": int(answer.get("rowCount", 0) or 0),
            "metadata": answer.get("metadata", {}) or {}, "quota": answer.get("propertyQuota") or {}}


def warnings_of(report: dict) -> list:
    meta, out = report["metadata"], []
    if meta.get("subjectToThresholding"):
        out.append("thresholding applied: rows with few users are withheld, so small values are missing")
    for s in meta.get("samplingMetadatas", []) or []:
        read, space = s.get("samplesReadCount"), s.get("samplingSpaceSize")
        out.append(f"sampled: {read} of {space} events read; figures are estimates")
    if meta.get("dataLossFromOtherRow"):
        out.append("some values are grouped into '(other)' because of high cardinality; narrow the report")
    if meta.get("currencyCode"):
        out.append(f"currency: {meta['currencyCode']}; time zone: {meta.get('timeZone', '?')}")
    quota = report["quota"]
    tokens = (quota.get("tokensPerDay") or {}).get("remaining")
    if isinstance(tokens, int) and tokens < 2000:
        out.append(f"quota nearly used up: {tokens} tokens left today")
    return out


def format_cell(v) -> str:
    if isinstance(v, float):
        return f"{v:.4f}".rstrip("0").rstrip(".") if v != int(v) or abs(v) >= 1e15 else str(int(v))
    return str(v)


def table_text(columns, rows, metrics) -> str:
    cells = [[format_cell(r.get(c, "")) for c in columns] for r in rows]
    widths = [max([len(c)] + [len(row[i]) for row in cells]) for i, c in enumerate(columns)]
    widths = [min(w, 60) for w in widths]

    def line(values):
        parts = []
        for i, v in enumerate(values):
            v = v if len(v) <= widths[i] else v[: widths[i] - 1] + "\u2026"
            parts.append(v.rjust(widths[i]) if columns[i] in metrics else v.ljust(widths[i]))
        return "  ".join(parts).rstrip()
    out = [line(columns), "  ".join("-" * w for w in widths)]
    out += [line(row) for row in cells]
    return "\n".join(out)


def write_output(report: dict, fmt: str, request: dict, header: str, out_path=None) -> str:
    columns, rows = report["columns"], report["rows"]
    if fmt == "json":
        text = json.dumps({"request": request, "columns": columns, "rows": rows, "totals": report["totals"],
                           "rowCount": report["rowCount"], "warnings": warnings_of(report)},
                          ensure_ascii=False, indent=2)
    elif fmt == "csv":
        buf = io.StringIO()
        w = csv.writer(buf)
        w.writerow(columns)
        for r in rows:
            w.writerow([r.get(c, "") for c in columns])
        text = buf.getvalue()
    else:
        lines = [header, ""]
        lines.append(table_text(columns, rows, report["metrics"]) if columns else "(no columns)")
        if report["totals"]:
            t = report["totals"][0]
            lines.append("TOTAL  " + "  ".join(f"{m}={format_cell(t.get(m, ''))}" for m in report["metrics"]))
        lines.append("")
        lines.append(f"rows: {len(rows)} shown of {report['rowCount']}")
        lines += [f"note: {w}" for w in warnings_of(report)]
        text = "\n".join(lines) + "\n"
    if out_path:
        Path(out_path).parent.mkdir(parents=True, exist_ok=True)
        with open(out_path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        return f"wrote {len(rows)} rows to {out_path} ({fmt})\n" + "".join(f"note: {w}\n" for w in
                                                                          warnings_of(report))
    return text


def load_json_file(path: str):
    p = Path(path)
    if not p.is_file():
        raise UsageError(f"{path}: not a regular file")
    if p.stat().st_size > 1024 * 1024:
        raise UsageError(f"{path}: larger than 1 MiB")
    try:
        return parse_json(p.read_text(encoding="utf-8"))
    except ValueError as e:
        raise UsageError(f"{path}: not JSON: {e}") from None


# ---------------------------------------------------------------- commands

def cmd_report(args, api: Api, today: dt.date) -> str:
    prop = resolve_property(args.property)
    body = build_report_request(args, today)
    if args.dry_run:
        return json.dumps({"property": prop, "method": "runReport", "body": body}, indent=2) + "\n"
    path = f"/v1beta/properties/{prop}:runReport"
    answer = api.call("data", "POST", path, body=body)
    report = parse_report(answer)
    if args.all:
        limit = int(body.get("limit", 10000))
        pages = 1
        while len(report["rows"]) < report["rowCount"] and len(report["rows"]) < args.max_rows:
            if pages >= MAX_PAGES:
                break
            page_body = dict(body, offset=str(int(body.get("offset", 0)) + len(report["rows"])), limit=str(limit))
            more = parse_report(api.call("data", "POST", path, body=page_body))
            if not more["rows"]:
                break
            report["rows"] += more["rows"]
            report["quota"] = more["quota"] or report["quota"]
            pages += 1
        report["rows"] = report["rows"][: args.max_rows]
    ranges = ", ".join(f"{r.get('name', '')} {r.get('startDate')}..{r.get('endDate')}"
                       for r in body.get("dateRanges", []))
    header = f"property {prop}; {ranges}"
    return write_output(report, args.format, body, header, args.output)


def cmd_realtime(args, api: Api, today: dt.date) -> str:
    prop = resolve_property(args.property)
    body = build_realtime_request(args)
    if args.dry_run:
        return json.dumps({"property": prop, "method": "runRealtimeReport", "body": body}, indent=2) + "\n"
    answer = api.call("data", "POST", f"/v1beta/properties/{prop}:runRealtimeReport", body=body)
    header = f"property {prop}; realtime, last {args.minutes} minutes"
    return write_output(parse_report(answer), args.format, body, header, args.output)


def cmd_metadata(args, api: Api, today: dt.date) -> str:
    prop = resolve_property(args.property)
    answer = api.call("data", "GET", f"/v1beta/properties/{prop}/metadata")
    needle = (args.search or "").lower()
    lines = []
    for kind in ("dimensions", "metrics"):
        if args.kind and args.kind != kind:
            continue
        items = [i for i in answer.get(kind, []) or []
                 if not needle or needle in (i.get("apiName", "") + " " + i.get("uiName", "") + " "
                                             + i.get("category", "")).lower()]
        lines.append(f"{kind} ({len(items)}):")
        for i in items:
            extra = f" [{i.get('type')}]" if kind == "metrics" and i.get("type") else ""
            custom = " (custom)" if i.get("customDefinition") else ""
            lines.append(f"  {i.get('apiName', '')}{extra}{custom} - {i.get('uiName', '')}; {i.get('category', '')}")
    return "\n".join(lines) + "\n"


def cmd_check(args, api: Api, today: dt.date) -> str:
    prop = resolve_property(args.property)
    body = {"dimensions": [{"name": d} for d in split_names(args.dimensions)],
            "metrics": [{"name": m} for m in split_names(args.metrics)]}
    answer = api.call("data", "POST", f"/v1beta/properties/{prop}:checkCompatibility", body=body)
    lines, bad = [], 0
    for key, name_key in (("dimensionCompatibilities", "dimensionMetadata"),
                          ("metricCompatibilities", "metricMetadata")):
        for c in answer.get(key, []) or []:
            name = (c.get(name_key) or {}).get("apiName", "?")
            state = c.get("compatibility", "?")
            bad += state == "INCOMPATIBLE"
            lines.append(f"{state:<13} {name}")
    lines.append("all compatible" if not bad else f"{bad} incompatible field(s): remove or replace them")
    return "\n".join(lines) + "\n"


def list_account_summaries(api: Api) -> list:
    out, token = [], None
    for _ in range(MAX_PAGES):
        query = {"pageSize": "200"}
        if token:
            query["pageToken"] = token
        answer = api.call("admin", "GET", "/v1beta/accountSummaries", query=query)
        for acc in answer.get("accountSummaries", []) or []:
            for p in acc.get("propertySummaries", []) or []:
                out.append({"account": acc.get("displayName", ""), "accountId": acc.get("account", ""),
                            "property": str(p.get("property", "")).replace("properties/", ""),
                            "name": p.get("displayName", ""), "type": p.get("propertyType", "")})
        token = answer.get("nextPageToken")
        if not token:
            break
    return out


def cmd_properties(args, api: Api, today: dt.date) -> str:
    props = list_account_summaries(api)
    if args.search:
        props = [p for p in props if args.search.lower() in (p["name"] + " " + p["account"]).lower()]
    if args.format == "json":
        return json.dumps(props, ensure_ascii=False, indent=2) + "\n"
    if not props:
        return "no GA4 properties are visible to the connected account\n"
    default = load_settings().get("property")
    rows = [{"property": p["property"] + (" *" if p["property"] == default else ""), "name": p["name"],
             "account": p["account"]} for p in props]
    text = table_text(["property", "name", "account"], rows, [])
    return text + ("\n* the saved default property\n" if default else "\n")


# ---------------------------------------------------------------- main

def add_common(p, with_format=True):
    p.add_argument("--property", help="GA4 property id (default: GA4_PROPERTY_ID or the saved default)")
    if with_format:
        p.add_argument("--format", choices=["table", "csv", "json"], default="table")
        p.add_argument("--output", help="write the result to this file instead of printing it")


def parser() -> argparse.ArgumentParser:
    p = argparse.ArgumentParser(prog="ga4_report.py", description="Read-only Google Analytics 4 reports.")
    sub = p.add_subparsers(dest="command", required=True)

    r = sub.add_parser("report", help="run a report over a date range")
    add_common(r)
    r.add_argument("--metrics", help="comma-separated metric names, e.g. activeUsers,sessions")
    r.add_argument("--dimensions", help="comma-separated dimension names, e.g. date,sessionSource")
    r.add_argument("--range", help=RANGE_HELP + " (default last-28-days)")
    r.add_argument("--start", help="first day, YYYY-MM-DD")
    r.add_argument("--end", help="last day, YYYY-MM-DD")
    r.add_argument("--compare", choices=["previous-period", "previous-year"])
    r.add_argument("--filter", action="append", help="FIELD==VALUE, FIELD=~REGEX, METRIC>N ... (repeatable, ANDed)")
    r.add_argument("--order", action="append", help="fields to sort by, e.g. sessions:desc,date")
    r.add_argument("--limit", type=int, default=1000)
    r.add_argument("--offset", type=int, default=0)
    r.add_argument("--all", action="store_true", help="page through every row (up to --max-rows)")
    r.add_argument("--max-rows", type=int, default=50000)
    r.add_argument("--totals", action="store_true", help="add a TOTAL row")
    r.add_argument("--keep-empty-rows", action="store_true")
    r.add_argument("--currency", help="3-letter currency code for revenue metrics")
    r.add_argument("--body", help="a JSON file holding a complete report request body")
    r.add_argument("--dry-run", action="store_true", help="print the request without sending it")
    r.set_defaults(run=cmd_report)

    rt = sub.add_parser("realtime", help="active users and events of the last minutes")
    add_common(rt)
    rt.add_argument("--metrics", default="activeUsers")
    rt.add_argument("--dimensions")
    rt.add_argument("--minutes", type=int, default=30)
    rt.add_argument("--filter", action="append")
    rt.add_argument("--order", action="append")
    rt.add_argument("--limit", type=int, default=100)
    rt.add_argument("--dry-run", action="store_true")
    rt.set_defaults(run=cmd_realtime)

    md = sub.add_parser("metadata", help="dimensions and metrics available in the property")
    add_common(md, with_format=False)
    md.add_argument("--search", help="only names containing this text")
    md.add_argument("--kind", choices=["dimensions", "metrics"])
    md.set_defaults(run=cmd_metadata)

    ck = sub.add_parser("check", help="check that dimensions and metrics can be combined")
    add_common(ck, with_format=False)
    ck.add_argument("--metrics", default="")
    ck.add_argument("--dimensions", default="")
    ck.set_defaults(run=cmd_check)

    pr = sub.add_parser("properties", help="GA4 properties the connected account can read")
    pr.add_argument("--search")
    pr.add_argument("--format", choices=["table", "json"], default="table")
    pr.set_defaults(run=cmd_properties)
    return p


def main(argv=None, today: dt.date | None = None, api: Api | None = None) -> int:
    args = parser().parse_args(argv)
    if getattr(args, "limit", 1) is not None and getattr(args, "limit", 1) < 1:
        print("ERROR: --limit must be at least 1", file=sys.stderr)
        return EXIT_USAGE
    if getattr(args, "limit", 0) and args.limit > 250000:
        print("ERROR: --limit is at most 250000 rows per request", file=sys.stderr)
        return EXIT_USAGE
    if getattr(args, "max_rows", 0) and args.max_rows > MAX_ROWS_ALL:
        print(f"ERROR: --max-rows is at most {MAX_ROWS_ALL}", file=sys.stderr)
        return EXIT_USAGE
    today = today or dt.date.today()
    try:
        api = api or Api(os.environ.get(TOKEN_ENV, "").strip() or None)
        sys.stdout.write(args.run(args, api, today))
        return EXIT_OK
    except ToolError as e:
        print(f"ERROR: {e}", file=sys.stderr)
        return e.exit_code
    except OSError as e:
        print(f"ERROR: {e}", file=sys.stderr)
        return EXIT_USAGE


if __name__ == "__main__":
    sys.exit(main())
