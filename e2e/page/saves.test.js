import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage } from "../browser.js";

test("the load list speaks relative times and dates through the browser, and a save is listed and read back", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 15000 });
    const labels = await page.evaluate(() => {
      window.__ambervaultTesting.saveLabels(JSON.stringify([59, 61, 7200, 86400, 3 * 86400, 8 * 86400]));
      return JSON.parse(window.__ambervaultTesting.saveLabelsResult);
    });
    assert.deepEqual(labels.slice(0, 5), ["just now", "1 minute ago", "2 hours ago", "yesterday", "3 days ago"]);
    assert.match(labels[5], /^[A-Z][a-z]+ \d{1,2}, \d{4}$/);
    assert.equal(labels[6], "Autosave, 2 minutes ago: Ann, floor 1.");
    assert.equal(labels[7], "read back");
    assert.match(labels[8], /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
