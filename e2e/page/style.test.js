import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage } from "../browser.js";

// The page's layouts, marks and roles as the browser computes them.
async function styled(query = "?testing=1") {
  const session = await openPage(query);
  await session.page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 15000 });
  return session;
}

const columns = (page) => page.evaluate(() => getComputedStyle(document.getElementById("stage"))
  .gridTemplateColumns.split(" ").length);
const wrapMaxHeight = (page) => page.evaluate(() => getComputedStyle(document.getElementById("transcript-wrap")).maxHeight);

test("without the picture the stage is one column and the transcript 70 % of the window; narrow, the picture is on top", async () => {
  const session = await styled();
  try {
    const { page } = session;
    await page.setViewportSize({ width: 1200, height: 800 });
    assert.equal(await page.evaluate(() => document.getElementById("stage").classList.contains("no-view")), true);
    assert.equal(await columns(page), 1);
    assert.equal(await wrapMaxHeight(page), "560px");

    // The picture on: two equal columns.
    await page.click("#show-view");
    assert.equal(await page.evaluate(() => document.getElementById("view-panel").hidden), false);
    const twoColumns = await page.evaluate(() => getComputedStyle(document.getElementById("stage"))
      .gridTemplateColumns.split(" "));
    assert.equal(twoColumns.length, 2);
    assert.equal(twoColumns[0], twoColumns[1]);

    await page.setViewportSize({ width: 800, height: 800 });
    assert.equal(await columns(page), 1);
    const tops = await page.evaluate(() => [document.getElementById("view-panel").getBoundingClientRect().top,
                                            document.getElementById("transcript").getBoundingClientRect().top]);
    assert.ok(tops[0] < tops[1], JSON.stringify(tops));
    assert.equal(await wrapMaxHeight(page), "360px");
    await page.setViewportSize({ width: 500, height: 800 });
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("view")).borderTopWidth), "0px");
  } finally {
    await session.close();
  }
});

test("buttons are 44 pixels high; the selected row, keyboard focus and the dialog backdrop are marked", async () => {
  const session = await styled();
  try {
    const { page } = session;
    const marks = await page.evaluate(() => {
      const list = document.getElementById("active-menu-items");
      const item = document.createElement("li");
      const button = document.createElement("button");
      button.textContent = "Fight";
      button.setAttribute("data-selected", "true");
      item.append(button);
      list.append(item);
      document.getElementById("game-interface").hidden = false;
      document.getElementById("active-menu").hidden = false;
      const s = getComputedStyle(button);
      const backdrop = document.createElement("div");
      backdrop.className = "modal-backdrop";
      document.getElementById("modal-root").append(backdrop);
      const b = getComputedStyle(backdrop);
      return {
        minHeight: getComputedStyle(document.getElementById("start")).minHeight,
        selected: [s.borderTopColor, s.backgroundColor],
        backdrop: [b.position, b.zIndex, b.backgroundColor],
      };
    });
    assert.equal(marks.minHeight, "44px");
    assert.deepEqual(marks.selected, ["rgb(247, 201, 72)", "rgb(51, 45, 24)"]);
    assert.deepEqual(marks.backdrop, ["fixed", "10", "rgba(0, 0, 0, 0.75)"]);

    // The keyboard brings the focus to Start: its outline shows.
    await page.keyboard.press("Tab");
    for (let i = 0; i < 5 && await page.evaluate(() => document.activeElement?.id) !== "start"; ++i)
      await page.keyboard.press("Tab");
    const focus = await page.evaluate(() => {
      const s = getComputedStyle(document.activeElement);
      return [document.activeElement.id, s.outlineStyle, s.outlineWidth, s.outlineColor, s.outlineOffset];
    });
    assert.deepEqual(focus, ["start", "solid", "3px", "rgb(124, 196, 255)", "2px"]);
  } finally {
    await session.close();
  }
});

test("the live region is a 1-pixel box for screen readers; the game's areas are applications, the transcript is not", async () => {
  const session = await styled();
  try {
    const { page } = session;
    const live = await page.evaluate(() => {
      const e = document.getElementById("live");
      const s = getComputedStyle(e);
      return [s.width, s.height, s.overflow, e.getAttribute("aria-live"), e.getAttribute("aria-atomic")];
    });
    assert.deepEqual(live, ["1px", "1px", "hidden", "assertive", "true"]);
    await page.evaluate(() => {
      document.getElementById("game-interface").hidden = false;
      document.getElementById("modal-root").append(document.createElement("p"));
    });
    const applications = await page.getByRole("application").evaluateAll((es) => es.map((e) => e.id).sort());
    assert.deepEqual(applications, ["game-interface", "modal-root"]);
    assert.equal(await page.getByRole("region", { name: "Transcript" }).count(), 1);
    assert.equal(await page.locator("#transcript").getAttribute("role"), null);
  } finally {
    await session.close();
  }
});
