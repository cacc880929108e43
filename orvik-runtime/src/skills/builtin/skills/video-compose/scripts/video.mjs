#!/usr/bin/env node
// Starts the video engine of the installed video runtime:
//   node video.mjs doctor              what is installed, exit 0 when all is there
//   node video.mjs <command> [args...] runs the engine's command (help, check, still, render, ...)
// The engine is the entry script named by ORVIK_VIDEO_ENTRY, or
// orvik-video/index.mjs under ORVIK_VIDEO_HOME; it runs on the Node of the
// Node runtime (ORVIK_NODE_RUNTIME_ROOT/bin/node) when that exists, else on
// the Node running this script, and finds ffmpeg and ffprobe through
// HYPERFRAMES_FFMPEG_PATH and HYPERFRAMES_FFPROBE_PATH (filled in from
// ORVIK_VIDEO_HOME/ffmpeg/ when unset). Arguments, output and the exit status
// pass through unchanged; exit status 3 means the runtime is not installed.
import { spawn, spawnSync } from "node:child_process";
import { existsSync, statSync } from "node:fs";
import { constants } from "node:os";
import { join } from "node:path";

const env = { ...process.env };
const isFile = (p) => { try { return !!p && statSync(p).isFile(); } catch { return false; } };
const value = (name) => (env[name] ?? "").trim();

function locate() {
  const home = value("ORVIK_VIDEO_HOME");
  const entry = [value("ORVIK_VIDEO_ENTRY"), home && join(home, "orvik-video", "index.mjs")].find(isFile) ?? null;
  const tool = (name, variable) => [value(variable), home && join(home, "ffmpeg", name)].find(isFile) ?? null;
  const runtimeNode = value("ORVIK_NODE_RUNTIME_ROOT") && join(value("ORVIK_NODE_RUNTIME_ROOT"), "bin", "node");
  return {
    entry,
    node: isFile(runtimeNode) ? runtimeNode : process.execPath,
    ffmpeg: tool("ffmpeg", "HYPERFRAMES_FFMPEG_PATH"),
    ffprobe: tool("ffprobe", "HYPERFRAMES_FFPROBE_PATH"),
  };
}

const NOT_INSTALLED =
  "the video runtime is not installed (ORVIK_VIDEO_ENTRY and ORVIK_VIDEO_HOME name no engine). It is " +
  "installed when the video-compose skill is enabled in Settings → Skills and a run starts; tell the user.";

function doctor(found) {
  const version = spawnSync(found.node, ["--version"], { encoding: "utf8" });
  const rows = [
    ["node", found.node, version.status === 0 ? version.stdout.trim() : "does not start"],
    ["engine", found.entry, ""],
    ["ffmpeg", found.ffmpeg, ""],
    ["ffprobe", found.ffprobe, ""],
  ];
  for (const [what, path, note] of rows) console.log(`${what.padEnd(8)} ${path ?? "missing"}${note ? ` (${note})` : ""}`);
  const ok = version.status === 0 && rows.every(([, path]) => path);
  console.log(ok ? "OK: the video runtime is ready" : `FAILED: ${found.entry ? "ffmpeg or ffprobe is missing" : NOT_INSTALLED}`);
  return ok ? 0 : 1;
}

const args = process.argv.slice(2);
const found = locate();
if (!args.length || args[0] === "--help") {
  console.error("usage: node video.mjs doctor | <engine command> [args...]   (node video.mjs help lists the engine's commands)");
  process.exit(2);
}
if (args[0] === "doctor") process.exit(doctor(found));
if (!found.entry) {
  console.error(NOT_INSTALLED);
  process.exit(3);
}
if (found.ffmpeg) env.HYPERFRAMES_FFMPEG_PATH = found.ffmpeg;
if (found.ffprobe) env.HYPERFRAMES_FFPROBE_PATH = found.ffprobe;
if (!existsSync(found.node)) {
  console.error(`cannot start the engine: ${found.node} is missing`);
  process.exit(3);
}
const child = spawn(found.node, [found.entry, ...args], { stdio: "inherit", env });
for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"]) process.on(signal, () => child.kill(signal));
child.on("error", (e) => {
  console.error(`cannot start the engine: ${e.message}`);
  process.exit(3);
});
child.on("exit", (code, signal) => process.exit(code ?? 128 + (constants.signals[signal] ?? 1)));
