"""The meta-ads-operator skill's scripts: the sealed-plan contract, the
guard's plan and apply steps through the real SDK bridge over a stand-in of
the SDK's object interface, and the SDK installer's command, checks and
commit with a stand-in pip."""
import contextlib
import copy
import datetime as dt
import io
import json
import os
import stat
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

SKILL = Path(os.environ["ORVIK_SKILL_DIR"])
sys.path.insert(0, str(SKILL / "scripts"))

import install_official_sdk as installer  # noqa: E402
import meta_ads_contract as contract  # noqa: E402
import meta_ads_guard as guard  # noqa: E402
import meta_ads_sdk_bridge as bridge  # noqa: E402
import meta_sdk_layout as layout  # noqa: E402

NOW = dt.datetime(2024, 3, 15, 10, 0, 0, tzinfo=dt.timezone.utc)
TOKEN = "EAAB-secret-access-token"
ENV = {"META_ACCESS_TOKEN": TOKEN, "META_AD_ACCOUNT_ID": "42", "META_APP_ID": "777",
       "META_APP_SECRET": "app-secret-value"}


# ---------------------------------------------------------------- a stand-in SDK

class FakeRequestError(Exception):
    def __init__(self, code, message, subcode=None):
        super().__init__(f"request failed with {TOKEN}")  # the SDK's text may carry request details
        self._code, self._message, self._subcode = code, message, subcode

    def api_error_code(self):
        return self._code

    def api_error_message(self):
        return self._message

    def api_error_subcode(self):
        return self._subcode

    def http_status(self):
        return 400


class FakeMeta:
    """The objects of one ad account, shared by the stand-in SDK classes."""

    def __init__(self):
        self.store = {
            "act_42": {"id": "act_42", "account_id": "42", "name": "Acme", "currency": "EUR", "account_status": 1,
                       "timezone_name": "Europe/Berlin", "amount_spent": "1234567"},
            "100": {"id": "100", "account_id": "42", "name": "Spring sale", "status": "ACTIVE",
                    "effective_status": "ACTIVE", "objective": "OUTCOME_SALES", "daily_budget": None},
            "111": {"id": "111", "account_id": "42", "name": "Retargeting DE", "status": "ACTIVE",
                    "effective_status": "ACTIVE", "campaign_id": "100", "daily_budget": "5000"},
            "112": {"id": "112", "account_id": "42", "name": "Lookalike", "status": "PAUSED",
                    "effective_status": "PAUSED", "campaign_id": "100", "daily_budget": "3000"},
            "113": {"id": "113", "account_id": "42", "name": "CBO set", "status": "ACTIVE",
                    "effective_status": "ACTIVE", "campaign_id": "100"},
            "999": {"id": "999", "account_id": "77", "name": "Someone else's", "status": "ACTIVE"},
        }
        self.kinds = {"100": "campaign", "111": "adset", "112": "adset", "113": "adset", "999": "adset"}
        self.updates = []
        self.fail_update = {}
        self.insight_calls = []
        self.init_kwargs = None
        meta = self

        class Obj:
            kind = None

            def __init__(self, fbid):
                self.fbid = fbid

            def export_all_data(self):
                return dict(meta.store[self.fbid])

            def api_get(self, fields=None):
                if self.fbid not in meta.store or (self.kind and meta.kinds.get(self.fbid) != self.kind):
                    raise FakeRequestError(100, "Unsupported get request")
                data = meta.store[self.fbid]
                out = Obj(self.fbid)
                out.export_all_data = lambda: {k: v for k, v in data.items()
                                               if fields is None or k in fields or k == "id"}
                return out

            def api_update(self, params=None):
                if self.fbid in meta.fail_update:
                    raise FakeRequestError(*meta.fail_update[self.fbid])
                meta.updates.append((self.fbid, dict(params)))
                meta.store[self.fbid].update({k: str(v) if isinstance(v, int) else v for k, v in params.items()})
                return self

            def _children(self, kind, params):
                statuses = params.get("effective_status")
                for fbid, k in meta.kinds.items():
                    data = meta.store[fbid]
                    if k == kind and data.get("account_id") == "42" and \
                            (self.kind is None or data.get("campaign_id") == self.fbid) and \
                            (not statuses or data.get("effective_status") in statuses):
                        yield Obj(fbid)

            def get_campaigns(self, fields=None, params=None):
                return self._children("campaign", params or {})

            def get_ad_sets(self, fields=None, params=None):
                return self._children("adset", params or {})

            def get_ads(self, fields=None, params=None):
                return self._children("ad", params or {})

            def get_insights(self, fields=None, params=None):
                meta.insight_calls.append({"object": self.fbid, "fields": fields, "params": params})
                row = {"adset_id": "111", "adset_name": "Retargeting DE", "campaign_name": "Spring sale",
                       "spend": "250.00", "impressions": "10000", "clicks": "300", "ctr": "3.0", "cpc": "0.83",
                       "cpm": "25.0", "reach": "8000", "frequency": "1.25",
                       "actions": [{"action_type": "purchase", "value": "10"}],
                       "cost_per_action_type": [{"action_type": "purchase", "value": "25.0"}],
                       "purchase_roas": [{"action_type": "omni_purchase", "value": "3.2"}]}
                r = Obj("insight")
                r.export_all_data = lambda: dict(row)
                return iter([r])

        def kind_class(name):
            return type(name, (Obj,), {"kind": name.lower()})

        class Api:
            @staticmethod
            def init(**kwargs):
                meta.init_kwargs = kwargs
                return "api"

        self.sdk = bridge.Sdk(Api, Obj, kind_class("Campaign"), kind_class("AdSet"), kind_class("Ad"),
                              FakeRequestError)

    def factory(self, config):
        return bridge.MetaAdsBridge(config.require_token(), config.account_id, config.app_id, config.app_secret,
                                    sdk=self.sdk)


def run_guard(argv, meta, now=NOW, env=ENV):
    out, err = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        code = guard.main(argv, bridge_factory=meta.factory if meta else None, now=now, env=env)
    return code, out.getvalue(), err.getvalue()


def sample_change(**over):
    change = {"object_type": "adset", "object_id": "111", "object_name": "Retargeting DE",
              "action": "set_daily_budget", "field": "daily_budget", "before": 5000, "after": 7500,
              "reason": "ROAS 3.2 against a target of 2"}
    change.update(over)
    return change


# ---------------------------------------------------------------- the contract

class ContractTest(unittest.TestCase):
    def plan(self, *changes, **kw):
        return contract.new_plan("act_42", "EUR", list(changes) or [sample_change()], "Scale retargeting",
                                 now=NOW, **kw)

    def test_the_seal_covers_every_field_and_not_key_order(self):
        plan = self.plan()
        digest = contract.verify_seal(plan)
        reordered = json.loads(json.dumps(dict(reversed(list(plan.items())))))
        self.assertEqual(contract.verify_seal(reordered), digest)
        self.assertRegex(plan["seal"]["code"], r"^[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}$")
        edits = [lambda p: p["changes"][0].update(after=50000),
                 lambda p: p["changes"][0].update(object_id="112"),
                 lambda p: p["changes"][0].update(reason="other"),
                 lambda p: p.update(expires_at="2024-03-16T09:00:00Z"),
                 lambda p: p.update(account_id="act_43"),
                 lambda p: p["options"].update(allow_large_budget_change=True),
                 lambda p: p["changes"].append(dict(p["changes"][0], id=2)),
                 lambda p: p["seal"].update(code="0000-0000-0000"),
                 lambda p: p.pop("seal")]
        for n, edit in enumerate(edits):
            tampered = copy.deepcopy(plan)
            edit(tampered)
            with self.assertRaises(contract.SealError, msg=f"edit {n}"):
                contract.verify_seal(tampered)

    def test_acceptance_needs_this_plans_code(self):
        plan = self.plan()
        code = plan["seal"]["code"]
        self.assertEqual(contract.check_acceptance(plan, code.lower().replace("-", " ")), plan["seal"]["digest"])
        other = self.plan(sample_change(after=8000))
        for wrong in [other["seal"]["code"], code[:9], "yes", "", "ZZZZ-ZZZZ-ZZZZ"]:
            with self.assertRaises(contract.AcceptanceError, msg=wrong):
                contract.check_acceptance(plan, wrong)
        # Resealing an edited plan gives it a new code, which the user has not given.
        edited = copy.deepcopy(plan)
        edited["changes"][0]["after"] = 9900
        with self.assertRaises(contract.AcceptanceError):
            contract.check_acceptance(contract.seal(edited), code)

    def test_accept_checks_expiry_and_account(self):
        plan = self.plan()
        code = plan["seal"]["code"]
        acceptance = contract.accept(plan, code, NOW + dt.timedelta(minutes=59), "act_42")
        self.assertTrue(acceptance.covers(plan["changes"][0]))
        self.assertFalse(acceptance.covers(dict(plan["changes"][0], after=99999)))
        with self.assertRaisesRegex(contract.ContractError, "expired"):
            contract.accept(plan, code, NOW + dt.timedelta(minutes=61), "act_42")
        with self.assertRaisesRegex(contract.ContractError, "this run's account is act_7"):
            contract.accept(plan, code, NOW, "act_7")
        with self.assertRaisesRegex(contract.ContractError, "future"):
            contract.accept(plan, code, NOW - dt.timedelta(hours=1), "act_42")

    def test_changes_outside_the_rules_are_refused(self):
        cases = [
            (sample_change(action="delete", field="status", after="DELETED"), "not allowed"),
            (sample_change(action="set_status", field="status", before="ACTIVE", after="ARCHIVED"), "ACTIVE or PAUSED"),
            (sample_change(after=15000), "factor of 3.00"),
            (sample_change(after=2000), "factor of 0.40"),
            (sample_change(after=5000), "does not change"),
            (sample_change(after=75.5), "whole number"),
            (sample_change(reason=" "), "reason"),
            (sample_change(object_id="111; drop"), "numeric id"),
            (sample_change(object_type="ad"), "does not apply to a ad"),
            (sample_change(action="set_bid_amount", field="daily_budget"), "writes the field bid_amount"),
            (sample_change(action="set_name", field="name", before="a", after="bad\nname"), "printable"),
            (sample_change(action="set_end_time", field="end_time", before=None, after="2024-03-14T00:00:00Z"),
             "in the past"),
            (sample_change(action="set_end_time", field="end_time", before=None, after="2024-04-01 00:00"),
             "time zone"),
        ]
        for change, message in cases:
            with self.assertRaisesRegex(contract.ContractError, message, msg=message):
                self.plan(change)
        with self.assertRaisesRegex(contract.ContractError, "changed twice"):
            self.plan(sample_change(), sample_change(after=6000))
        with self.assertRaisesRegex(contract.ContractError, "1 to 25"):
            self.plan(*[sample_change(object_id=str(1000 + n)) for n in range(26)])
        with self.assertRaisesRegex(contract.ContractError, "1 to 1440 minutes"):
            self.plan(ttl_minutes=25 * 60)
        self.assertEqual(self.plan(sample_change(after=15000), allow_large_budget_change=True)["changes"][0]["after"],
                         15000)
        self.assertEqual(self.plan(sample_change(action="set_end_time", field="end_time", before=None,
                                                 after="2024-04-01T00:00:00+0100"))["changes"][0]["field"], "end_time")

    def test_money_in_minor_units(self):
        self.assertEqual(contract.parse_money("75.5", "EUR"), 7550)
        self.assertEqual(contract.parse_money("1,250", "USD"), 125000)
        self.assertEqual(contract.parse_money("3000", "JPY"), 3000)
        for text, cur in [("10.5", "JPY"), ("1.234", "EUR"), ("-5", "EUR"), ("ten", "EUR"), ("", "EUR")]:
            with self.assertRaises(contract.ContractError, msg=text):
                contract.parse_money(text, cur)
        self.assertEqual(contract.format_money(7550, "EUR"), "75.50 EUR")
        self.assertEqual(contract.format_money(123456, "KRW"), "123,456 KRW")


# ---------------------------------------------------------------- the guard

class GuardTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.cwd = os.getcwd()
        os.chdir(self.tmp.name)
        self.meta = FakeMeta()

    def tearDown(self):
        os.chdir(self.cwd)
        self.tmp.cleanup()

    def make_plan(self, *extra):
        code, out, err = run_guard(["plan", "--change", "adset:111:daily_budget=75", "--change",
                                    "adset:112:status=active", "--reason", "strong ROAS", *extra], self.meta)
        self.assertEqual(code, 0, err)
        path = next(Path("meta-ads-plans").glob("plan-*.json"))
        return path, json.loads(path.read_text()), out

    def test_plan_records_the_live_values_and_changes_nothing(self):
        path, plan, out = self.make_plan()
        self.assertEqual(self.meta.updates, [])
        self.assertEqual([(c["field"], c["before"], c["after"]) for c in plan["changes"]],
                         [("daily_budget", 5000, 7500), ("status", "PAUSED", "ACTIVE")])
        self.assertIn("adset 111 \"Retargeting DE\": daily budget 50.00 EUR -> 75.00 EUR (+50%)", out)
        self.assertIn(f"Seal code: {plan['seal']['code']}", out)
        self.assertIn("Nothing has been changed", out)
        self.assertEqual(contract.verify_seal(plan), plan["seal"]["digest"])
        # The app secret turns on signed calls; crash reports to Meta stay off.
        self.assertEqual(self.meta.init_kwargs["app_secret"], "app-secret-value")
        self.assertFalse(self.meta.init_kwargs["crash_log"])

    def test_apply_with_the_users_code_applies_once(self):
        path, plan, _ = self.make_plan()
        code, out, err = run_guard(["apply", str(path), "--accept", plan["seal"]["code"]], self.meta,
                                   now=NOW + dt.timedelta(minutes=5))
        self.assertEqual(code, 0, err)
        self.assertEqual(self.meta.updates, [("111", {"daily_budget": 7500}), ("112", {"status": "ACTIVE"})])
        self.assertIn("APPLIED", out)
        receipt = json.loads(path.with_suffix(".receipt.json").read_text())
        self.assertEqual([r["result"] for r in receipt["results"]], ["applied", "applied"])
        audit = [json.loads(line) for line in Path("meta-ads-plans/audit.jsonl").read_text().splitlines()]
        self.assertEqual((audit[0]["event"], audit[0]["digest"]), ("applied", plan["seal"]["digest"]))

        code, out, err = run_guard(["apply", str(path), "--accept", plan["seal"]["code"]], self.meta)
        self.assertEqual(code, guard.EXIT_REFUSED)
        self.assertIn("applied before", err)
        self.assertEqual(len(self.meta.updates), 2)
        code, out, err = run_guard(["history"], self.meta)
        self.assertIn("applied", out)
        self.assertIn("2/2 changes applied", out)

    def test_apply_refuses_without_a_matching_acceptance(self):
        path, plan, _ = self.make_plan()
        other = contract.new_plan("act_42", "EUR", [sample_change(after=6000)], "x", now=NOW)
        for accept in ["yes", other["seal"]["code"], plan["seal"]["code"][:4]]:
            code, out, err = run_guard(["apply", str(path), "--accept", accept], self.meta)
            self.assertEqual(code, guard.EXIT_REFUSED, accept)
            self.assertIn("refused", err)
        # A bigger budget written into the file after the user accepted it.
        tampered = json.loads(path.read_text())
        tampered["changes"][0]["after"] = 10000
        path.write_text(json.dumps(tampered))
        code, out, err = run_guard(["apply", str(path), "--accept", plan["seal"]["code"]], self.meta)
        self.assertEqual(code, guard.EXIT_REFUSED)
        self.assertIn("changed after it was sealed", err)
        # Resealed by hand: the seal holds, but the code the user gave is not its code.
        path.write_text(json.dumps(contract.seal(tampered)))
        code, out, err = run_guard(["apply", str(path), "--accept", plan["seal"]["code"]], self.meta)
        self.assertEqual(code, guard.EXIT_REFUSED)
        self.assertIn("not the seal code of this plan", err)
        code, out, err = run_guard(["show", str(path)], self.meta)
        self.assertIn("seal intact", out)
        self.assertEqual(self.meta.updates, [])

    def test_apply_refuses_an_expired_plan_and_a_changed_account(self):
        path, plan, _ = self.make_plan()
        code, out, err = run_guard(["apply", str(path), "--accept", plan["seal"]["code"]], self.meta,
                                   now=NOW + dt.timedelta(hours=2))
        self.assertEqual(code, guard.EXIT_REFUSED)
        self.assertIn("expired", err)
        self.meta.store["111"]["daily_budget"] = "6000"  # someone changed it in the meantime
        code, out, err = run_guard(["apply", str(path), "--accept", plan["seal"]["code"]], self.meta)
        self.assertEqual(code, guard.EXIT_REFUSED)
        self.assertIn("change 1: adset 111 daily_budget is now 60.00 EUR, the plan expected 50.00 EUR", err)
        code, out, err = run_guard(["apply", str(path), "--accept", plan["seal"]["code"]], self.meta,
                                   env=dict(ENV, META_AD_ACCOUNT_ID="act_7"))
        self.assertEqual(code, guard.EXIT_REFUSED)
        self.assertEqual(self.meta.updates, [])

    def test_unreadable_plan_files_are_refused(self):
        Path("deep.json").write_text("[" * 100000 + "]" * 100000)
        Path("list.json").write_text("[1, 2]")
        for name, message in [("deep.json", "nested too deeply"), ("list.json", "not a plan of this skill"),
                              ("absent.json", "no such plan file")]:
            code, out, err = run_guard(["apply", name, "--accept", "0000-0000-0000"], self.meta)
            self.assertIn(code, (guard.EXIT_REFUSED, guard.EXIT_USAGE), name)
            self.assertIn(message, err, name)
        self.assertEqual(self.meta.updates, [])

    def test_dry_run_checks_and_sends_nothing(self):
        path, plan, _ = self.make_plan()
        code, out, err = run_guard(["apply", str(path), "--accept", plan["seal"]["code"], "--dry-run"], self.meta)
        self.assertEqual(code, 0, err)
        self.assertIn("DRY RUN", out)
        self.assertEqual(self.meta.updates, [])

    def test_a_failed_change_stops_the_rest_and_is_reported(self):
        code, out, err = run_guard(["plan", "--change", "adset:111:status=PAUSED", "--change",
                                    "adset:112:status=ACTIVE", "--change", "campaign:100:name=Spring sale 2",
                                    "--reason", "r"], self.meta)
        self.assertEqual(code, 0, err)
        path = next(Path("meta-ads-plans").glob("plan-*.json"))
        plan = json.loads(path.read_text())
        self.meta.fail_update["112"] = (190, f"Error validating access token {TOKEN}")
        code, out, err = run_guard(["apply", str(path), "--accept", plan["seal"]["code"]], self.meta)
        self.assertEqual(code, guard.EXIT_FAILED)
        self.assertEqual(self.meta.updates, [("111", {"status": "PAUSED"})])
        receipt = json.loads(path.with_suffix(".receipt.json").read_text())
        self.assertEqual([r["result"] for r in receipt["results"]], ["applied", "failed", "not attempted"])
        self.assertIn("Meta error 190", err)
        self.assertIn("renew META_ACCESS_TOKEN", err)
        self.assertNotIn(TOKEN, err + out + json.dumps(receipt))

    def test_plans_outside_the_rules_or_the_account_are_refused(self):
        cases = [
            (["--change", "adset:111:daily_budget=200"], "factor of 4.00"),
            (["--change", "adset:999:status=PAUSED"], "belongs to account act_77"),
            (["--change", "adset:113:daily_budget=50"], "no daily budget of its own"),
            (["--change", "adset:111:targeting=x"], "cannot be changed by this skill"),
            (["--change", "adset:111:daily_budget=75.123"], "at most 2 decimals"),
            (["--change", "adset:111:status=PAUSED"], "needs a reason"),
        ]
        for extra, message in cases:
            argv = ["plan", *extra] + ([] if "needs a reason" in message else ["--reason", "r"])
            code, out, err = run_guard(argv, self.meta)
            self.assertNotEqual(code, 0, message)
            self.assertIn(message, err, message)
        code, out, err = run_guard(["plan", "--change", "adset:111:daily_budget=200", "--reason", "user asked",
                                    "--allow-large-budget-change"], self.meta)
        self.assertEqual(code, 0, err)
        self.assertIn("beyond x0.5-x2 allowed", out)

    def test_reading_commands(self):
        code, out, err = run_guard(["list", "adsets", "--status", "active"], self.meta)
        self.assertEqual(code, 0, err)
        self.assertIn("Retargeting DE", out)
        self.assertIn("50.00 EUR/day", out)
        self.assertNotIn("Lookalike", out)
        self.assertNotIn("Someone else's", out)
        code, out, err = run_guard(["insights", "--level", "adset", "--preset", "last_14d", "--breakdown", "age",
                                    "--daily", "--attribution", "7d_click,1d_view", "--result", "purchase"], self.meta)
        self.assertEqual(code, 0, err)
        params = self.meta.insight_calls[-1]["params"]
        self.assertEqual(params, {"date_preset": "last_14d", "breakdowns": ["age"], "time_increment": 1,
                                  "action_attribution_windows": ["7d_click", "1d_view"], "level": "adset"})
        self.assertIn("act_42; adset level; last_14d; attribution 7d_click,1d_view", out)
        self.assertRegex(out, r"results\s+cost_per_result\s+roas")
        self.assertRegex(out, r"10\.00\s+25\.00\s+3\.20")
        for bad in (["--preset", "last_5d"], ["--breakdown", "interests"], ["--since", "2024-03-10"]):
            code, out, err = run_guard(["insights", *bad], self.meta)
            self.assertEqual(code, guard.EXIT_USAGE, bad)

    def test_doctor_names_what_is_missing_without_showing_secrets(self):
        os.environ[layout.SDK_DIR_ENV] = str(Path(self.tmp.name, "sdk"))
        try:
            code, out, err = run_guard(["doctor", "--offline"], None, env={"META_AD_ACCOUNT_ID": "act_x"})
            self.assertEqual(code, guard.EXIT_CONFIG)
            self.assertIn("[MISSING] META_ACCESS_TOKEN", out)
            self.assertIn("must be an ad account id", out)
            self.assertIn("install_official_sdk.py", out)
            Path(self.tmp.name, "sdk").mkdir()
            Path(self.tmp.name, "sdk", layout.MARKER).write_text(json.dumps({"version": layout.SDK_VERSION}))
            code, out, err = run_guard(["doctor"], self.meta)
            self.assertEqual(code, 0, out + err)
            self.assertIn("account \"Acme\" (EUR, Europe/Berlin), status ACTIVE", out)
            self.assertNotIn(TOKEN, out + err)
            self.assertNotIn("app-secret-value", out + err)
        finally:
            os.environ.pop(layout.SDK_DIR_ENV)


class BridgeTest(unittest.TestCase):
    def test_writes_need_an_acceptance_covering_the_change(self):
        meta = FakeMeta()
        b = bridge.MetaAdsBridge(TOKEN, "act_42", sdk=meta.sdk)
        plan = contract.new_plan("act_42", "EUR", [sample_change()], "s", now=NOW)
        change = plan["changes"][0]
        with self.assertRaisesRegex(bridge.BridgeError, "not part of a sealed plan"):
            b.update_object(None, change)
        acceptance = contract.accept(plan, plan["seal"]["code"], NOW, "act_42")
        with self.assertRaisesRegex(bridge.BridgeError, "not part of a sealed plan"):
            b.update_object(acceptance, dict(change, after=50000))
        other = bridge.MetaAdsBridge(TOKEN, "act_43", sdk=meta.sdk)
        with self.assertRaisesRegex(bridge.BridgeError, "for act_42, not act_43"):
            other.update_object(acceptance, change)
        self.assertEqual(meta.updates, [])
        b.update_object(acceptance, change)
        self.assertEqual(meta.updates, [("111", {"daily_budget": 7500})])
        # Without both app credentials the calls are not signed.
        self.assertNotIn("app_secret", meta.init_kwargs)

    def test_sdk_errors_are_classified_and_redacted(self):
        meta = FakeMeta()
        b = bridge.MetaAdsBridge(TOKEN, "act_42", app_id="1", app_secret="app-secret-value", sdk=meta.sdk)
        for code, kind in [(190, "auth"), (17, "rate_limit"), (200, "permission"), (100, "invalid"), (2, "temporary")]:
            meta.fail_update["111"] = (code, f"failure mentioning {TOKEN} and app-secret-value")
            plan = contract.new_plan("act_42", "EUR", [sample_change()], "s", now=NOW)
            acceptance = contract.accept(plan, plan["seal"]["code"], NOW, "act_42")
            with self.assertRaises(bridge.BridgeError) as e:
                b.update_object(acceptance, plan["changes"][0])
            self.assertEqual(e.exception.kind, kind)
            self.assertNotIn(TOKEN, str(e.exception))
            self.assertNotIn("app-secret-value", str(e.exception))

    def test_a_missing_sdk_says_how_to_install_it(self):
        os.environ[layout.SDK_DIR_ENV] = tempfile.mkdtemp()
        try:
            with self.assertRaises(bridge.BridgeError) as e:
                bridge.MetaAdsBridge(TOKEN, "act_42")
            self.assertEqual(e.exception.kind, "sdk")
            self.assertIn("install_official_sdk.py", str(e.exception))
        finally:
            os.rmdir(os.environ.pop(layout.SDK_DIR_ENV))


# ---------------------------------------------------------------- the installer

FAKE_PYTHON = textwrap.dedent("""\
    #!{python}
    # Stands in for the interpreter: "-m pip" is answered here, all else runs the real one.
    import os, sys
    args = sys.argv[1:]
    if args[:2] == ["-m", "pip"]:
        if args[2] == "--version":
            print("pip 23.2"); sys.exit(0)
        with open(os.path.join(os.path.dirname(__file__), "pip-args.txt"), "w") as f:
            f.write("\\n".join(args))
        target = args[args.index("--target") + 1]
        os.makedirs(os.path.join(target, "facebook_business"))
        with open(os.path.join(target, "facebook_business", "__init" + "__.py"), "w") as f:
            f.write("__version__ = '{version}'\\n")
        sys.exit(0)
    os.execv({python!r}, [{python!r}] + args)
""")


class InstallerTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = Path(self.tmp.name)
        os.environ[layout.SDK_DIR_ENV] = str(self.dir / "sdk" / "facebook-business")

    def tearDown(self):
        os.environ.pop(layout.SDK_DIR_ENV)
        sys.path[:] = [p for p in sys.path if not p.startswith(self.tmp.name)]
        self.tmp.cleanup()

    def fake_python(self, version=layout.SDK_VERSION):
        path = self.dir / "python"
        path.write_text(FAKE_PYTHON.format(python=sys.executable, version=version))
        path.chmod(path.stat().st_mode | stat.S_IEXEC)
        return str(path)

    def test_pip_runs_isolated_pinned_binary_only_from_https(self):
        cmd = installer.pip_command("py", Path("/t"))
        for part in ["--isolated", "--only-binary=:all:", "--target", "/t", "--index-url", "https://pypi.org/simple",
                     f"facebook-business=={layout.SDK_VERSION}"]:
            self.assertIn(part, cmd)
        with self.assertRaises(installer.InstallError):
            installer.pip_command("py", Path("/t"), "http://mirror.example/simple")

    def test_install_checks_the_import_then_moves_the_folder_into_place(self):
        python = self.fake_python()
        message = installer.install(python, installer.DEFAULT_INDEX, force=False, log=lambda _: None)
        self.assertIn(f"installed facebook-business {layout.SDK_VERSION}", message)
        self.assertEqual(layout.installed_version(), layout.SDK_VERSION)
        self.assertEqual(layout.activate(), layout.sdk_dir())
        self.assertEqual(sys.path[0], str(layout.sdk_dir()))
        self.assertEqual([p.name for p in layout.sdk_dir().parent.iterdir()], ["facebook-business"])
        self.assertIn("--isolated", (self.dir / "pip-args.txt").read_text().splitlines())
        again = installer.install(python, installer.DEFAULT_INDEX, force=False, log=lambda _: None)
        self.assertIn("already installed", again)
        r = subprocess.run([sys.executable, str(SKILL / "scripts" / "install_official_sdk.py"), "--check",
                            "--python", python], capture_output=True, text=True,
                           env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"))
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("OK: facebook-business", r.stdout)

    def test_a_wrong_version_is_not_installed(self):
        with self.assertRaisesRegex(installer.InstallError, "expected " + layout.SDK_VERSION):
            installer.install(self.fake_python("1.0.0"), installer.DEFAULT_INDEX, force=True, log=lambda _: None)
        self.assertIsNone(layout.installed_version())
        self.assertEqual(list(layout.sdk_dir().parent.iterdir()), [])  # the staging folder is gone


if __name__ == "__main__":
    unittest.main(verbosity=2)
