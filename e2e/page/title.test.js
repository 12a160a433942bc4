import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage, startGame } from "../browser.js";

const lines = (page) => page.evaluate(() => [...document.querySelectorAll("#transcript p")].map((p) => p.textContent));

test("the main menu follows the intro and Escape opens the options in a run", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await startGame(page);
    await page.waitForFunction(
      () => [...document.querySelectorAll("#transcript p")].some((p) => p.textContent === "Main menu."), null,
      { timeout: 10000 });
    await page.evaluate(() => window.__ambervaultTesting.seededRun("21"));
    const before = (await lines(page)).length;
    await page.keyboard.press("Escape");
    await page.waitForFunction(
      (n) => [...document.querySelectorAll("#transcript p")].slice(n).some((p) => p.textContent === "Options."),
      before, { timeout: 10000 });
    const heard = (await lines(page)).slice(before);
    assert.ok(heard.includes("Save game"), heard.join(" | "));
    assert.deepEqual(heard.filter((l) => /[a-z]+\.[a-z]+\.[a-zA-Z]+/.test(l) && !l.includes(" ")), []);
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});

// A question opened from the title keeps the page's focus in its field, so
// the name the player types is the hero's: the command buttons that appear
// as the menu closes take no focus from it.
test("new game asks the hero's name, and what is typed answers it", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await startGame(page);
    await page.waitForFunction(
      () => [...document.querySelectorAll("#transcript p")].some((p) => p.textContent === "Main menu."), null,
      { timeout: 10000 });
    await page.keyboard.press("Enter");
    await page.waitForFunction(
      () => [...document.querySelectorAll("#transcript p")].some((p) => p.textContent === "Your hero's first name?"),
      null, { timeout: 10000 });
    await page.keyboard.type("Ann");
    await page.keyboard.press("Enter");
    await page.waitForFunction(
      () => [...document.querySelectorAll("#transcript p")].some((p) => p.textContent === "Family name?"), null,
      { timeout: 10000 });
    await page.keyboard.type("Reed");
    await page.keyboard.press("Enter");
    await page.waitForFunction(
      () => [...document.querySelectorAll("#transcript p")].some((p) => p.textContent.includes("Ann Reed")), null,
      { timeout: 10000 });
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
