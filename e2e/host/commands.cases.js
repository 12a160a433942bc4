import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { startHost } from "./host.js";

// Runs calls in the page one after another and reports each outcome as
// {ok, value} or {ok: false, error}.
function callsProbe(calls) {
  return `
    const results = [];
    for (const [name, args] of ${JSON.stringify(calls)}) {
      try { results.push({ ok: true, value: await window.__AMBERVAULT_HOST__.invoke(name, args) }); }
      catch (error) { results.push({ ok: false, error, type: typeof error }); }
    }
    report({ results });`;
}

const saves = (dataHome) => path.join(dataHome, "com.ambervault.velmound", "saves");
const listSaves = (dataHome) => (fs.existsSync(saves(dataHome)) ? fs.readdirSync(saves(dataHome)).sort() : []);
const voicing = { rate: 2, pitch: 0, volume: 100 };

test("the page reaches every command and the clipboard, and saves land as files", async () => {
  const host = startHost({ probe: "" });
  // Another edition of ours, with one value to read.
  const other = path.join(host.dataHome, "com.ambervault.fulledition", "saves");
  fs.mkdirSync(other, { recursive: true });
  fs.writeFileSync(path.join(other, "unlocks"), "{\"velmound\":true}");
  host.kill();

  const calls = [
    ["storage_write", { key: "preferences", text: "{\"speakMode\":\"synth\"}" }],
    ["storage_write", { key: ".hidden", text: "h" }],
    ["storage_write", { key: "é", text: "accent" }],
    ["storage_remove", { key: ".hidden" }],
    ["storage_remove", { key: "never-written" }],
    ["storage_load", {}],
    ["storage_read_other", { identifier: "com.ambervault.fulledition", key: "unlocks" }],
    ["storage_read_other", { identifier: "com.ambervault.fulledition", key: "missing" }],
    ["storage_read_other", { identifier: "com.ambervault.../../x", key: "unlocks" }],
    ["storage_write", { key: "", text: "x" }],
    ["speech_screen_reader_running", {}],
    ["speech_info", { mode: "synth" }],
    ["speech_voices", {}],
    ["speech_speak", { text: "Welcome to the Velmound.", mode: "screenreader", voicing }],
    ["speech_is_speaking", {}],
    ["speech_stop", {}],
    ["plugin:clipboard-manager|write_text", { text: "Score: 1200 gold" }],
    ["plugin:clipboard-manager|read_text", {}],
  ];
  const run = startHost({ dataHome: host.dataHome, probe: callsProbe(calls) });
  try {
    const { results } = await run.report((x) => "results" in x);
    const [w1, w2, w3, r1, r2, load, other1, other2, bad, empty, sr, info, voices, speak, speaking, stop, clipW, clipR] = results;
    for (const r of [w1, w2, w3, r1, r2]) assert.deepEqual(r, { ok: true, value: null });
    assert.deepEqual(load, { ok: true, value: { preferences: "{\"speakMode\":\"synth\"}", "é": "accent" } });
    assert.deepEqual(listSaves(run.dataHome), ["%C3%A9", "preferences"]);
    assert.equal(fs.readFileSync(path.join(saves(run.dataHome), "preferences"), "utf8"), "{\"speakMode\":\"synth\"}");
    assert.deepEqual(other1, { ok: true, value: "{\"velmound\":true}" });
    assert.deepEqual(other2, { ok: true, value: null });
    assert.deepEqual(bad, { ok: false, error: "not one of our apps: com.ambervault.../../x", type: "string" });
    assert.deepEqual(empty, { ok: false, error: "an empty key", type: "string" });

    assert.equal(sr.ok, true);
    assert.equal(typeof sr.value, "boolean");
    // Whichever system voice this machine has; the shapes are fixed.
    assert.equal(info.ok, true);
    assert.deepEqual(Object.keys(info.value).sort(), ["backend", "screenReader"]);
    assert.ok(Array.isArray(voices.value));
    for (const v of voices.value) assert.deepEqual(Object.keys(v).sort(), ["lang", "name"]);
    assert.equal(speak.ok, true);
    assert.deepEqual(Object.keys(speak.value).sort(), ["backend", "screenReader", "tracked"]);
    assert.equal(speak.value.backend, info.value.backend);
    assert.equal(typeof speaking.value, "boolean");
    assert.deepEqual(stop, { ok: true, value: null });

    assert.deepEqual(clipW, { ok: true, value: null });
    assert.deepEqual(clipR, { ok: true, value: "Score: 1200 gold" });
    const log = fs.readFileSync(path.join(run.dataHome, "com.ambervault.velmound", "logs", "ambervault.log"), "utf8");
    assert.match(log, /INFO ambervault_lib::speech\] screen reader at startup: /);
  } finally {
    run.kill();
  }
});

test("unknown commands and malformed records are refused before anything happens", async () => {
  const calls = [
    ["nope", { key: "a", text: "b" }],
    ["storage_write", { key: 5, text: "b" }],
    ["storage_write", { text: "b" }],
    ["storage_write", "not a record"],
    ["speech_speak", { text: "hi", mode: "loud", voicing }],
    ["speech_speak", { mode: "synth", voicing }],
    ["speech_speak", { text: "hi", mode: "synth", voicing: { rate: "fast", pitch: 0, volume: 1 } }],
    ["speech_info", {}],
    ["plugin:clipboard-manager|write_text", { text: 3 }],
    ["plugin:clipboard-manager|read_text", {}],
    ["storage_write", { key: "bad\ud800", text: "x" }],
  ];
  const host = startHost({ probe: `
    await window.__AMBERVAULT_HOST__.invoke("plugin:clipboard-manager|write_text", { text: "kept" });
    ${callsProbe(calls)}` });
  try {
    const { results } = await host.report((x) => "results" in x);
    assert.deepEqual(results[0], { ok: false, error: "Command nope not found", type: "string" });
    const malformed = [
      [1, "storage_write", "key key is not a string"],
      [2, "storage_write", "missing required key key"],
      [3, "storage_write", "the argument record is not an object"],
      [4, "speech_speak", "unknown variant `loud`, expected `synth` or `screenreader`"],
      [5, "speech_speak", "missing required key text"],
      [6, "speech_speak", "key rate is not a number"],
      [7, "speech_info", "missing required key mode"],
      [8, "plugin:clipboard-manager|write_text", "key text is not a string"],
    ];
    for (const [i, name, why] of malformed) {
      assert.deepEqual(results[i], { ok: false, error: `invalid args for command ${name}: ${why}`, type: "string" }, name);
    }
    assert.deepEqual(results[9], { ok: true, value: "kept" });
    assert.deepEqual(results[10], { ok: false, error: "the command message is not valid JSON", type: "string" });
    // Nothing was written and nothing reached the speech thread.
    assert.deepEqual(listSaves(host.dataHome), []);
    const log = fs.readFileSync(path.join(host.dataHome, "com.ambervault.velmound", "logs", "ambervault.log"), "utf8");
    assert.doesNotMatch(log, /speaking with|speaking through/);
  } finally {
    host.kill();
  }
});

test("closing the window runs the page's close handler, then the speech shutdown, then exits 0", async () => {
  const host = startHost({ probe: `
    window.__AMBERVAULT_HOST__.onCloseRequested(async () => {
      // A slow save while a speech call is in flight.
      window.__AMBERVAULT_HOST__.invoke("speech_speak", { text: "Farewell.", mode: "synth", voicing: ${JSON.stringify(voicing)} });
      await new Promise((r) => setTimeout(r, 300));
      await window.__AMBERVAULT_HOST__.invoke("storage_write", { key: "closing", text: "saved on close" });
    });
    report({ ready: true });` });
  try {
    await host.report((x) => x.ready);
    await host.close();
    const { code } = await host.exited;
    assert.equal(code, 0, host.stderr);
    assert.equal(fs.readFileSync(path.join(saves(host.dataHome), "closing"), "utf8"), "saved on close");
    const log = fs.readFileSync(path.join(host.dataHome, "com.ambervault.velmound", "logs", "ambervault.log"), "utf8");
    const closed = log.indexOf("the window has closed");
    const shut = log.indexOf("the speech thread has shut down");
    assert.ok(closed >= 0 && shut > closed, log);
  } finally {
    host.kill();
  }
});

test("a page whose close handler never settles is closed by the host in the end", { timeout: 30000 }, async () => {
  const host = startHost({ probe: `
    window.__AMBERVAULT_HOST__.onCloseRequested(() => new Promise(() => {}));
    report({ ready: true });` });
  try {
    await host.report((x) => x.ready);
    const started = Date.now();
    await host.close();
    const { code } = await host.exited;
    assert.equal(code, 0);
    assert.ok(Date.now() - started >= 9000, "closed before the page's time was up");
  } finally {
    host.kill();
  }
});
