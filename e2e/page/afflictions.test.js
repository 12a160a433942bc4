import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage } from "../browser.js";

// Runs a page-test action and returns the transcript lines it added once
// at least `want` have arrived (or after a while).
async function act(page, name, argument, want) {
  return page.evaluate(
    async ([n, arg, count]) => {
      const lines = () => [...document.querySelectorAll("#transcript p")].map((p) => p.textContent);
      const before = lines().length;
      window.__ambervaultTesting[n](arg);
      const until = Date.now() + (count > 0 ? 10000 : 300);
      while (lines().length < before + Math.max(count, 1) && Date.now() < until) {
        await new Promise((r) => setTimeout(r, 20));
      }
      return lines().slice(before);
    },
    [name, argument, want],
  );
}

test("a poisoned hero hears the poison seep, spread and fade; a petrified one turns to stone", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 15000 });

    assert.deepEqual(await act(page, "afflictHero", JSON.stringify({ condition: "poison", name: "Ann" }), 1),
      ["Ann is poisoned!"]);
    const heard = [];
    for (let step = 0; step < 10; step++) heard.push(...(await act(page, "advanceTracker", "", 0)));
    assert.ok(heard.some((l) => /^Ann's poison seeps into the Left Hand\.$/.test(l)), heard.join(" | "));
    assert.ok(heard.some((l) => /^Ann's poison spreads to the /.test(l)), heard.join(" | "));
    assert.ok(heard.includes("Ann is free of Poison."), heard.join(" | "));

    await act(page, "afflictHero", JSON.stringify({ condition: "petrify", name: "Bea", turns: 4 }), 1);
    const stone = [];
    for (let step = 0; step < 4; step++) stone.push(...(await act(page, "advanceTracker", "", step === 3 ? 1 : 0)));
    assert.equal(stone.length, 1, stone.join(" | "));
    assert.match(stone[0], /^Bea/);
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
