import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage, startGame } from "../browser.js";

const transcript = (page) =>
  page.evaluate(() => [...document.querySelectorAll("#transcript p")].map((p) => p.textContent));

// A string-table key spoken in place of its text, or a stand-in's marker.
const looksLikeAKey = (line) => /^[a-z][A-Za-z0-9]*(\.[A-Za-z0-9]+)+$/.test(line) || /\{[a-z]+\}|NotImplemented/.test(line);

test("a battle named in the address starts once the seeded run has begun and both sides fight in words", async () => {
  const session = await openPage("?testing=1&battle=Goblin,Goblin");
  try {
    const { page, consoleLines } = session;
    await startGame(page);
    const before = (await transcript(page)).length;
    await page.evaluate(() => window.__ambervaultTesting.seededRun("21"));
    // The heroes fight on their own: a blow of each side at the other,
    // and the damage of at least one (the foes' healers can make the whole
    // battle long, so its end is not awaited).
    await page.waitForFunction(
      (n) => {
        const heard = [...document.querySelectorAll("#transcript p")].slice(n).map((p) => p.textContent);
        return heard.some((l) => /^At Goblin/.test(l)) && heard.some((l) => /^At Human/.test(l)) &&
          heard.some((l) => /damage\.$/.test(l));
      },
      before, { timeout: 60000 });
    const heard = (await transcript(page)).slice(before);
    assert.ok(heard.some((l) => /Goblin/.test(l)), heard.join(" | "));
    assert.deepEqual(heard.filter(looksLikeAKey), [], heard.join(" | "));
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
