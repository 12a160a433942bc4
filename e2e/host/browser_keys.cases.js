import { test } from "node:test";
import assert from "node:assert/strict";
import { startHost, xdotool } from "./host.js";

// Chords a browser or its window would act on (reload, history, find, print,
// zoom, caret browsing, the inspector, menus and the context menu, focus
// moves, full screen, closing), each with the key the page must see.
const chords = [
  ["F5", "F5"], ["ctrl+r", "r"], ["ctrl+shift+r", "R"], ["F7", "F7"], ["ctrl+f", "f"], ["F3", "F3"],
  ["ctrl+g", "g"], ["ctrl+p", "p"], ["ctrl+s", "s"], ["ctrl+o", "o"], ["ctrl+u", "u"], ["ctrl+minus", "-"],
  ["ctrl+0", "0"], ["ctrl+equal", "="], ["alt+Left", "ArrowLeft"], ["alt+Right", "ArrowRight"],
  ["BackSpace", "Backspace"], ["F12", "F12"], ["ctrl+shift+i", "I"], ["ctrl+shift+d", "D"], ["F10", "F10"],
  ["Menu", "ContextMenu"], ["shift+F10", "F10"], ["F11", "F11"], ["ctrl+w", "w"], ["ctrl+q", "q"],
  ["ctrl+n", "n"], ["ctrl+t", "t"], ["Tab", "Tab"], ["ctrl+Tab", "Tab"], ["ctrl+a", "a"], ["alt+Home", "Home"],
  ["alt+F4", "F4"], ["Escape", "Escape"],
];
const modifierKeys = new Set(["Control", "Shift", "Alt", "Meta"]);

test("keys the web view or its window would take reach the page as ordinary key events", { timeout: 60000 }, async () => {
  const host = startHost({ probe: `
    const token = Math.random();
    const keys = [];
    window.addEventListener("keydown", (e) => {
      keys.push(e.key);
      if (e.key === "z" && !e.ctrlKey) report({ done: true, token, keys, href: location.href,
                                                 dpr: window.devicePixelRatio, width: document.documentElement.clientWidth });
    });
    report({ ready: true, token, dpr: window.devicePixelRatio, width: document.documentElement.clientWidth });` });
  try {
    const ready = await host.report((x) => x.ready);
    const id = await host.windowId();
    xdotool("windowfocus", "--sync", id);
    for (const [chord] of chords) xdotool("key", "--clearmodifiers", "--delay", "30", chord);
    xdotool("key", "z");
    const done = await host.report((x) => x.done);
    // The same document (no reload, no navigation), at the same zoom.
    assert.equal(done.token, ready.token);
    assert.equal(done.href, "ambervault://localhost/index.html");
    assert.equal(done.dpr, ready.dpr);
    assert.equal(done.width, ready.width);
    const seen = done.keys.filter((k) => !modifierKeys.has(k));
    assert.deepEqual(seen, [...chords.map(([, key]) => key), "z"]);
    // No menu, inspector, print or find window opened beside the game.
    const windows = xdotool("search", "--onlyvisible", "--pid", String(host.child.pid)).trim().split("\n");
    assert.equal(windows.length, 1);
    assert.equal(host.child.exitCode, null);
  } finally {
    host.kill();
  }
});
