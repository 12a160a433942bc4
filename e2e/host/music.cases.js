import { test } from "node:test";
import assert from "node:assert/strict";
import { startHost, realHost, closeWindow } from "./host.js";

// Under Xvfb there is no sound device: the intro's play is refused, so the
// intro ends at once and the title track follows. What is checked is where
// the tracks come from, not that they are heard: inside the host a track's
// bytes are fetched and handed to the element as a blob: address.
test("inside the host the music's bytes are fetched and played from a blob: address", async () => {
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
    assert.ok(["Intro", "title"].includes(r.music.current), JSON.stringify(r.music));
    assert.match(r.music.src, /^blob:ambervault:\/\//);
    closeWindow(await host.windowId());
    await host.exited;
  } finally {
    host.kill();
  }
});
