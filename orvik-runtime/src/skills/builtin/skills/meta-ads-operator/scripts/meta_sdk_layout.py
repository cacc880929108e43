#!/usr/bin/env python3
"""Where this skill keeps its copy of Meta's official Business SDK.

The SDK is installed once by install_official_sdk.py into a folder of its
own in the user's home (never into the skill folder, which the application
replaces on updates, and never into the shared Python environment), pinned
to one version. The other scripts call `activate()` before importing it.
"""
from __future__ import annotations

import json
import os
import sys
from pathlib import Path

SDK_DISTRIBUTION = "facebook-business"
SDK_MODULE = "facebook_business"
SDK_VERSION = "26.0.3"
SDK_DIR_ENV = "META_ADS_SDK_DIR"
MARKER = ".installed.json"


def parse_json(text):
    """json.loads, with input nested too deeply for the parser reported as
    ValueError like any other malformed JSON."""
    try:
        return json.loads(text)
    except RecursionError:
        raise ValueError("JSON nested too deeply") from None


def sdk_dir() -> Path:
    configured = os.environ.get(SDK_DIR_ENV, "").strip()
    if configured:
        return Path(configured).expanduser()
    return (Path.home() / ".orvik" / "skill-data" / "meta-ads-operator" / "sdk"
            / f"{SDK_DISTRIBUTION}-{SDK_VERSION}")


def marker_path() -> Path:
    return sdk_dir() / MARKER


def installed_version() -> str | None:
    """The version the installer recorded, or None when it is not installed."""
    try:
        path = marker_path()
        if not path.is_file() or path.stat().st_size > 65536:
            return None
        data = parse_json(path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        return None
    return data.get("version") if isinstance(data, dict) else None


def activate() -> Path | None:
    """Puts the pinned SDK first on the import path; None when it is missing."""
    if installed_version() != SDK_VERSION:
        return None
    folder = str(sdk_dir())
    if folder not in sys.path:
        sys.path.insert(0, folder)
    return sdk_dir()


if __name__ == "__main__":
    found = installed_version()
    print(f"{SDK_DISTRIBUTION} {SDK_VERSION} in {sdk_dir()}: "
          + ("installed" if found == SDK_VERSION else f"not installed (found {found})" if found else "not installed"))
