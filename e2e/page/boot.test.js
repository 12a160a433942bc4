import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage, startGame } from "../browser.js";

const welcome = "Welcome to The Velmound of Old King Orsolite, version 2.0.78.";
const clean = (s) => s.replace(/\u200B$/, "");

test("in a plain browser the game waits for Start; Enter on it speaks the welcome first and the loop steps", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 15000 });
    assert.equal(await page.title(), "The Velmound of Old King Orsolite");
    assert.doesNotMatch(await page.evaluate(() => document.getElementById("status").textContent),
                        /could not load/);
    // Outside macOS the boot lifts the initial inert state of the app.
    assert.equal(await page.evaluate(() => document.getElementById("app").hasAttribute("inert")), false);
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(await page.evaluate(() => window.__ambervaultTesting.steps ?? 0), 0, "nothing runs before Start");
    assert.equal(await page.evaluate(() => document.querySelectorAll("#transcript p").length), 0);

    await startGame(page);
    assert.deepEqual(await page.evaluate(() => [document.getElementById("start").hidden,
                                                document.getElementById("intro").hidden]), [true, true]);
    await page.waitForFunction(() => document.querySelector("#transcript p") !== null, null, { timeout: 10000 });
    const first = await page.evaluate(() => document.querySelector("#transcript p").textContent);
    assert.equal(clean(first), welcome);
    await page.waitForFunction((l) => document.getElementById("live").textContent.replace(/\u200B$/, "") === l,
      welcome, { timeout: 10000 });
    const steps = await page.evaluate(() => window.__ambervaultTesting.steps);
    await page.waitForFunction((n) => window.__ambervaultTesting.steps > n + 10, steps, { timeout: 15000 });
    // One Enter started one game: the welcome is there once.
    assert.equal(await page.evaluate(() => [...document.querySelectorAll("#transcript p")]
      .filter((p) => p.textContent.startsWith("Welcome to")).length), 1);
    const errors = consoleLines.filter((l) => l.type === "error" || l.type === "pageerror");
    assert.deepEqual(errors, []);
  } finally {
    await session.close();
  }
});

test("an exception thrown in a page callback is reported and the game runs on", async () => {
  const session = await openPage("?testing=1&selfcheck=throw");
  try {
    const { page, consoleLines } = session;
    await startGame(page);
    const before = await page.evaluate(() => window.__ambervaultTesting.steps);
    await page.waitForFunction((n) => window.__ambervaultTesting.steps > n + 10, before, { timeout: 15000 });
    const reported = consoleLines.filter((l) => l.type === "error" && l.text.includes("self-check: a callback threw"));
    assert.equal(reported.length, 1);
    assert.deepEqual(consoleLines.filter((l) => l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});

// Counts the sounds the page starts, by their length, before the page's
// own scripts run.
function countSoundStarts() {
  window.__soundStarts = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.__soundStarts.push(this.buffer ? this.buffer.duration : 0);
    return start.apply(this, args);
  };
}

test("Alt+J and Alt+S switch the speech output, and the history keys step to the wall at the ends", async () => {
  const session = await openPage("?testing=1", { initScript: countSoundStarts });
  try {
    const { page, consoleLines } = session;
    await startGame(page);
    await page.waitForFunction(() => document.querySelector("#transcript p") !== null, null, { timeout: 10000 });
    const lines = () => page.evaluate(() => [...document.querySelectorAll("#transcript p")].map((p) => p.textContent));
    await page.keyboard.press("Alt+KeyJ");
    await page.waitForFunction(() => document.getElementById("transcript").textContent.includes("Your screen reader speaks."),
                               null, { timeout: 5000 });
    await page.keyboard.press("Alt+KeyS");
    await page.waitForFunction(() => document.getElementById("transcript").textContent.includes("The game's own voice speaks."),
                               null, { timeout: 5000 });
    const said = await lines();
    assert.ok(said.length >= 3, JSON.stringify(said));
    // "[" steps back through the history (the steps are not kept in it).
    await page.keyboard.press("BracketLeft");
    await page.waitForFunction((n) => document.querySelectorAll("#transcript p").length > n, said.length,
                               { timeout: 5000 });
    const reviewed = await lines();
    assert.equal(clean(reviewed[reviewed.length - 1]), clean(said[said.length - 1]));
    const fetched = () => page.evaluate(() => performance.getEntriesByType("resource")
      .filter((r) => r.name.includes("WalkWall")).length);
    // Sounds before the history keys (the intro's end) are not the wall.
    const soundsBefore = await page.evaluate(() => window.__soundStarts.length);
    await page.keyboard.press("Control+BracketLeft");  // the oldest
    await page.keyboard.press("BracketLeft");          // beyond it: the wall
    await page.waitForFunction(() => performance.getEntriesByType("resource")
      .some((r) => r.name.includes("WalkWall")), null, { timeout: 5000 });
    assert.ok(await fetched() >= 1);
    // The next sound at the title is the wall: it plays again beyond the
    // newest line.
    await page.waitForFunction((n) => window.__soundStarts.length > n, soundsBefore, { timeout: 5000 });
    const wall = await page.evaluate((n) => window.__soundStarts[n], soundsBefore);
    const walls = () => page.evaluate((d) => window.__soundStarts.filter((x) => x === d).length, wall);
    const before = await walls();
    await page.keyboard.press("Control+BracketRight");  // the newest
    await page.keyboard.press("BracketRight");          // beyond it: the wall
    await page.waitForFunction(([d, n]) => window.__soundStarts.filter((x) => x === d).length > n,
                               [wall, before], { timeout: 5000 });
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});

test("Ctrl cuts the line being read, and the next line comes at once", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await startGame(page);
    await page.waitForFunction(() => document.querySelector("#transcript p") !== null, null, { timeout: 10000 });
    // The screen reader's output holds each line in the live region for as
    // long as it takes to read it.
    await page.keyboard.press("Alt+KeyJ");
    await page.waitForFunction(() => document.getElementById("live").textContent.startsWith("Your screen reader speaks."),
                               null, { timeout: 5000 });
    const long = Array.from({ length: 120 }, (_, i) => `word${i}`).join(" ");
    await page.evaluate((l) => {
      window.__ambervaultTesting.speak(l);
      window.__ambervaultTesting.speak("The next line.");
    }, long);
    await page.waitForFunction(() => document.getElementById("live").textContent.startsWith("word0"), null,
                               { timeout: 10000 });
    await new Promise((r) => setTimeout(r, 300));
    assert.match(await page.evaluate(() => document.getElementById("live").textContent), /^word0/);
    await page.keyboard.press("Control");
    await page.waitForFunction(() => document.getElementById("live").textContent.startsWith("The next line."), null,
                               { timeout: 2000 });
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
