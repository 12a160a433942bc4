import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage, startGame } from "../browser.js";

// Headless chromium offers speech synthesis but has no voices: its first
// utterance fails, so every line must reach the live region instead.
const ZWSP = "\u200B";
const stripMark = (s) => s.replace(/\u200B$/, "");

async function booted() {
  const session = await openPage();
  await session.page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 15000 });
  return session;
}

// Records every line the live region shows, then says the lines and waits
// until the region has shown as many more.
async function sayAndHear(page, lines) {
  return page.evaluate(async (said) => {
    const live = document.getElementById("live");
    const shown = [];
    const observer = new MutationObserver(() => {
      if (live.firstElementChild) shown.push(live.firstElementChild.textContent);
    });
    observer.observe(live, { childList: true });
    for (const l of said) window.__ambervaultTesting.speak(l);
    const until = Date.now() + 15000;
    while (shown.filter((s) => said.includes(s.replace(/\u200B$/, ""))).length < said.length && Date.now() < until)
      await new Promise((r) => setTimeout(r, 50));
    observer.disconnect();
    return shown.filter((s) => said.includes(s.replace(/\u200B$/, "")));
  }, lines);
}

test("the game's first line reaches the transcript and the live region, and the status warns of no voice", async () => {
  const session = await booted();
  try {
    const { page, consoleLines } = session;
    await startGame(page);
    await page.waitForFunction(() => document.querySelector("#transcript p") !== null, null, { timeout: 10000 });
    const first = await page.evaluate(() => document.querySelector("#transcript p").textContent);
    assert.ok(first.length > 0, "the transcript holds the game's first line");
    await page.waitForFunction((l) => document.getElementById("live").textContent.replace(/\u200B$/, "") === l,
      first, { timeout: 10000 });
    await page.waitForFunction(() => document.getElementById("status").classList.contains("warn"), null,
      { timeout: 10000 });
    const status = await page.evaluate(() => document.getElementById("status").textContent);
    assert.match(status, /^Speech failed \(.+\): no voice is available\.$/);
    assert.ok(consoleLines.some((l) => l.type === "warning" && l.text.startsWith("Speech synthesis failed:")));
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});

test("every line reaches the live region in order, and a repeated line is marked", async () => {
  const session = await booted();
  try {
    const { page } = session;
    const heard = await sayAndHear(page, ["Line one", "Same", "Same", "Line \u00e9 three"]);
    assert.deepEqual(heard.map(stripMark), ["Line one", "Same", "Same", "Line \u00e9 three"]);
    // Of two equal lines in a row exactly one carries the zero-width space.
    assert.notEqual(heard[1], heard[2]);
    assert.equal([heard[1], heard[2]].filter((s) => s.endsWith(ZWSP)).length, 1);
    // The region holds one line at a time; the transcript keeps them all.
    assert.equal(await page.evaluate(() => document.getElementById("live").children.length), 1);
    const transcript = await page.evaluate(() => [...document.querySelectorAll("#transcript p")].map((p) => p.textContent));
    assert.deepEqual(transcript.slice(-4), ["Line one", "Same", "Same", "Line \u00e9 three"]);
  } finally {
    await session.close();
  }
});

test("odd lines are shown safely: control characters, a very long line", async () => {
  const session = await booted();
  try {
    const { page, consoleLines } = session;
    const shown = await page.evaluate(async () => {
      window.__ambervaultTesting.speak("a\u0000b\u0007c");
      const live = document.getElementById("live");
      const until = Date.now() + 10000;
      while (!/^a.b.c/.test(live.textContent) && Date.now() < until) await new Promise((r) => setTimeout(r, 50));
      return live.textContent;
    });
    assert.equal(stripMark(shown), "a b c");
    const long = "word ".repeat(20000).trim();
    await page.evaluate((l) => window.__ambervaultTesting.speak(l), long);
    const last = await page.evaluate(() => [...document.querySelectorAll("#transcript p")].at(-1).textContent.length);
    assert.equal(last, long.length);
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
