import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage } from "../browser.js";

// Makes an actor through the page-test action and returns the transcript
// lines it added.
async function makeActor(page, request) {
  return page.evaluate(async (req) => {
    const lines = () => [...document.querySelectorAll("#transcript p")].map((p) => p.textContent);
    const before = lines().length;
    window.__ambervaultTesting.makeActor(JSON.stringify(req));
    const until = Date.now() + 10000;
    while (lines().length < before + 11 && Date.now() < until) await new Promise((r) => setTimeout(r, 20));
    return lines().slice(before);
  }, request);
}

test("a Dwarf Fighter and a Goblin are described in words that fit their numbers", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 15000 });

    const dwarf = await makeActor(page, { type: "Dwarf", job: "Fighter", hero: true, name: "Ann" });
    assert.deepEqual(dwarf, [
      "Ann is a Dwarf Fighter. Ann appears unhurt. Ann carries no weapon and wears nothing. Ann has no lasting injuries. ",
      // A dwarf's strength of 1.2 is above 1, its other stats near 1.
      "Strength: muscular.", "Intelligence: average.", "Coordination: average.", "Creativity: average.",
      "Speed: average.", "Fortune: undetermined.",
      "Health 100 of 100.", "Magic 20 of 20.", "Ability points 5 of 5.",
      "Ann is level 1 and needs 500 more experience to reach level 2.",
    ]);

    const goblin = await makeActor(page, { type: "Goblin", seed: 4 });
    assert.equal(goblin.length, 11);
    assert.match(goblin[0], /^This is an? (Male|Female) Goblin\. (He|She) appears unhurt\./);
    // Strength 0.6, intelligence and coordination 0.8, speed 1.15.
    assert.deepEqual(goblin.slice(1, 7), ["Strength: weak.", "Intelligence: dull.", "Coordination: uncoordinated.",
      "Creativity: average.", "Speed: agile.", "Fortune: undetermined."]);
    assert.equal(goblin[10], "Goblin is level 1 and needs 500 more experience to reach level 2.");
    for (const line of [...dwarf, ...goblin]) {
      assert.doesNotMatch(line.trim(), /  |\{|\}|^ /, `stray blank or brace in "${line}"`);
    }
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
