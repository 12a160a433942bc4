import { test } from "node:test";
import assert from "node:assert/strict";
import { openPage, startGame } from "../browser.js";

function music(page) {
  return page.evaluate(() => new Promise((resolve) => window.__ambervaultAudio("music", "", resolve)))
    .then((reply) => JSON.parse(reply));
}

async function waitForMusic(page, check, what) {
  const until = Date.now() + 15000;
  let state;
  while (Date.now() < until) {
    state = await music(page);
    if (check(state)) return state;
    await new Promise((r) => setTimeout(r, 100));
  }
  assert.fail(`${what}: ${JSON.stringify(state)}`);
}

test("the intro plays at the first start, and once it ends the title track is playing", async () => {
  const session = await openPage();
  try {
    const { page, consoleLines } = session;
    await startGame(page, { pastIntro: false });
    const intro = await waitForMusic(page, (s) => s.current === "Intro" && s.playing, "the intro never played");
    assert.match(intro.src, /audio\/music\/Intro\.mp3$/);
    // Enter ends the intro as its last note would.
    await page.keyboard.press("Enter");
    const title = await waitForMusic(page, (s) => s.current === "title" && s.playing && !s.paused,
                                     "the title track is not playing");
    assert.match(title.src, /audio\/music\/title\.mp3$/);
    assert.equal(title.level, 0.2);
    await new Promise((r) => setTimeout(r, 500));
    assert.equal((await music(page)).playing, true, "the title loops on");
    const musicWarnings = consoleLines.filter((l) => l.type === "warning" && l.text.startsWith("music "));
    assert.deepEqual(musicWarnings, []);
    assert.deepEqual(consoleLines.filter((l) => l.type === "pageerror"), []);
  } finally {
    await session.close();
  }
});
