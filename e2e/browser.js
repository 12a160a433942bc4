// Opens the built page in Debian's chromium through playwright-core, with
// the console collected, for the page tests.
import { chromium } from "playwright-core";
import { startServer } from "./serve.js";

export function chromiumPath() {
  return process.env.CHROMIUM ?? "/usr/bin/chromium";
}

// A fresh headless chromium, started the same way for tests and benchmarks.
export function launchChromium() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
  });
}

// ROOT is the folder served as the page, the built one unless given;
// initScript, when given, runs in the page before any of its own scripts.
export async function openPage(query = "?testing=1", { root, initScript } = {}) {
  const server = await startServer(0, root);
  const browser = await launchChromium();
  const page = await browser.newPage();
  if (initScript) await page.addInitScript(initScript);
  const consoleLines = [];
  page.on("console", (msg) => consoleLines.push({ type: msg.type(), text: msg.text() }));
  page.on("pageerror", (err) => consoleLines.push({ type: "pageerror", text: String(err) }));
  const url = `http://127.0.0.1:${server.address().port}/${query}`;
  const start = Date.now();
  await page.goto(url);
  return {
    page, consoleLines, url, start,
    async close() {
      await browser.close();
      await new Promise((r) => server.close(r));
    },
  };
}

// Starts the game as a player in a plain browser does: Enter on the Start
// button. Resolves once the game's loop has stepped.
// Starts the game with Enter on Start; unless asked to stay in the intro,
// Enter again ends it, as a player does.
export async function startGame(page, { pastIntro = true } = {}) {
  await page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 15000 });
  await page.focus("#start");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => (window.__ambervaultTesting.steps ?? 0) > 0, null, { timeout: 15000 });
  if (pastIntro) {
    const steps = await page.evaluate(() => window.__ambervaultTesting.steps);
    await page.keyboard.press("Enter");
    await page.waitForFunction((n) => window.__ambervaultTesting.steps > n + 1, steps, { timeout: 15000 });
  }
}
