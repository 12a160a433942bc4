import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage } from "../browser.js";

test("the page loads, the module boots without console errors and the loop steps", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 15000 });
    const first = await page.evaluate(() => window.__ambervaultTesting.steps ?? 0);
    await page.waitForFunction((n) => (window.__ambervaultTesting.steps ?? 0) > n + 10, first, { timeout: 15000 });
    assert.equal(await page.title(), "The Velmound of Old King Orsolite");
    assert.doesNotMatch(await page.evaluate(() => document.getElementById("status").textContent),
                        /could not load/);
    // Outside macOS the boot lifts the initial inert state of the app.
    assert.equal(await page.evaluate(() => document.getElementById("app").hasAttribute("inert")), false);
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
    await page.waitForFunction(() => (window.__ambervaultTesting?.steps ?? 0) > 5, null, { timeout: 15000 });
    const before = await page.evaluate(() => window.__ambervaultTesting.steps);
    await page.waitForFunction((n) => window.__ambervaultTesting.steps > n + 10, before, { timeout: 15000 });
    const reported = consoleLines.filter((l) => l.type === "error" && l.text.includes("self-check: a callback threw"));
    assert.equal(reported.length, 1);
    assert.deepEqual(consoleLines.filter((l) => l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
