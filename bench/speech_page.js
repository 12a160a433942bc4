// Reports, in headless chromium, the time from speak to the live region's
// change with nothing and with 10,000 lines queued, and the cost of
// queueing 10,000 lines. A report only: it never fails.
import { openPage, startGame } from "../e2e/browser.js";

const session = await openPage("?testing=1");
try {
  const { page } = session;
  // Let the game's welcome fail on the voiceless synthesizer, so that lines
  // go straight to the live region.
  await startGame(page);
  await page.waitForFunction(() => document.getElementById("status").classList.contains("warn"), null,
    { timeout: 10000 });
  const r = await page.evaluate(async () => {
    const t = window.__ambervaultTesting;
    const live = document.getElementById("live");
    const until = (line) => new Promise((resolve) => {
      const start = performance.now();
      const check = () => (live.textContent.replace(/\u200B$/, "") === line ? performance.now() - start : null);
      const observer = new MutationObserver(() => {
        const ms = check();
        if (ms !== null) { observer.disconnect(); resolve(ms); }
      });
      observer.observe(live, { childList: true, subtree: true, characterData: true });
    });
    t.cancel();
    const idle = until("Idle line.");
    t.speakInterrupt("Idle line.");
    const idleMs = await idle;
    const q0 = performance.now();
    for (let i = 0; i < 10000; ++i) t.speak(`queued line ${i}`);
    const queueMs = performance.now() - q0;
    const busy = until("Now this.");
    t.speakInterrupt("Now this.");
    const busyMs = await busy;
    return { idleMs, queueMs, busyMs };
  });
  console.log(`page speech: speak to live region ${r.idleMs.toFixed(2)} ms idle, ${r.busyMs.toFixed(2)} ms ` +
    `with 10,000 queued; queueing 10,000 lines ${r.queueMs.toFixed(1)} ms`);
} finally {
  await session.close();
}
