import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage } from "../browser.js";

async function booted(page) {
  await page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 15000 });
}

// Opens a question through the page-test hook and waits for its dialog.
async function ask(page, action, arg) {
  await page.evaluate(() => { delete window.__ambervaultTesting.dialogAnswer; });
  await page.evaluate(([a, x]) => window.__ambervaultTesting[a](x), [action, arg]);
  await page.waitForSelector("#modal-root section.game-dialog", { timeout: 5000 });
}

async function answer(page) {
  await page.waitForFunction(() => window.__ambervaultTesting.dialogAnswer !== undefined, null, { timeout: 5000 });
  return JSON.parse(await page.evaluate(() => window.__ambervaultTesting.dialogAnswer));
}

const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? "");
const focusedText = (page) => page.evaluate(() => document.activeElement?.textContent ?? "");

test("the text form takes typing, submits, cancels, keeps Tab inside and gives the focus back", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await booted(page);
    await page.evaluate(() => document.getElementById("start").focus());

    await ask(page, "askText", JSON.stringify({ prompt: "Name your hero.", maxLength: 5 }));
    // Labelled by its heading, the field focused.
    const labelled = await page.evaluate(() => {
      const section = document.querySelector("#modal-root section.game-dialog");
      const heading = document.getElementById(section.getAttribute("aria-labelledby"));
      return { role: section.getAttribute("role"), modal: section.getAttribute("aria-modal"),
               heading: heading?.tagName, title: heading?.textContent };
    });
    assert.deepEqual(labelled, { role: "dialog", modal: "true", heading: "H2", title: "Enter text" });
    assert.match(await focusedId(page), /^text-entry-\d+$/);
    // The prompt is heard (the transcript keeps what was spoken).
    await page.waitForFunction(() => document.getElementById("transcript").textContent.includes("Name your hero."),
                               null, { timeout: 5000 });
    await page.keyboard.type("Mary Ann");  // cut at five
    assert.equal(await page.evaluate(() => document.activeElement.value), "Mary ");
    // Tab goes round the field and the two buttons, both ways.
    await page.keyboard.press("Tab");
    assert.equal(await focusedText(page), "Continue");
    await page.keyboard.press("Tab");
    assert.equal(await focusedText(page), "Cancel");
    await page.keyboard.press("Tab");
    assert.match(await focusedId(page), /^text-entry-/);
    await page.keyboard.press("Shift+Tab");
    assert.equal(await focusedText(page), "Cancel");
    await page.keyboard.press("Shift+Tab");
    await page.keyboard.press("Shift+Tab");
    await page.keyboard.press("Enter");
    assert.deepEqual(await answer(page), { text: "Mary ", result: "None" });
    assert.equal(await page.evaluate(() => document.getElementById("modal-root").children.length), 0);
    assert.equal(await focusedId(page), "start");

    // Escape and "[" cancel with what was typed; a number gives "0".
    for (const [key, numeric, want] of [["Escape", false, "Bo"], ["BracketLeft", false, "Bo"],
                                        ["Escape", true, "0"], ["BracketLeft", true, "0"]]) {
      await ask(page, "askText", JSON.stringify({ numeric }));
      await page.keyboard.type(numeric ? "4x2" : "Bo");
      if (numeric) assert.equal(await page.evaluate(() => document.activeElement.value), "42");
      await page.keyboard.press(key);
      assert.deepEqual(await answer(page), { text: want, result: "Cancelled" }, `${key} numeric=${numeric}`);
    }
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});

test("yes or no answers by its letters and its buttons, and a long list modal is drawn", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await booted(page);
    await ask(page, "askYesNo", "Open the chest?");
    await page.waitForFunction(() => document.activeElement?.textContent === "Yes", null, { timeout: 5000 });
    assert.equal(await page.evaluate(() => document.querySelectorAll("#modal-root [data-selected]").length), 1);
    await page.keyboard.press("n");
    assert.deepEqual(await answer(page), { answer: false });
    await ask(page, "askYesNo", "Open the chest?");
    await page.waitForFunction(() => document.activeElement?.textContent === "Yes", null, { timeout: 5000 });
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("ArrowRight");
    assert.equal(await focusedText(page), "Cancel");
    await page.keyboard.press("Enter");
    assert.deepEqual(await answer(page), { answer: null });
    await ask(page, "askOneChar", "maleFemale");
    await page.keyboard.press("Shift+KeyF");
    assert.deepEqual(await answer(page), { answer: "Female" });

    await page.evaluate(() => window.__ambervaultTesting.timeListModal("100"));
    const timing = JSON.parse(await page.evaluate(() => window.__ambervaultTesting.listModalTiming));
    assert.equal(timing.rows, 100);
    assert.ok(timing.openMs >= 0 && timing.redrawMs >= 0);
    assert.equal(await page.evaluate(() => document.getElementById("modal-root").children.length), 0);
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
