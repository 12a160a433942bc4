import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage, startGame } from "../browser.js";

test("a command button's click acts in the next step; arrows on a menu row move the focus without a rebuild", async () => {
  const session = await openPage("?testing=1");
  try {
    const { page, consoleLines } = session;
    await startGame(page);
    await page.evaluate(() => window.__ambervaultTesting.interfaceRun(""));
    // With the testing tools on, the grid ends with the testing console.
    await page.waitForFunction(() => document.querySelectorAll("#game-command-items button").length === 28,
                               null, { timeout: 10000 });
    assert.equal(await page.evaluate(() => document.querySelector("#game-command-items button:last-child").textContent),
                 "Testing console");
    assert.equal(await page.evaluate(() => document.getElementById("game-commands").hidden), false);

    // Clicked between two steps: the step after the click runs it.
    const clickedAt = await page.evaluate(() => {
      const get = [...document.querySelectorAll("#game-command-items button")].find((b) => b.textContent === "Get");
      const steps = window.__ambervaultTesting.steps;
      get.click();
      return steps;
    });
    await page.waitForFunction(() => window.__ambervaultTesting.getStep !== undefined, null, { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.__ambervaultTesting.getStep), clickedAt + 1);

    await page.evaluate(() => window.__ambervaultTesting.openTestMenu("Apple,Bread,Cheese"));
    await page.waitForFunction(() => document.querySelectorAll("#active-menu-items button").length === 3,
                               null, { timeout: 10000 });
    assert.equal(await page.evaluate(() => document.getElementById("game-commands").hidden), true);
    // Each row marked, to tell a rebuild from a move.
    await page.evaluate(() => document.querySelectorAll("#active-menu-items button").forEach((b) => { b.__mark = 1; }));
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Apple");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Cheese");
    await page.keyboard.press("ArrowDown");
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Apple");
    await page.keyboard.press("End");
    // A few steps later the rows are the same nodes, the last one selected.
    const steps = await page.evaluate(() => window.__ambervaultTesting.steps);
    await page.waitForFunction((n) => window.__ambervaultTesting.steps > n + 5, steps, { timeout: 10000 });
    const rows = await page.evaluate(() => [...document.querySelectorAll("#active-menu-items button")]
      .map((b) => [b.textContent, b.__mark === 1, b.dataset.selected, b.tabIndex]));
    assert.deepEqual(rows, [["Apple", true, "false", -1], ["Bread", true, "false", -1], ["Cheese", true, "true", 0]]);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Cheese");
    const errors = consoleLines.filter((l) => l.type === "error" || l.type === "pageerror");
    assert.deepEqual(errors, []);
  } finally {
    await session.close();
  }
});
