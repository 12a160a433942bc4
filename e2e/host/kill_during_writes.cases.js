import { test } from "node:test";
import assert from "node:assert/strict";
import { startHost, tempDataHome } from "./host.js";

const keys = ["preferences", "save.slot1", "save.slot2", "unlocks"];

// Writes values that say how long they are, key after key, until killed.
const writerProbe = (round) => `
  let i = 0;
  report({ writing: true });
  for (;;) {
    for (const key of ${JSON.stringify(keys)}) {
      const payload = "x".repeat(1000 + ((i * 7919) % 20000));
      await window.__AMBERVAULT_HOST__.invoke("storage_write",
        { key, text: JSON.stringify({ round: ${round}, i, length: payload.length, payload }) });
      i += 1;
    }
  }`;

const loaderProbe = `report({ loaded: await window.__AMBERVAULT_HOST__.invoke("storage_load", {}) });`;

test("a host killed during a stream of writes loads every key whole, old or new", { timeout: 120000 }, async () => {
  const dataHome = tempDataHome();
  const last = {};  // key -> [round, i] seen at the previous load
  for (let round = 0; round < 8; round += 1) {
    const writer = startHost({ dataHome, probe: writerProbe(round) });
    await writer.report((x) => x.writing);
    await new Promise((r) => setTimeout(r, 100 + Math.floor(Math.random() * 400)));
    writer.kill();
    await writer.exited;

    const loader = startHost({ dataHome, probe: loaderProbe });
    try {
      const { loaded } = await loader.report((x) => "loaded" in x);
      assert.deepEqual(Object.keys(loaded).filter((k) => !keys.includes(k)), [], "only our keys, no temporary files");
      for (const key of Object.keys(loaded)) {
        const value = JSON.parse(loaded[key]);  // a torn write would not parse
        assert.equal(value.payload.length, value.length, key);
        const stamp = [value.round, value.i];
        if (last[key]) assert.ok(stamp[0] > last[key][0] || (stamp[0] === last[key][0] && stamp[1] >= last[key][1]), key);
        last[key] = stamp;
      }
    } finally {
      loader.kill();
      await loader.exited;
    }
  }
  assert.ok(Object.keys(last).length > 0, "nothing was ever written");
});
