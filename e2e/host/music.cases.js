import { test } from "node:test";
import assert from "node:assert/strict";
import { startHost, realHost, closeWindow } from "./host.js";

// Under Xvfb there is no sound device: what is checked is where the track
// comes from, not that it is heard.
test("inside the host the intro's bytes are fetched and played from a blob: address", async () => {
  const host = startHost({
    executable: realHost,
    probe: `
      if (location.search !== "?testing=1") { location.replace("index.html?testing=1"); return; }
      const deadline = Date.now() + 15000;
      while (!(window.__ambervaultTesting && window.__ambervaultTesting.booted === 1) && Date.now() < deadline)
        await new Promise((r) => setTimeout(r, 50));
      const music = () => new Promise((resolve) => window.__ambervaultAudio("music", "", resolve)).then(JSON.parse);
      let state = await music();
      while (!(state.src || "").startsWith("blob:") && Date.now() < deadline) {
        await new Promise((r) => setTimeout(r, 100));
        state = await music();
      }
      report({ music: state });`,
  });
  try {
    const r = await host.report((x) => "music" in x);
    assert.equal(r.music.current, "Intro", JSON.stringify(r.music));
    assert.match(r.music.src, /^blob:/);
    closeWindow(await host.windowId());
    await host.exited;
  } finally {
    host.kill();
  }
});
