#!/usr/bin/env python3
"""The only code of this skill that talks to Meta: a thin layer over Meta's
official Business SDK (`facebook_business`), imported lazily from the
skill's private copy (see meta_sdk_layout.py).

Reads are plain methods. The one write, `update_object`, needs an
`Acceptance` from meta_ads_contract.accept(), that is a sealed plan the user
accepted, and sends exactly the field of one accepted change. SDK failures
become `BridgeError` with Meta's error code and message, with the access
token and app secret removed from every text.
"""
from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import meta_ads_contract as contract  # noqa: E402
import meta_sdk_layout as layout  # noqa: E402

LEVELS = ("campaign", "adset", "ad")
MAX_OBJECTS = 5000
MAX_INSIGHT_ROWS = 20000

ACCOUNT_FIELDS = ["id", "account_id", "name", "account_status", "currency", "timezone_name", "amount_spent",
                  "spend_cap", "balance", "disable_reason"]
OBJECT_FIELDS = {
    "campaign": ["id", "name", "status", "effective_status", "objective", "daily_budget", "lifetime_budget",
                 "bid_strategy", "start_time", "stop_time", "account_id"],
    "adset": ["id", "name", "status", "effective_status", "campaign_id", "daily_budget", "lifetime_budget",
              "bid_amount", "bid_strategy", "optimization_goal", "billing_event", "start_time", "end_time",
              "account_id"],
    "ad": ["id", "name", "status", "effective_status", "campaign_id", "adset_id", "account_id"],
}

# Meta error codes by what the user or the model can do about them.
AUTH_CODES = {102, 190}
RATE_CODES = {4, 17, 32, 613} | set(range(80000, 80015))
PERMISSION_CODES = {10} | set(range(200, 300))
TEMPORARY_CODES = {1, 2}


class BridgeError(Exception):
    def __init__(self, message: str, kind: str = "api", code=None, subcode=None, http_status=None):
        super().__init__(message)
        self.kind, self.code, self.subcode, self.http_status = kind, code, subcode, http_status


def redact(text: str, secrets) -> str:
    for s in secrets:
        if s and len(s) >= 6:
            text = text.replace(s, "[redacted]")
    return text


class Sdk:
    """The SDK classes this bridge uses."""

    def __init__(self, api, ad_account, campaign, ad_set, ad, request_error):
        self.FacebookAdsApi = api
        self.AdAccount = ad_account
        self.classes = {"campaign": campaign, "adset": ad_set, "ad": ad}
        self.FacebookRequestError = request_error


def load_sdk() -> Sdk:
    if layout.activate() is None:
        raise BridgeError(f"Meta's Business SDK ({layout.SDK_DISTRIBUTION} {layout.SDK_VERSION}) is not installed; "
                          "run: python3 install_official_sdk.py", kind="sdk")
    try:
        from facebook_business.api import FacebookAdsApi
        from facebook_business.adobjects.adaccount import AdAccount
        from facebook_business.adobjects.campaign import Campaign
        from facebook_business.adobjects.adset import AdSet
        from facebook_business.adobjects.ad import Ad
        from facebook_business.exceptions import FacebookRequestError
    except ImportError as e:
        raise BridgeError(f"Meta's Business SDK does not import ({e}); reinstall it with: "
                          "python3 install_official_sdk.py --force", kind="sdk") from None
    return Sdk(FacebookAdsApi, AdAccount, Campaign, AdSet, Ad, FacebookRequestError)


def _export(obj) -> dict:
    if hasattr(obj, "export_all_data"):
        return obj.export_all_data()
    return dict(obj)


class MetaAdsBridge:
    def __init__(self, access_token: str, account_id: str, app_id: str | None = None,
                 app_secret: str | None = None, sdk: Sdk | None = None, timeout: float = 60):
        if not access_token:
            raise BridgeError("META_ACCESS_TOKEN is not available to this skill", kind="auth")
        self.account_id = account_id
        self._secrets = [access_token, app_secret or ""]
        self.sdk = sdk or load_sdk()
        kwargs = {"access_token": access_token, "timeout": timeout, "crash_log": False}
        if app_id and app_secret:
            # With the app secret the SDK signs each call (appsecret_proof).
            kwargs.update(app_id=app_id, app_secret=app_secret)
        try:
            self.api = self.sdk.FacebookAdsApi.init(**kwargs)
        except TypeError:  # an SDK without the crash-report switch
            kwargs.pop("crash_log")
            self.api = self.sdk.FacebookAdsApi.init(**kwargs)

    # ------------------------------------------------------------ errors

    def _call(self, what: str, fn):
        try:
            return fn()
        except BridgeError:
            raise
        except self.sdk.FacebookRequestError as e:
            raise self._translate(what, e) from None
        except Exception as e:  # noqa: BLE001 - network and SDK faults become one error type
            raise BridgeError(redact(f"{what}: {type(e).__name__}: {e}", self._secrets), kind="network") from None

    def _translate(self, what: str, e) -> BridgeError:
        def attr(name):
            f = getattr(e, name, None)
            try:
                return f() if callable(f) else f
            except Exception:  # noqa: BLE001
                return None
        code, subcode = attr("api_error_code"), attr("api_error_subcode")
        message = attr("api_error_message") or "no message"
        user_msg = attr("api_error_user_msg") if hasattr(e, "api_error_user_msg") else None
        status = attr("http_status")
        kind = ("auth" if code in AUTH_CODES else "rate_limit" if code in RATE_CODES
                else "permission" if code in PERMISSION_CODES else "temporary" if code in TEMPORARY_CODES
                else "invalid" if code == 100 else "api")
        text = f"{what}: Meta error {code}" + (f"/{subcode}" if subcode else "") + f": {message}"
        if user_msg and user_msg not in text:
            text += f" ({user_msg})"
        return BridgeError(redact(text, self._secrets), kind=kind, code=code, subcode=subcode, http_status=status)

    # ------------------------------------------------------------ reads

    def _object(self, level: str, object_id: str):
        if level not in LEVELS:
            raise BridgeError(f"unknown level {level!r}; use campaign, adset or ad", kind="usage")
        if not contract.OBJECT_ID_RE.fullmatch(str(object_id)):
            raise BridgeError(f"not an object id: {object_id!r}", kind="usage")
        return self.sdk.classes[level](str(object_id))

    def account(self, fields=None) -> dict:
        acc = self.sdk.AdAccount(self.account_id)
        return self._call("reading the ad account",
                          lambda: _export(acc.api_get(fields=list(fields or ACCOUNT_FIELDS))))

    def get_object(self, level: str, object_id: str, fields=None) -> dict:
        obj = self._object(level, object_id)
        data = self._call(f"reading {level} {object_id}",
                          lambda: _export(obj.api_get(fields=list(fields or OBJECT_FIELDS[level]))))
        owner = str(data.get("account_id", ""))
        if owner and "act_" + owner.replace("act_", "") != self.account_id:
            raise BridgeError(f"{level} {object_id} belongs to account act_{owner.replace('act_', '')}, "
                              f"not to {self.account_id}", kind="permission")
        return data

    def list_objects(self, level: str, fields=None, statuses=None, parent: tuple | None = None,
                     limit: int = 200) -> list:
        if level not in LEVELS:
            raise BridgeError(f"unknown level {level!r}; use campaign, adset or ad", kind="usage")
        limit = max(1, min(int(limit), MAX_OBJECTS))
        params = {"limit": min(limit, 500)}
        if statuses:
            params["effective_status"] = list(statuses)
        method = {"campaign": "get_campaigns", "adset": "get_ad_sets", "ad": "get_ads"}[level]
        source = self.sdk.AdAccount(self.account_id)
        if parent:
            source = self._object(*parent)
        fields = list(fields or OBJECT_FIELDS[level])

        def fetch():
            out = []
            for obj in getattr(source, method)(fields=fields, params=params):
                out.append(_export(obj))
                if len(out) >= limit:
                    break
            return out
        return self._call(f"listing {level}s", fetch)

    def insights(self, level: str, object_id: str | None, fields, params: dict, limit: int = 5000) -> list:
        limit = max(1, min(int(limit), MAX_INSIGHT_ROWS))
        source = self.sdk.AdAccount(self.account_id) if not object_id else self._object(level, object_id)
        params = dict(params)
        if level != "account" and not object_id:
            params["level"] = level

        def fetch():
            out = []
            for row in source.get_insights(fields=list(fields), params=params):
                out.append(_export(row))
                if len(out) >= limit:
                    break
            return out
        return self._call("reading insights", fetch)

    # ------------------------------------------------------------ the write

    def update_object(self, acceptance: contract.Acceptance, change: dict) -> None:
        """Sends one accepted change. Refuses anything the acceptance does not cover."""
        if not isinstance(acceptance, contract.Acceptance) or not acceptance.covers(change):
            raise BridgeError("refused: this change is not part of a sealed plan that the user accepted",
                              kind="refused")
        if acceptance.account_id != self.account_id:
            raise BridgeError(f"refused: the accepted plan is for {acceptance.account_id}, not {self.account_id}",
                              kind="refused")
        obj = self._object(change["object_type"], change["object_id"])
        params = contract.update_params(change)
        self._call(f"change {change['id']} ({change['object_type']} {change['object_id']})",
                   lambda: obj.api_update(params=params))
