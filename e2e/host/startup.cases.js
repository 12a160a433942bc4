import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import { startHost, realHost, closeWindow, xdotool } from "./host.js";

test("the page sees the platform and the bridge before its own first script", async () => {
  const host = startHost({ probe: `report({ seen: window.__seenAtFirstScript, moduleRan: window.__moduleRan === true });` });
  try {
    const r = await host.report((x) => "seen" in x);
    const { at, ...seen } = r.seen;
    assert.deepEqual(seen, { os: "linux", hostType: "object", invokeType: "function" });
    assert.equal(typeof at, "number");
    assert.equal(r.moduleRan, true);
  } finally {
    host.kill();
  }
});

test("the real host starts the game at once with the welcome, titles its window, and exits 0 on close with the saves written", async () => {
  const host = startHost({
    executable: realHost,
    probe: `
      if (location.search !== "?testing=1") { location.replace("index.html?testing=1"); return; }
      const deadline = Date.now() + 15000;
      while (!(window.__ambervaultTesting && window.__ambervaultTesting.booted === 1) && Date.now() < deadline)
        await new Promise((r) => setTimeout(r, 50));
      // Inside the host the game starts at once; its first line is the welcome.
      while (!document.querySelector("#transcript p") && Date.now() < deadline)
        await new Promise((r) => setTimeout(r, 50));
      report({ booted: window.__ambervaultTesting?.booted ?? 0, title: document.title, os: window.__AMBERVAULT_OS__,
               href: location.href, first: document.querySelector("#transcript p")?.textContent ?? null });`,
  });
  try {
    const r = await host.report((x) => "booted" in x);
    assert.equal(r.booted, 1);
    assert.equal(r.first?.replace(/\u200B$/, ""), "Welcome to The Velmound of Old King Orsolite, version 2.0.78.");
    assert.equal(r.os, "linux");
    assert.equal(r.href, "ambervault://localhost/index.html?testing=1");
    const id = await host.windowId();
    assert.equal(xdotool("getwindowname", id).trim(), "The Velmound of Old King Orsolite");
    const geometry = xdotool("getwindowgeometry", id);
    assert.match(geometry, /Geometry: 1100x800/);
    closeWindow(id);
    const { code } = await host.exited;
    assert.equal(code, 0, host.stderr);
    const log = fs.readFileSync(`${host.dataHome}/com.ambervault.velmound/logs/ambervault.log`, "utf8");
    assert.match(log, /INFO ambervault_lib\] the window has closed/);
    // The game's first start wrote what it must remember to the save folder
    // before the window closed.
    const saves = `${host.dataHome}/com.ambervault.velmound/saves`;
    const heard = fs.readdirSync(saves).filter((f) => f.includes("introHeard"));
    assert.equal(heard.length, 1, fs.readdirSync(saves).join(", "));
    assert.equal(fs.readFileSync(`${saves}/${heard[0]}`, "utf8"), "true");
  } finally {
    host.kill();
  }
});

test("a host that cannot open its window says so and exits 101", async () => {
  const host = startHost({ env: { DISPLAY: "", WAYLAND_DISPLAY: "" } });
  const { code } = await host.exited;
  assert.equal(code, 101);
  assert.match(host.stderr, /^the Ambervault window opens: /m);
});
