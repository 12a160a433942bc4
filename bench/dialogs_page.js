// Reports, in headless chromium, how long a list modal of 100 rows takes
// to open and be drawn, and to be drawn again as after an arrow key.
// Targets: under 5 ms and under 2 ms. A report only: it never fails.
import { openPage } from "../e2e/browser.js";

const session = await openPage("?testing=1");
try {
  const { page } = session;
  await page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 20000 });
  const runs = [];
  for (let i = 0; i < 5; ++i) {
    await page.evaluate(() => window.__ambervaultTesting.timeListModal("100"));
    runs.push(JSON.parse(await page.evaluate(() => window.__ambervaultTesting.listModalTiming)));
  }
  const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  const open = median(runs.map((r) => r.openMs));
  const redraw = median(runs.map((r) => r.redrawMs));
  console.log(`page dialogs: 100-row list modal opened and drawn ${open.toFixed(2)} ms (target under 5 ms), ` +
    `drawn again after an arrow ${redraw.toFixed(3)} ms (target under 2 ms)`);
} finally {
  await session.close();
}
