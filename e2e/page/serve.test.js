import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import net from "node:net";
import path from "node:path";
import { fileURLToPath } from "node:url";

const serveJs = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../serve.js");

// Starts the page server as ./run --browser does; resolves with its first
// line of output, or with its exit code and output when it ends first.
function startServe(port) {
  const child = spawn(process.execPath, [serveJs, port], { stdio: ["ignore", "pipe", "pipe"] });
  let stdout = "";
  let stderr = "";
  return new Promise((resolve) => {
    child.stdout.on("data", (chunk) => {
      stdout += chunk;
      if (stdout.includes("\n")) resolve({ child, stdout, stderr, code: null });
    });
    child.stderr.on("data", (chunk) => { stderr += chunk; });
    child.on("close", (code) => resolve({ child, stdout, stderr, code }));
  });
}

function listenOnFreePort() {
  return new Promise((resolve) => {
    const blocker = net.createServer();
    blocker.listen(0, "127.0.0.1", () => resolve(blocker));
  });
}

test("a port the server cannot have ends it with one line that says why", async () => {
  const blocker = await listenOnFreePort();
  const taken = String(blocker.address().port);
  try {
    const cases = [
      { port: taken, code: 1, says: `port ${taken} on 127.0.0.1 is in use` },
      { port: "eighty", code: 2, says: `"eighty" is not a port number` },
      { port: "70000", code: 2, says: `"70000" is not a port number` },
    ];
    for (const c of cases) {
      const run = await startServe(c.port);
      assert.equal(run.code, c.code, `port ${c.port}: ${run.stderr}`);
      assert.equal(run.stdout, "", `port ${c.port}`);
      const lines = run.stderr.trimEnd().split("\n");
      assert.equal(lines.length, 1, `port ${c.port} printed:\n${run.stderr}`);
      assert.ok(lines[0].includes(c.says), `port ${c.port} printed: ${lines[0]}`);
    }
  } finally {
    await new Promise((r) => blocker.close(r));
  }
});

test("a free port serves the page at the address it prints", async () => {
  const run = await startServe("0");
  try {
    assert.equal(run.code, null, run.stderr);
    const address = run.stdout.match(/http:\/\/127\.0\.0\.1:[0-9]+\//)?.[0];
    assert.ok(address, run.stdout);
    const response = await fetch(address);
    assert.equal(response.status, 200);
    assert.match(await response.text(), /<title>The Velmound of Old King Orsolite<\/title>/);
  } finally {
    run.child.kill();
  }
});
