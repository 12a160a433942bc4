import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage, startGame } from "../browser.js";

// The transcript's lines, from the given one on.
function linesFrom(page, from) {
  return page.evaluate((n) => [...document.querySelectorAll("#transcript p")].map((p) => p.textContent).slice(n),
    from);
}

test("a seeded campaign run starts in play and saves by its key", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await startGame(page);
    await page.evaluate(() => window.__ambervaultTesting.seededRun("21"));
    const made = await page.evaluate(() => ({
      floors: window.__ambervaultTesting.seededRunFloors,
      heroes: window.__ambervaultTesting.seededRunHeroes,
      floor: window.__ambervaultTesting.seededRunFloor,
    }));
    assert.deepEqual(made, { floors: 25, heroes: 2, floor: 0 });

    const before = (await linesFrom(page, 0)).length;
    await page.keyboard.press("F5");
    await page.waitForFunction(
      (n) => [...document.querySelectorAll("#transcript p")].slice(n).some((p) => p.textContent === "Game saved."),
      before, { timeout: 10000 });
    const heard = await linesFrom(page, before);
    assert.ok(heard.includes("Saving..."), heard.join(" | "));
    const stored = await page.evaluate(() =>
      Object.keys(localStorage).filter((k) => k.endsWith("AmbervaultSave.sav")).length);
    assert.equal(stored, 1);
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
