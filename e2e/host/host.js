// Starts the real host under the test's Xvfb display with a probe script,
// and reads what the probe reports through the page's console (one line
// "PROBE <json>" per report).
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const buildDir = path.resolve(here, "../../build/host");
export const realHost = path.join(buildDir, "ambervault");
export const fixtureHost = path.join(buildDir, "ambervault-fixture");

export function tempDataHome() {
  return fs.mkdtempSync(path.join(os.tmpdir(), "ambervault-host-"));
}

// probe: JavaScript run in the page at document end. It may call
// report(value) to send a value back.
export function startHost({ executable = fixtureHost, probe = "", dataHome = tempDataHome(), env = {} } = {}) {
  const probeFile = path.join(dataHome, "probe.js");
  const prelude = `const report = (value) => console.log("PROBE " + JSON.stringify(value));\n`;
  fs.writeFileSync(probeFile, `(async () => { ${prelude}${probe}\n})().catch((e) => console.log("PROBE " + JSON.stringify({ probeError: String(e && e.stack || e) })));`);
  const child = spawn(executable, ["--probe", probeFile], {
    env: { ...process.env, XDG_DATA_HOME: dataHome, ...env },
    stdio: ["ignore", "pipe", "pipe"],
  });
  const reports = [];
  const trace = (text) => { if (process.env.AV_HOST_TRACE) fs.appendFileSync(path.join(dataHome, "trace.log"), `[test] ${text}\n`); };
  const waiters = [];
  let pendingLines = "";
  let stderr = "";
  const exited = new Promise((resolve) => child.on("exit", (code, signal) => resolve({ code, signal })));
  // WebKit writes the page's console to standard error or output, by version.
  const onLines = (chunk) => {
    pendingLines += chunk;
    let at;
    while ((at = pendingLines.indexOf("\n")) >= 0) {
      const line = pendingLines.slice(0, at);
      pendingLines = pendingLines.slice(at + 1);
      const mark = line.indexOf("PROBE ");
      if (mark < 0) continue;
      reports.push(JSON.parse(line.slice(mark + 6)));
      for (const w of waiters.splice(0)) w();
    }
  };
  child.stdout.on("data", onLines);
  child.stderr.on("data", (chunk) => { stderr += chunk; onLines(chunk); if (process.env.AV_HOST_TRACE) fs.appendFileSync(path.join(dataHome, "trace.log"), chunk); });
  return {
    child, dataHome, exited, reports,
    get stderr() { return stderr; },
    // The next report that passes the test, waiting up to timeoutMs.
    async report(test = () => true, timeoutMs = 20000) {
      const deadline = Date.now() + timeoutMs;
      for (;;) {
        const found = reports.find(test);
        if (found) { trace(`report ${JSON.stringify(found).slice(0, 80)}`); return found; }
        if (Date.now() > deadline) throw new Error("no such report; got " + JSON.stringify(reports) + "\nstderr:\n" + stderr);
        await Promise.race([new Promise((r) => waiters.push(r)), new Promise((r) => setTimeout(r, 200)), exited]);
      }
    },
    windowId() { return findWindow(child.pid); },
    async close() {
      const id = await findWindow(child.pid);
      trace(`closing window ${id}`);
      closeWindow(id);
      return exited;
    },
    kill() { try { child.kill("SIGKILL"); } catch {} },
  };
}

// The X window of the host with this process id (xdotool), waiting for it.
export async function findWindow(pid, timeoutMs = 15000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    try {
      // --all: every condition must hold (xdotool's default is any of them).
      const out = execFileSync("xdotool", ["search", "--all", "--onlyvisible", "--pid", String(pid), "--name", "."], { encoding: "utf8" });
      const ids = out.trim().split("\n").filter(Boolean);
      if (ids.length) return ids[ids.length - 1];
    } catch {}
    if (Date.now() > deadline) throw new Error("the host's window did not appear");
    await new Promise((r) => setTimeout(r, 100));
  }
}

export function xdotool(...args) {
  return execFileSync("xdotool", args, { encoding: "utf8" });
}

// Asks the window to close as a window manager's close button does.
export function closeWindow(id) {
  execFileSync(path.join(buildDir, "send_close"), [id]);
}
