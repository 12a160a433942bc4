import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage, startGame } from "../browser.js";

// Counts the canvas's black and white pixels.
function inkOf() {
  const canvas = document.getElementById("view");
  const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  let black = 0, white = 0;
  for (let i = 0; i < data.length; i += 4) {
    if (data[i] < 64 && data[i + 1] < 64 && data[i + 2] < 64) black++;
    if (data[i] > 192 && data[i + 1] > 192 && data[i + 2] > 192) white++;
  }
  return { black, white, width: canvas.width, height: canvas.height };
}

test("with the picture on the canvas paints, the door pictures keep their seams, and forward moves in first person", async () => {
  const session = await openPage("?testing=1");
  try {
    const { page, consoleLines } = session;
    await startGame(page);
    await page.evaluate(() => {
      const box = document.getElementById("show-view");
      if (!box.checked) box.click();
      const first = document.getElementById("first-person");
      if (!first.checked) first.click();
    });
    await page.waitForFunction(() => !document.getElementById("view-panel").hidden, null, { timeout: 10000 });
    // The title screen paints before any run.
    await page.waitForFunction(() => {
      const c = document.getElementById("view");
      const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      for (let i = 0; i < d.length; i += 4) if (d[i] < 64) return true;
      return false;
    }, null, { timeout: 10000 });
    const title = await page.evaluate(inkOf);
    assert.ok(title.black > 0 && title.white > 0, JSON.stringify(title));

    await page.evaluate(() => window.__ambervaultTesting.pictureArt(""));
    const doors = JSON.parse(await page.evaluate(() => window.__ambervaultTesting.doorArt));
    assert.deepEqual(doors.map(([w, h]) => [w, h]), [[86, 161], [55, 101], [36, 67], [24, 45]]);
    for (const [, , seams] of doors) assert.ok(seams > 0, JSON.stringify(doors));

    await page.evaluate(() => window.__ambervaultTesting.seededRun("7"));
    await page.evaluate(() => document.activeElement && document.activeElement.blur());
    const where = async () => {
      await page.evaluate(() => window.__ambervaultTesting.partyWhere(""));
      return page.evaluate(() => [window.__ambervaultTesting.partyX, window.__ambervaultTesting.partyY,
                                  window.__ambervaultTesting.facing]);
    };
    const settle = async (n) => {
      const steps = await page.evaluate(() => window.__ambervaultTesting.steps);
      await page.waitForFunction((s) => window.__ambervaultTesting.steps > s, steps + n, { timeout: 10000 });
    };
    await settle(30);
    const run = await page.evaluate(inkOf);
    assert.ok(run.black > 0 && run.white > 0, JSON.stringify(run));
    // Forward until a way ahead is open, turning right between tries.
    const start = await where();
    let moved = false;
    const facings = [];
    for (let turn = 0; turn < 4 && !moved; turn++) {
      await page.keyboard.press("ArrowUp");
      await settle(40);
      const now = await where();
      moved = now[0] !== start[0] || now[1] !== start[1];
      if (!moved) {
        await page.keyboard.press("ArrowRight");
        await settle(10);
        facings.push((await where())[2]);
      }
    }
    assert.ok(moved, `the party stayed at ${start} facing ${facings}`);
    const errors = consoleLines.filter((l) => l.type === "error" || l.type === "pageerror");
    assert.deepEqual(errors, []);
  } finally {
    await session.close();
  }
});
