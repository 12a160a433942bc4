import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage } from "../browser.js";

// Arms the first hero through the page-test action and returns the
// transcript lines it added and the battle menu's row ids.
async function equipHero(page, request, expectedLines) {
  return page.evaluate(async ({ req, expected }) => {
    const lines = () => [...document.querySelectorAll("#transcript p")].map((p) => p.textContent);
    const before = lines().length;
    delete window.__ambervaultTesting.battleMenuRows;
    window.__ambervaultTesting.equipHero(JSON.stringify(req));
    const until = Date.now() + 10000;
    while (lines().length < before + expected && Date.now() < until) await new Promise((r) => setTimeout(r, 20));
    return { said: lines().slice(before), rows: JSON.parse(window.__ambervaultTesting.battleMenuRows ?? "null") };
  }, { req: request, expected: expectedLines });
}

test("a hero given a bow hears its battle menu, the bow and how a sword compares, in words", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 15000 });

    // Ten rows, then the description and the comparison.
    const { said, rows } = await equipHero(page, { item: "ShortBow", compareWith: "Sword" }, 12);
    assert.deepEqual(rows, [0, 13, 1, 11, 3, 4, 6, 10, 12, 5]);
    assert.equal(said.length, 12, said.join("\n"));
    assert.equal(said[0], "Fight");
    assert.match(said[1], /^Ammunition: .*arrow/i);
    assert.deepEqual(said.slice(2, 10), ["Defend", "Turn order", "Throw", "Pick up", "Equipment", "Inventory",
      "Status", "Retreat"]);
    const [description, comparison] = said.slice(10);
    assert.match(description, /short bow/);
    assert.match(description, /deals 6 damage and strikes true 80 percent of the time/);
    // Iron against ash: the sword is harder and strikes harder.
    assert.match(comparison, /more damaging/);
    assert.match(comparison, /percent/);
    for (const line of said) {
      assert.doesNotMatch(line, /  |\{|\}|^ | $|NaN|Infinity|undefined/, `stray text in "${line}"`);
    }
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
