#!/usr/bin/env python3
"""Installs Meta's official Business SDK for this skill.

    python3 install_official_sdk.py            # install when missing
    python3 install_official_sdk.py --check    # only report
    python3 install_official_sdk.py --dry-run  # show the pip command
    python3 install_official_sdk.py --force    # reinstall

The SDK is the `facebook-business` package at the one version this skill is
written for, from the Python Package Index, as binary wheels only (no build
scripts run during the install), into a private folder (see
meta_sdk_layout.py). pip runs isolated from the user's pip configuration
and environment variables, so that neither can redirect the download. The
new folder replaces the old one only after the SDK imports from it with the
expected version.
"""
from __future__ import annotations

import argparse
import datetime as dt
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import meta_sdk_layout as layout  # noqa: E402

DEFAULT_INDEX = "https://pypi.org/simple"
PIP_TIMEOUT_SECONDS = 15 * 60
MAX_LOG_CHARS = 4000


class InstallError(Exception):
    pass


def pip_command(python: str, target: Path, index_url: str = DEFAULT_INDEX) -> list:
    if not index_url.startswith("https://"):
        raise InstallError(f"the package index must be an https address, not {index_url}")
    return [python, "-m", "pip", "install", "--isolated", "--disable-pip-version-check", "--no-input",
            "--no-warn-script-location", "--only-binary=:all:", "--no-compile", "--target", str(target),
            "--index-url", index_url, f"{layout.SDK_DISTRIBUTION}=={layout.SDK_VERSION}"]


def probe_command(python: str, folder: Path) -> list:
    """Imports the SDK from `folder` alone and prints its version and location."""
    code = ("import sys; sys.path.insert(0, sys.argv[1]); import importlib; "
            f"m = importlib.import_module('{layout.SDK_MODULE}'); "
            "print(getattr(m, '__version__', '')); print(m.__file__)")
    return [python, "-I", "-c", code, str(folder)]


def probe(python: str, folder: Path) -> str:
    """The SDK version importable from `folder`; InstallError when it does not
    import, comes from elsewhere, or has another version."""
    try:
        done = subprocess.run(probe_command(python, folder), capture_output=True, text=True, timeout=120)
    except (OSError, subprocess.TimeoutExpired) as e:
        raise InstallError(f"cannot run {python}: {e}") from None
    if done.returncode != 0:
        raise InstallError("the SDK does not import: " + done.stderr.strip()[-MAX_LOG_CHARS:])
    lines = done.stdout.strip().splitlines()
    version = lines[0].strip() if lines else ""
    where = Path(lines[1]).resolve() if len(lines) > 1 else None
    if where is None or Path(folder).resolve() not in where.parents:
        raise InstallError(f"the SDK was imported from {where}, not from {folder}")
    if version != layout.SDK_VERSION:
        raise InstallError(f"found {layout.SDK_MODULE} {version or '(no version)'}, expected {layout.SDK_VERSION}")
    return version


def commit(staging: Path, final: Path, python: str) -> None:
    """Writes the marker and moves the checked staging folder into place."""
    marker = {"distribution": layout.SDK_DISTRIBUTION, "version": layout.SDK_VERSION,
              "installedAt": dt.datetime.now(dt.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ"),
              "python": python}
    (staging / layout.MARKER).write_text(json.dumps(marker, indent=2) + "\n", encoding="utf-8")
    old = None
    if final.exists():
        old = final.with_name(final.name + ".old")
        if old.exists():
            shutil.rmtree(old)
        final.rename(old)
    staging.rename(final)
    if old is not None:
        shutil.rmtree(old, ignore_errors=True)


def install(python: str, index_url: str, force: bool, log=print) -> str:
    final = layout.sdk_dir()
    if not force and layout.installed_version() == layout.SDK_VERSION:
        try:
            probe(python, final)
            return f"OK: {layout.SDK_DISTRIBUTION} {layout.SDK_VERSION} is already installed in {final}"
        except InstallError as e:
            log(f"the installed copy is unusable ({e}); reinstalling")
    try:
        check = subprocess.run([python, "-m", "pip", "--version"], capture_output=True, text=True, timeout=120)
    except (OSError, subprocess.TimeoutExpired) as e:
        raise InstallError(f"cannot run {python}: {e}") from None
    if check.returncode != 0:
        raise InstallError(f"pip is not available for {python}; the application's Python runtime includes it, "
                           "so make sure this script runs with that Python")
    final.parent.mkdir(parents=True, exist_ok=True)
    staging = Path(tempfile.mkdtemp(prefix=".staging-", dir=final.parent))
    try:
        cmd = pip_command(python, staging, index_url)
        log("running: " + " ".join(cmd))
        try:
            done = subprocess.run(cmd, capture_output=True, text=True, timeout=PIP_TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            raise InstallError(f"pip did not finish within {PIP_TIMEOUT_SECONDS // 60} minutes") from None
        if done.returncode != 0:
            raise InstallError("pip failed:\n" + (done.stderr or done.stdout).strip()[-MAX_LOG_CHARS:])
        version = probe(python, staging)
        commit(staging, final, python)
    except BaseException:
        shutil.rmtree(staging, ignore_errors=True)
        raise
    return f"OK: installed {layout.SDK_DISTRIBUTION} {version} in {final}"


def main(argv=None) -> int:
    p = argparse.ArgumentParser(description="Install Meta's official Business SDK for the meta-ads-operator skill.")
    p.add_argument("--check", action="store_true", help="only report whether the SDK is installed")
    p.add_argument("--dry-run", action="store_true", help="print the pip command without running it")
    p.add_argument("--force", action="store_true", help="reinstall even when installed")
    p.add_argument("--index-url", default=DEFAULT_INDEX, help="an https package index (a mirror of PyPI)")
    p.add_argument("--python", default=sys.executable, help=argparse.SUPPRESS)
    a = p.parse_args(argv)
    try:
        if a.check:
            found = layout.installed_version()
            if found != layout.SDK_VERSION:
                print(f"MISSING: {layout.SDK_DISTRIBUTION} {layout.SDK_VERSION} is not installed in {layout.sdk_dir()}"
                      f"; run: python3 install_official_sdk.py")
                return 1
            probe(a.python, layout.sdk_dir())
            print(f"OK: {layout.SDK_DISTRIBUTION} {found} in {layout.sdk_dir()}")
            return 0
        if a.dry_run:
            print(" ".join(pip_command(a.python, layout.sdk_dir(), a.index_url)))
            return 0
        print(install(a.python, a.index_url, a.force))
        return 0
    except (InstallError, OSError) as e:
        print(f"ERROR: {e}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
