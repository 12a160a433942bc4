import { test } from "node:test";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";
import { openPage, chromiumPath } from "../browser.js";
import { startServer } from "../serve.js";

// Runs a sound command in the page and returns its reply.
function sound(page, command, argument = "") {
  return page.evaluate(
    ([c, a]) => new Promise((resolve) => window.__ambervaultAudio(c, a, resolve)),
    [command, argument]);
}

async function booted(page) {
  await page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 15000 });
}

const warnings = (lines) => lines.filter((l) => l.type === "warning").map((l) => l.text);

test("after unlock a cue plays and ends, unknown and missing cues are silent with a warning", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await booted(page);
    assert.equal(await sound(page, "play", "ping"), "none", "silent before unlock");
    assert.equal(await sound(page, "unlock"), "running");

    const played = JSON.parse(await sound(page, "playAndWait", "ping"));
    assert.equal(played.settled, true);
    // The file is 0.3 s long at rate 1: the wait ends with the sound.
    assert.ok(played.ms >= 250 && played.ms < 2000, `ping took ${played.ms} ms`);

    assert.equal(await sound(page, "play", "Nope"), "none");
    assert.ok(warnings(consoleLines).includes("unknown cue Nope"));

    const silent = JSON.parse(await sound(page, "playAndWait", "dragoncry"));
    assert.equal(silent.settled, true);
    assert.ok(silent.ms < 1000, `a missing file settled after ${silent.ms} ms`);
    assert.ok(warnings(consoleLines).includes("cue dragoncry: dragoncry.wav: HTTP 404"), JSON.stringify(warnings(consoleLines)));
    assert.deepEqual(consoleLines.filter((l) => l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});

test("every cue with a file decodes in the page; only the cues without files warn", async (t) => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await booted(page);
    await sound(page, "unlock");
    const decoded = JSON.parse(await sound(page, "decodeAll"));
    assert.equal(decoded.cues, 172);
    const failed = warnings(consoleLines).filter((w) => w.startsWith("preload "));
    assert.equal(failed.length, 47, failed.join("\n"));
    assert.ok(failed.every((w) => w.endsWith(".wav: HTTP 404")), failed.join("\n"));
    const start = JSON.parse(await sound(page, "startCost", "ping"));
    assert.equal(start.started, true);
    t.diagnostic(`decoding every cue took ${Math.round(decoded.ms)} ms; starting a loaded cue took ${start.ms.toFixed(3)} ms`);
  } finally {
    await session.close();
  }
});

test("a page that will not start sound before a gesture never holds a waiting flow", async () => {
  // No autoplay flag here: the context stays suspended without a gesture.
  const server = await startServer(0);
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args: ["--disable-gpu"] });
  try {
    const page = await browser.newPage();
    const lines = [];
    page.on("console", (msg) => lines.push({ type: msg.type(), text: msg.text() }));
    await page.goto(`http://127.0.0.1:${server.address().port}/?testing=1`);
    await booted(page);
    const state = await sound(page, "unlock");
    const played = JSON.parse(await sound(page, "playAndWait", "ping"));
    assert.equal(played.settled, true);
    assert.ok(played.ms < 3000, `settled after ${played.ms} ms`);
    if (state !== "running") {
      assert.ok(warnings(lines).some((w) => w.startsWith("audio: ")), JSON.stringify(warnings(lines)));
    }
  } finally {
    await browser.close();
    await new Promise((r) => server.close(r));
  }
});
