"""The google-analytics-analyst skill's scripts: request building from the
command line, the read-only guard, and whole runs against a local server
that stands in for Google's APIs on 127.0.0.1."""
import contextlib
import datetime as dt
import gzip
import io
import json
import os
import sys
import tempfile
import threading
import unittest
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import parse_qs, urlsplit

SKILL = Path(os.environ["ORVIK_SKILL_DIR"])
sys.path.insert(0, str(SKILL / "scripts"))

import ga4_report as ga  # noqa: E402
import google_oauth_setup as setup  # noqa: E402

TODAY = dt.date(2024, 3, 15)  # a Friday
TOKEN = "ya29.secret-token-value"

REPORT_ANSWER = {
    "dimensionHeaders": [{"name": "sessionSource"}],
    "metricHeaders": [{"name": "sessions", "type": "TYPE_INTEGER"}, {"name": "engagementRate", "type": "TYPE_FLOAT"}],
    "rows": [
        {"dimensionValues": [{"value": "google"}], "metricValues": [{"value": "1200"}, {"value": "0.61234"}]},
        {"dimensionValues": [{"value": "(direct)"}], "metricValues": [{"value": "300"}, {"value": "0.5"}]},
    ],
    "totals": [{"dimensionValues": [{"value": "RESERVED_TOTAL"}],
                "metricValues": [{"value": "1500"}, {"value": "0.59"}]}],
    "rowCount": 2,
    "metadata": {"currencyCode": "EUR", "timeZone": "Europe/Berlin", "subjectToThresholding": True},
    "propertyQuota": {"tokensPerDay": {"consumed": 10, "remaining": 199000}},
}


class FakeGoogle:
    """Serves /data, /admin and /oauth as the tool addresses them under a test root."""

    def __init__(self):
        self.requests = []
        self.fail_next = []  # statuses to answer before the real answer
        self.token_scope = "https://www.googleapis.com/auth/analytics.readonly openid"
        fake = self

        class Handler(BaseHTTPRequestHandler):
            def log_message(self, *a):
                pass

            def _answer(self, status, body, headers=()):
                data = json.dumps(body).encode()
                self.send_response(status)
                self.send_header("Content-Type", "application/json")
                for k, v in headers:
                    self.send_header(k, v)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            def _handle(self):
                length = int(self.headers.get("Content-Length") or 0)
                raw = self.rfile.read(length) if length else b""
                fake.requests.append({"method": self.command, "path": self.path,
                                      "auth": self.headers.get("Authorization"), "body": raw.decode()})
                if fake.fail_next:
                    self._answer(fake.fail_next.pop(0), {"error": {"code": 503, "message": "backend busy",
                                                                   "status": "UNAVAILABLE"}},
                                 [("Retry-After", "0")])
                    return
                path = urlsplit(self.path).path
                if path == "/oauth/tokeninfo":
                    form = parse_qs(raw.decode())
                    if form.get("access_token") != [TOKEN]:
                        self._answer(400, {"error": "invalid_token", "error_description": "Invalid Value"})
                    else:
                        self._answer(200, {"scope": fake.token_scope, "expires_in": "3000",
                                           "email": "ana@example.com"})
                    return
                if self.headers.get("Authorization") != "Bearer " + TOKEN:
                    self._answer(401, {"error": {"code": 401, "message": "Request had invalid authentication "
                                                 "credentials.", "status": "UNAUTHENTICATED"}})
                    return
                if path.endswith(":runReport"):
                    self._answer(200, REPORT_ANSWER)
                elif path.endswith("/metadata"):
                    self._answer(200, {"dimensions": [{"apiName": "sessionSource", "uiName": "Session source",
                                                       "category": "Traffic source"}],
                                       "metrics": [{"apiName": "sessions", "uiName": "Sessions",
                                                    "type": "TYPE_INTEGER", "category": "Session"}]})
                elif path == "/admin/v1beta/accountSummaries":
                    query = parse_qs(urlsplit(self.path).query)
                    if "pageToken" not in query:
                        self._answer(200, {"accountSummaries": [{"account": "accounts/1", "displayName": "Acme",
                                                                 "propertySummaries": [{"property": "properties/111",
                                                                                        "displayName": "Shop"}]}],
                                           "nextPageToken": "p2"})
                    else:
                        self._answer(200, {"accountSummaries": [{"account": "accounts/2", "displayName": "Blog Co",
                                                                 "propertySummaries": [{"property": "properties/222",
                                                                                        "displayName": "Blog"}]}]})
                elif path == "/admin/v1beta/properties/111":
                    self._answer(200, {"name": "properties/111", "displayName": "Shop", "timeZone": "Europe/Berlin",
                                       "currencyCode": "EUR"})
                elif path.startswith("/admin/v1beta/properties/"):
                    self._answer(403, {"error": {"code": 403, "message": "User does not have sufficient "
                                                 "permissions for this property.", "status": "PERMISSION_DENIED"}})
                else:
                    self._answer(404, {"error": {"code": 404, "message": "no such method"}})

            do_GET = do_POST = do_PATCH = do_DELETE = _handle

        self.server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.root = f"http://127.0.0.1:{self.server.server_address[1]}"

    def close(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


def run_main(module, argv, env):
    out, err = io.StringIO(), io.StringIO()
    old = {k: os.environ.get(k) for k in env}
    os.environ.update({k: v for k, v in env.items() if v is not None})
    for k, v in env.items():
        if v is None:
            os.environ.pop(k, None)
    try:
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            code = module.main(argv, today=TODAY)
    finally:
        for k, v in old.items():
            if v is None:
                os.environ.pop(k, None)
            else:
                os.environ[k] = v
    return code, out.getvalue(), err.getvalue()


def report_args(*argv):
    return ga.parser().parse_args(["report", *argv])


class RequestBuildingTest(unittest.TestCase):
    def test_named_ranges_resolve_to_whole_days(self):
        cases = {
            "today": ("2024-03-15", "2024-03-15"),
            "yesterday": ("2024-03-14", "2024-03-14"),
            "last-7-days": ("2024-03-08", "2024-03-14"),
            "last-28-days": ("2024-02-16", "2024-03-14"),
            "this-week": ("2024-03-11", "2024-03-15"),
            "last-week": ("2024-03-04", "2024-03-10"),
            "this-month": ("2024-03-01", "2024-03-15"),
            "last-month": ("2024-02-01", "2024-02-29"),
            "this-quarter": ("2024-01-01", "2024-03-15"),
            "last-quarter": ("2023-10-01", "2023-12-31"),
            "last-year": ("2023-01-01", "2023-12-31"),
            "2024-01-05..2024-01-09": ("2024-01-05", "2024-01-09"),
        }
        for spec, (a, b) in cases.items():
            start, end = ga.resolve_range(spec, TODAY)
            self.assertEqual((start.isoformat(), end.isoformat()), (a, b), spec)
        for bad in ["last-0-days", "fortnight", "2024-02-30..2024-03-01", "2024-03-02..2024-03-01"]:
            with self.assertRaises(ga.UsageError, msg=bad):
                ga.resolve_range(bad, TODAY)

    def test_comparison_ranges(self):
        a, b = ga.comparison_range(dt.date(2024, 3, 1), dt.date(2024, 3, 14), "previous-period")
        self.assertEqual((a.isoformat(), b.isoformat()), ("2024-02-16", "2024-02-29"))
        a, b = ga.comparison_range(dt.date(2024, 2, 29), dt.date(2024, 3, 1), "previous-year")
        self.assertEqual((a.isoformat(), b.isoformat()), ("2023-02-28", "2023-03-01"))

    def test_filters_become_filter_expressions(self):
        metrics = ["sessions"]
        cases = [
            ("country==Germany", "dimension",
             {"filter": {"fieldName": "country", "stringFilter": {"matchType": "EXACT", "value": "Germany"}}}),
            ("sessionDefaultChannelGroup == \"Organic Search\"", "dimension",
             {"filter": {"fieldName": "sessionDefaultChannelGroup",
                         "stringFilter": {"matchType": "EXACT", "value": "Organic Search"}}}),
            ("deviceCategory!=desktop", "dimension",
             {"notExpression": {"filter": {"fieldName": "deviceCategory",
                                           "stringFilter": {"matchType": "EXACT", "value": "desktop"}}}}),
            ("pagePath=~^/blog/", "dimension",
             {"filter": {"fieldName": "pagePath", "stringFilter": {"matchType": "PARTIAL_REGEXP", "value": "^/blog/"}}}),
            ("pagePath^=/de", "dimension",
             {"filter": {"fieldName": "pagePath", "stringFilter": {"matchType": "BEGINS_WITH", "value": "/de"}}}),
            ("sessionSource in google|bing", "dimension",
             {"filter": {"fieldName": "sessionSource", "inListFilter": {"values": ["google", "bing"]}}}),
            ("sessionSource not in google|bing", "dimension",
             {"notExpression": {"filter": {"fieldName": "sessionSource",
                                           "inListFilter": {"values": ["google", "bing"]}}}}),
            ("sessions>=100", "metric",
             {"filter": {"fieldName": "sessions", "numericFilter": {"operation": "GREATER_THAN_OR_EQUAL",
                                                                     "value": {"int64Value": "100"}}}}),
            ("sessions<2.5", "metric",
             {"filter": {"fieldName": "sessions", "numericFilter": {"operation": "LESS_THAN",
                                                                     "value": {"doubleValue": 2.5}}}}),
        ]
        for expr, kind, want in cases:
            self.assertEqual(ga.parse_filter(expr, metrics), (kind, want), expr)
        for bad in ["country", "bounceRate>0.5", "sessions=~x", "pagePath=~(", "sessions>many", "x in |"]:
            with self.assertRaises(ga.UsageError, msg=bad):
                ga.parse_filter(bad, metrics)

    def test_report_request_from_the_command_line(self):
        args = report_args("--metrics", "sessions,keyEvents", "--dimensions", "date,country",
                           "--range", "last-7-days", "--compare", "previous-period",
                           "--filter", "country==Japan", "--filter", "deviceCategory!=tablet",
                           "--filter", "sessions>10", "--order", "sessions:desc,date", "--order=-keyEvents", "--limit", "50", "--totals")
        body = ga.build_report_request(args, TODAY)
        self.assertEqual(body["dateRanges"], [
            {"startDate": "2024-03-08", "endDate": "2024-03-14", "name": "current"},
            {"startDate": "2024-03-01", "endDate": "2024-03-07", "name": "comparison"}])
        self.assertEqual(body["metrics"], [{"name": "sessions"}, {"name": "keyEvents"}])
        self.assertEqual(body["dimensions"], [{"name": "date"}, {"name": "country"}])
        self.assertEqual(len(body["dimensionFilter"]["andGroup"]["expressions"]), 2)
        self.assertEqual(body["metricFilter"]["filter"]["fieldName"], "sessions")
        self.assertEqual(body["orderBys"], [
            {"metric": {"metricName": "sessions"}, "desc": True},
            {"dimension": {"dimensionName": "date", "orderType": "NUMERIC"}, "desc": False},
            {"metric": {"metricName": "keyEvents"}, "desc": True}])
        self.assertEqual((body["limit"], body["metricAggregations"]), ("50", ["TOTAL"]))
        self.assertTrue(body["returnPropertyQuota"])

    def test_bad_command_lines_are_usage_errors(self):
        for argv in (["--dimensions", "date"],
                     ["--metrics", "sessions", "--start", "2024-03-01"],
                     ["--metrics", "sessions", "--range", "today", "--start", "2024-03-01", "--end", "2024-03-02"],
                     ["--metrics", "sessions", "--start", "2024-03-01", "--end", "2024-03-20"],
                     ["--metrics", "sessions;drop", "--range", "today"],
                     ["--metrics", ",".join(f"m{i}" for i in range(11))]):
            with self.assertRaises(ga.UsageError, msg=argv):
                ga.build_report_request(report_args(*argv), TODAY)

    def test_a_request_body_file_may_hold_report_fields_only(self):
        with tempfile.TemporaryDirectory() as tmp:
            good = Path(tmp, "good.json")
            good.write_text(json.dumps({"metrics": [{"name": "sessions"}],
                                        "dateRanges": [{"startDate": "7daysAgo", "endDate": "yesterday"}]}))
            body = ga.build_report_request(report_args("--body", str(good)), TODAY)
            self.assertTrue(body["returnPropertyQuota"])
            deep = Path(tmp, "deep.json")
            deep.write_text("[" * 100000)
            with self.assertRaisesRegex(ga.UsageError, "nested too deeply"):
                ga.build_report_request(report_args("--body", str(deep)), TODAY)
            bad = Path(tmp, "bad.json")
            bad.write_text(json.dumps({"metrics": [], "displayName": "renamed"}))
            with self.assertRaises(ga.UsageError) as e:
                ga.build_report_request(report_args("--body", str(bad)), TODAY)
            self.assertIn("displayName", str(e.exception))

    def test_property_ids(self):
        self.assertEqual(ga.normalise_property("properties/123"), "123")
        for bad in ["abc", "123/../x", "", "properties/"]:
            with self.assertRaises(ga.UsageError):
                ga.normalise_property(bad)


class ReadCappedTest(unittest.TestCase):
    """An answer of exactly the limit is read whole, as sent or after
    decompression; one byte more is refused, naming the limit."""

    LIMIT = 1000

    def test_limit_and_one_byte_more(self):
        encodings = {"": lambda b: b, "gzip": gzip.compress, "deflate": zlib.compress}
        for encoding, encode in encodings.items():
            for size in (self.LIMIT, self.LIMIT + 1):
                body = bytes(i % 251 for i in range(size))
                with self.subTest(encoding=encoding or "identity", size=size):
                    stream = io.BytesIO(encode(body))
                    if size <= self.LIMIT:
                        self.assertEqual(ga.read_capped(stream, self.LIMIT, encoding), body)
                    else:
                        with self.assertRaises(ga.ApiError) as e:
                            ga.read_capped(stream, self.LIMIT, encoding)
                        self.assertIn(f"larger than {self.LIMIT} bytes", str(e.exception))


class ReadOnlyGuardTest(unittest.TestCase):
    def test_only_read_calls_pass(self):
        allowed = [("data", "POST", "/v1beta/properties/1:runReport"),
                   ("data", "POST", "/v1beta/properties/1:runRealtimeReport"),
                   ("data", "POST", "/v1beta/properties/1:checkCompatibility"),
                   ("data", "GET", "/v1beta/properties/1/metadata"),
                   ("admin", "GET", "/v1beta/accountSummaries?pageSize=200"),
                   ("admin", "GET", "/v1beta/properties/1"),
                   ("oauth", "POST", "/tokeninfo")]
        for call in allowed:
            ga.check_read_only(*call)
        refused = [("admin", "PATCH", "/v1beta/properties/1"),
                   ("admin", "DELETE", "/v1beta/properties/1"),
                   ("admin", "POST", "/v1beta/properties/1/dataStreams"),
                   ("admin", "POST", "/v1beta/properties/1/keyEvents"),
                   ("admin", "GET", "/v1beta/properties/1/dataStreams"),
                   ("data", "POST", "/v1beta/properties/1:runReport/../x"),
                   ("data", "GET", "/v1beta/properties/1:runReport"),
                   ("data", "POST", "/v1beta/properties/1:audienceExports"),
                   ("oauth", "POST", "/token")]
        for call in refused:
            with self.assertRaises(ga.ReadOnlyError, msg=call):
                ga.check_read_only(*call)

    def test_the_api_root_can_only_move_to_loopback(self):
        os.environ[ga.ROOT_ENV] = "https://evil.example.com"
        try:
            with self.assertRaises(ga.UsageError):
                ga.Api(TOKEN)
            os.environ[ga.ROOT_ENV] = "http://127.0.0.1:8080"
            self.assertEqual(ga.Api(TOKEN).root, "http://127.0.0.1:8080")
        finally:
            os.environ.pop(ga.ROOT_ENV)


class LocalServerTest(unittest.TestCase):
    def setUp(self):
        self.google = FakeGoogle()
        self.home = tempfile.TemporaryDirectory()
        self.env = {ga.ROOT_ENV: self.google.root, ga.TOKEN_ENV: TOKEN, "HOME": self.home.name,
                    ga.PROPERTY_ENV: None}

    def tearDown(self):
        self.google.close()
        self.home.cleanup()

    def test_report_sends_the_request_and_prints_a_table_with_its_notes(self):
        code, out, err = run_main(ga, ["report", "--property", "111", "--metrics", "sessions,engagementRate",
                                       "--dimensions", "sessionSource", "--range", "last-7-days", "--totals"],
                                  self.env)
        self.assertEqual(code, 0, err)
        req = self.google.requests[-1]
        self.assertEqual((req["method"], req["path"]), ("POST", "/data/v1beta/properties/111:runReport"))
        self.assertEqual(req["auth"], "Bearer " + TOKEN)
        self.assertEqual(json.loads(req["body"])["dateRanges"][0]["startDate"], "2024-03-08")
        self.assertIn("property 111; current 2024-03-08..2024-03-14", out)
        self.assertIn("google             1200          0.6123\n(direct)            300             0.5\n", out)
        self.assertIn("TOTAL  sessions=1500  engagementRate=0.59", out)
        self.assertIn("rows: 2 shown of 2", out)
        self.assertIn("note: thresholding applied", out)
        self.assertIn("note: currency: EUR; time zone: Europe/Berlin", out)

    def test_csv_output_file_and_busy_server_retries(self):
        self.google.fail_next = [503, 503]
        target = Path(self.home.name, "out", "sources.csv")
        code, out, err = run_main(ga, ["report", "--property", "111", "--metrics", "sessions,engagementRate",
                                       "--dimensions", "sessionSource", "--format", "csv", "--output", str(target)],
                                  self.env)
        self.assertEqual(code, 0, err)
        self.assertEqual(len(self.google.requests), 3)
        self.assertEqual(target.read_text().splitlines()[:2], ["sessionSource,sessions,engagementRate",
                                                               "google,1200,0.61234"])
        self.assertIn("wrote 2 rows", out)

    def test_a_refused_token_says_what_to_do_and_never_shows_the_token(self):
        env = dict(self.env, **{ga.TOKEN_ENV: "ya29.wrong-token"})
        code, out, err = run_main(ga, ["report", "--property", "111", "--metrics", "sessions"], env)
        self.assertEqual(code, ga.EXIT_AUTH)
        self.assertIn("Settings \u2192 Integrations", err)
        self.assertNotIn("wrong-token", out + err)
        code, out, err = run_main(ga, ["report", "--property", "111", "--metrics", "sessions"],
                                  dict(self.env, **{ga.TOKEN_ENV: None}))
        self.assertEqual(code, ga.EXIT_AUTH)
        self.assertIn("GOOGLE_OAUTH_ACCESS_TOKEN is not set", err)

    def test_dry_run_needs_no_token_and_sends_nothing(self):
        code, out, err = run_main(ga, ["report", "--property", "111", "--metrics", "sessions", "--dry-run"],
                                  dict(self.env, **{ga.TOKEN_ENV: None}))
        self.assertEqual(code, 0, err)
        self.assertEqual(json.loads(out)["method"], "runReport")
        self.assertEqual(self.google.requests, [])

    def test_metadata_and_properties_across_pages(self):
        code, out, err = run_main(ga, ["metadata", "--property", "111", "--search", "session"], self.env)
        self.assertEqual(code, 0, err)
        self.assertIn("sessionSource - Session source; Traffic source", out)
        self.assertIn("sessions [TYPE_INTEGER] - Sessions", out)
        code, out, err = run_main(ga, ["properties", "--format", "json"], self.env)
        self.assertEqual(code, 0, err)
        self.assertEqual([p["property"] for p in json.loads(out)], ["111", "222"])

    def test_setup_status_use_and_forget(self):
        code, out, err = run_main(setup, ["status"], self.env)
        self.assertEqual(code, 0, out + err)
        self.assertIn("[OK     ] scope: Analytics read access granted (analytics.readonly)", out)
        self.assertIn("account a***@example.com", out)
        self.assertIn("[OK     ] properties: 2 visible", out)
        self.assertIn("READY", out)
        token_call = [r for r in self.google.requests if r["path"].startswith("/oauth/")][0]
        self.assertNotIn(TOKEN, token_call["path"])  # the token travels in the body only

        code, out, err = run_main(setup, ["use", "properties/111"], self.env)
        self.assertEqual(code, 0, err)
        saved = json.loads(Path(self.home.name, ".orvik/skill-data/google-analytics-analyst/settings.json")
                           .read_text())
        self.assertEqual((saved["property"], saved["timeZone"]), ("111", "Europe/Berlin"))
        self.assertNotIn(TOKEN, json.dumps(saved))
        # Reports now find the default property by themselves.
        code, out, err = run_main(ga, ["report", "--metrics", "sessions"], self.env)
        self.assertEqual(code, 0, err)
        self.assertIn("property 111;", out)

        code, out, err = run_main(setup, ["use", "999"], self.env)
        self.assertEqual(code, ga.EXIT_AUTH)
        self.assertIn("access denied", err)
        code, out, err = run_main(setup, ["forget"], self.env)
        self.assertEqual(code, 0)
        code, out, err = run_main(ga, ["report", "--metrics", "sessions"], self.env)
        self.assertEqual(code, ga.EXIT_USAGE)
        self.assertIn("no property given", err)

    def test_setup_reports_a_missing_scope_or_token(self):
        self.google.token_scope = "openid email"
        code, out, err = run_main(setup, ["status", "--json"], self.env)
        self.assertEqual(code, ga.EXIT_AUTH)
        report = json.loads(out)
        self.assertFalse(report["ready"])
        self.assertIn("no Analytics read scope", json.dumps(report))
        code, out, err = run_main(setup, [], dict(self.env, **{ga.TOKEN_ENV: None}))
        self.assertEqual(code, ga.EXIT_AUTH)
        self.assertIn("NOT READY: Connect the Google account", out)


class ScopeTest(unittest.TestCase):
    def test_scope_checks(self):
        checks = setup.scope_checks(["https://www.googleapis.com/auth/analytics",
                                     "https://www.googleapis.com/auth/analytics.edit"])
        self.assertTrue(all(c.ok for c in checks))
        self.assertTrue(checks[1].warn)
        self.assertIn("analytics.edit", checks[1].detail)
        self.assertFalse(setup.scope_checks(["https://www.googleapis.com/auth/analytics.edit"])[0].ok)
        self.assertEqual(setup.mask_email("ana@example.com"), "a***@example.com")


if __name__ == "__main__":
    unittest.main(verbosity=2)
