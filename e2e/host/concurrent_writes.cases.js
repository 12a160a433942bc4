import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { startHost } from "./host.js";

const key = "save.slot1";
const rounds = 8;
const writesPerRound = 12;

// Sends a round of writes of one key without waiting between them, long and
// short values side by side, then loads the folder and says what it found.
const probe = `
  const invoke = (name, args) => window.__AMBERVAULT_HOST__.invoke(name, args);
  const key = ${JSON.stringify(key)};
  const found = [];
  for (let round = 0; round < ${rounds}; round += 1) {
    const writes = [];
    for (let i = 0; i < ${writesPerRound}; i += 1) {
      const payload = (i % 2 ? "s" : "L").repeat(i % 2 ? 10 + i : 150000 + i * 997);
      const text = JSON.stringify({ round, i, length: payload.length, payload });
      writes.push(invoke("storage_write", { key, text }).then(() => null, (error) => String(error)));
    }
    const failures = (await Promise.all(writes)).filter((f) => f !== null);
    const loaded = await invoke("storage_load", {});
    let value = null;
    try {
      const v = JSON.parse(loaded[key]);
      value = { round: v.round, i: v.i, whole: v.payload.length === v.length };
    } catch (error) {
      value = { broken: String(loaded[key]).length };
    }
    found.push({ failures, keys: Object.keys(loaded), value });
  }
  report({ found });`;

test("writes of one key sent all at once each land whole, in the order they were sent", { timeout: 60000 }, async () => {
  const host = startHost({ probe });
  try {
    const { found } = await host.report((x) => "found" in x, 45000);
    assert.equal(found.length, rounds);
    found.forEach((r, round) => {
      assert.deepEqual(r.failures, [], `round ${round}`);
      assert.deepEqual(r.keys, [key], `round ${round}: only the key, no temporary file`);
      assert.deepEqual(r.value, { round, i: writesPerRound - 1, whole: true }, `round ${round}: the last write wins`);
    });
    const folder = path.join(host.dataHome, "com.ambervault.velmound", "saves");
    assert.deepEqual(fs.readdirSync(folder), [key]);
    const onDisk = JSON.parse(fs.readFileSync(path.join(folder, key), "utf8"));
    assert.deepEqual([onDisk.round, onDisk.i, onDisk.payload.length], [rounds - 1, writesPerRound - 1, onDisk.length]);
  } finally {
    host.kill();
  }
});
