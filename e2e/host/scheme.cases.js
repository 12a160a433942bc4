import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { startHost, realHost } from "./host.js";

const fixture = path.join(path.dirname(fileURLToPath(import.meta.url)), "fixture");

// Fetches each path from inside the page: status, content type and bytes.
const fetchProbe = (paths) => `
  const out = {};
  for (const p of ${JSON.stringify(paths)}) {
    try {
      const r = await fetch(p);
      const bytes = new Uint8Array(await r.arrayBuffer());
      out[p] = { status: r.status, type: r.headers.get("content-type"), bytes: Array.from(bytes) };
    } catch (error) { out[p] = { error: String(error) }; }
  }
  report({ fetched: out });`;

const fileBytes = (rel) => Array.from(fs.readFileSync(path.join(fixture, rel)));

test("embedded files are served by path from memory, byte for byte, with their types", async () => {
  const paths = ["index.html", "audio/sounds/DOOR%20CRACKING%209.ogg", "data.json?cache=1", "assets/probe.js#x",
                 "audio/music/TownTheme.mp3", "..%2Findex.html", "assets/../index.html", "audio/%zz.ogg", "/"];
  const host = startHost({ probe: fetchProbe(paths) });
  try {
    const { fetched } = await host.report((x) => "fetched" in x);
    assert.deepEqual(fetched["index.html"], { status: 200, type: "text/html; charset=utf-8", bytes: fileBytes("index.html") });
    assert.deepEqual(fetched["audio/sounds/DOOR%20CRACKING%209.ogg"],
                     { status: 200, type: "audio/ogg", bytes: fileBytes("audio/sounds/DOOR CRACKING 9.ogg") });
    assert.equal(fetched["data.json?cache=1"].type, "application/json");
    assert.deepEqual(fetched["data.json?cache=1"].bytes, fileBytes("data.json"));
    assert.equal(fetched["assets/probe.js#x"].type, "text/javascript; charset=utf-8");
    assert.equal(fetched["/"].status, 200);
    // Not in the table, or not a plain path into it.
    for (const p of ["audio/music/TownTheme.mp3", "..%2Findex.html", "audio/%zz.ogg"]) {
      assert.equal(fetched[p].status, 404, p);
    }
  } finally {
    host.kill();
  }
});

test("the real page's module and WebAssembly are served with the types streaming compilation needs", async () => {
  const host = startHost({ executable: realHost, probe: `
    const r = await fetch("assets/game.wasm");
    const module = await WebAssembly.compileStreaming(fetch("assets/game.wasm"));
    report({ wasm: r.headers.get("content-type"), compiled: module instanceof WebAssembly.Module,
             js: (await fetch("assets/game.js")).headers.get("content-type") });` });
  try {
    const r = await host.report((x) => "wasm" in x);
    assert.deepEqual(r, { wasm: "application/wasm", compiled: true, js: "text/javascript; charset=utf-8" });
  } finally {
    host.kill();
  }
});

test("the view never leaves the embedded origin", async () => {
  const host = startHost({ probe: `
    if (!sessionStorage.getItem("tried")) {
      sessionStorage.setItem("tried", "1");
      const opened = window.open("https://example.invalid/");
      location.href = "https://example.invalid/elsewhere";
      setTimeout(() => report({ stayed: location.href, opened: opened === null }), 1500);
    }` });
  try {
    const r = await host.report((x) => "stayed" in x);
    assert.deepEqual(r, { stayed: "ambervault://localhost/index.html", opened: true });
    const log = fs.readFileSync(path.join(host.dataHome, "com.ambervault.velmound", "logs", "ambervault.log"), "utf8");
    assert.match(log, /refused to leave the game for https:\/\/example\.invalid\/elsewhere/);
  } finally {
    host.kill();
  }
});
