import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage } from "../browser.js";

// Rolls loot for a floor through the page-test action and returns the
// transcript lines it added and the names it published.
async function rollLoot(page, request) {
  return page.evaluate(async (req) => {
    const lines = () => [...document.querySelectorAll("#transcript p")].map((p) => p.textContent);
    const before = lines().length;
    delete window.__ambervaultTesting.lootNames;
    window.__ambervaultTesting.rollLoot(JSON.stringify(req));
    const until = Date.now() + 10000;
    while (window.__ambervaultTesting.lootNames === undefined && Date.now() < until) {
      await new Promise((r) => setTimeout(r, 20));
    }
    const names = JSON.parse(window.__ambervaultTesting.lootNames ?? "[]");
    // Each name with its verdict, then at least the quaff and the health line.
    while (lines().length < before + names.length + 2 && Date.now() < until) {
      await new Promise((r) => setTimeout(r, 20));
    }
    await new Promise((r) => setTimeout(r, 200));
    return { said: lines().slice(before), names };
  }, request);
}

test("loot rolled for floor 2 is heard with its verdicts, then a potion is drunk", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 15000 });

    const { said, names } = await rollLoot(page, { floor: 2, seed: 2 });
    assert.ok(names.length >= 4, JSON.stringify(names));
    for (let i = 0; i < names.length; i++) assert.ok(said[i].includes(names[i]), `${said[i]} / ${names[i]}`);
    assert.ok(said.some((l) => /drinks the healing potion/.test(l)), said.join("\n"));
    assert.match(said[said.length - 1], /is /);
    for (const line of said) {
      assert.doesNotMatch(line, /  |\{|\}|^ | $|NaN|Infinity|undefined/, `stray text in "${line}"`);
    }
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
