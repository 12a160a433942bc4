// Reports, in headless chromium: the time from navigation to the page
// being ready for Start, from Enter on Start to the welcome line (no intro
// plays: headless chromium has no music), and the mean idle step of the
// running game. A report only: it never fails.
import { openPage } from "../e2e/browser.js";

const session = await openPage("?testing=1");
try {
  const { page } = session;
  await page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 20000 });
  const bootMs = await page.evaluate(() => {
    const nav = performance.getEntriesByType("navigation")[0];
    return performance.now() - (nav ? nav.startTime : 0);
  });
  await page.evaluate(() => {
    const transcript = document.getElementById("transcript");
    window.__welcomeAt = null;
    new MutationObserver(() => {
      if (window.__welcomeAt === null && transcript.textContent.includes("Welcome to")) window.__welcomeAt = performance.now();
    }).observe(transcript, { childList: true, subtree: true });
    document.getElementById("start").focus();
  });
  const pressedAt = await page.evaluate(() => performance.now());
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.__welcomeAt !== null, null, { timeout: 20000 });
  const welcomeMs = await page.evaluate((t) => window.__welcomeAt - t, pressedAt);
  await page.evaluate(() => window.__ambervaultTesting.timeIdleSteps("2000"));
  const stepMs = await page.evaluate(() => window.__ambervaultTesting.idleStepMs);
  console.log(`page: navigation to Start ready ${bootMs.toFixed(1)} ms; Enter on Start to the welcome ` +
              `${welcomeMs.toFixed(1)} ms (target under 150 ms); idle step ${stepMs.toFixed(4)} ms (target under 0.5 ms)`);
} finally {
  await session.close();
}
