// Reports the time from navigation to the game loop's first step in
// headless chromium. A report only: it never fails.
import { openPage } from "../e2e/browser.js";

const session = await openPage("?testing=1");
try {
  const { page } = session;
  await page.waitForFunction(() => (window.__ambervaultTesting?.steps ?? 0) >= 1, null, { timeout: 20000 });
  const ms = await page.evaluate(() => {
    const nav = performance.getEntriesByType("navigation")[0];
    return window.__ambervaultTesting.firstStepAt - (nav ? nav.startTime : 0);
  });
  console.log(`page: navigation to first loop step ${ms.toFixed(1)} ms`);
} finally {
  await session.close();
}
