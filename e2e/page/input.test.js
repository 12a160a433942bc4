import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage, startGame } from "../browser.js";

// The page tests' input: attached on request, it logs every step in which
// an action was active.
async function attachInput(page) {
  await startGame(page);
  // Out of the title's menu, whose rows would take the arrows.
  await page.evaluate(() => window.__ambervaultTesting.closeMenu(""));
  await page.evaluate(() => window.__ambervaultTesting.attachInput(""));
  await page.waitForFunction(() => (window.__ambervaultTesting.inputSteps ?? 0) > 0, null, { timeout: 5000 });
}

// Waits until the game has run n more steps, so that keys sent before are
// seen by a step.
async function steps(page, n = 2) {
  const now = await page.evaluate(() => window.__ambervaultTesting.inputSteps);
  await page.waitForFunction((m) => window.__ambervaultTesting.inputSteps >= m, now + n, { timeout: 5000 });
}

async function takeLog(page) {
  const text = await page.evaluate(() => window.__ambervaultTesting.inputLog ?? "[]");
  await page.evaluate(() => window.__ambervaultTesting.clearInputLog(""));
  return JSON.parse(text);
}

const pressedIn = (log) => log.flatMap((s) => s.pressed);

test("keys typed on the page reach the game's actions", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await attachInput(page);

    // An arrow held: one press, then the keyboard's repeats.
    await page.keyboard.down("ArrowUp");
    await steps(page);
    for (let i = 0; i < 3; ++i) {
      await page.keyboard.down("ArrowUp");  // repeat: true
      await steps(page);
    }
    await page.keyboard.up("ArrowUp");
    await steps(page);
    const held = await takeLog(page);
    const north = held.filter((s) => s.held.includes("move.north"));
    assert.equal(north.filter((s) => s.pressed.includes("move.north")).length, 1, JSON.stringify(held));
    assert.ok(north.filter((s) => s.repeat.includes("move.north")).length >= 4, JSON.stringify(held));
    assert.ok(north.length >= north.filter((s) => s.repeat.includes("move.north")).length);

    // A tap of Shift, Ctrl+K and Alt+S. With a line being spoken the lone
    // Control would skip it and go no further: let nothing be spoken.
    await page.evaluate(() => window.__ambervaultTesting.cancel(""));
    await page.keyboard.press("Shift");
    await steps(page);
    await page.keyboard.press("Control+KeyK");
    await steps(page);
    // Ctrl+K opened the key list: Escape closes it, and the game has the keys again.
    await page.waitForFunction(() => document.querySelector("#modal-root section") !== null, null, { timeout: 10000 });
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => document.querySelector("#modal-root section") === null, null, { timeout: 10000 });
    await steps(page);
    await page.keyboard.press("Alt+KeyS");
    await steps(page);
    const pressed = pressedIn(await takeLog(page));
    for (const id of ["menu.contextMenu", "speech.skip", "system.keyHelp", "menu.repeatSelection", "speech.modeSynth"])
      assert.ok(pressed.includes(id), `${id} in ${JSON.stringify(pressed)}`);
    assert.ok(!pressed.includes("explore.status"), "Alt+S is not S");

    // Tab is a bound key: on the page's body the game keeps it from moving
    // the focus. (On the interface's buttons it is the page's, to leave a
    // button; the interface focuses its first command at the start.)
    await page.evaluate(() => document.activeElement?.blur());
    await page.keyboard.press("Tab");
    await steps(page);
    assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
    assert.ok(pressedIn(await takeLog(page)).includes("menu.nextCategory"));
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});

test("typing in a text field and Enter on a button stay with the page", async () => {
  const session = await openPage();
  try {
    const { page } = session;
    await attachInput(page);
    await page.evaluate(() => {
      const field = document.createElement("input");
      field.id = "probe";
      const button = document.createElement("button");
      button.id = "probe-button";
      button.textContent = "Probe";
      document.getElementById("top").append(field, button);
    });
    await page.focus("#probe");
    await page.keyboard.type("gi x");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("Enter");
    await page.focus("#probe-button");
    await page.keyboard.press("Enter");
    await steps(page, 3);
    assert.deepEqual(await takeLog(page), []);
    assert.equal(await page.inputValue("#probe"), "gi x");

    // Away from them, the same keys are the game's.
    await page.evaluate(() => document.activeElement.blur());
    await page.keyboard.press("KeyG");
    await steps(page);
    assert.deepEqual(pressedIn(await takeLog(page)), ["explore.get"]);
  } finally {
    await session.close();
  }
});

test("a pad's South button selects and skips speech; a pad that cannot be read does no harm", async () => {
  const initScript = () => {
    const pad = {
      id: "Fake pad (STANDARD GAMEPAD Vendor: 054c)", index: 0, connected: true, mapping: "standard", timestamp: 0,
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
      axes: [0, 0, 0, 0],
    };
    window.__fakePad = pad;
    window.__padsThrow = false;
    Object.defineProperty(navigator, "getGamepads", {
      configurable: true,
      value: () => {
        if (window.__padsThrow) throw new DOMException("not allowed", "SecurityError");
        return [pad, null, null, null];
      },
    });
  };
  const session = await openPage("?testing=1", { initScript });
  try {
    const { page, consoleLines } = session;
    await attachInput(page);
    await page.evaluate(() => { window.__fakePad.buttons[0] = { pressed: true, touched: true, value: 1 }; });
    await steps(page);
    await page.evaluate(() => { window.__fakePad.buttons[0] = { pressed: false, touched: false, value: 0 }; });
    await steps(page);
    const log = await takeLog(page);
    const south = log.filter((s) => s.pressed.includes("system.select"));
    assert.equal(south.length, 1, JSON.stringify(log));
    assert.ok(south[0].pressed.includes("speech.skip"));

    await page.evaluate(() => { window.__padsThrow = true; });
    await steps(page, 5);
    assert.deepEqual(consoleLines.filter((l) => l.type === "error" || l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
