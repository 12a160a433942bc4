// Reports, in headless chromium, the time from navigation to the first
// spoken line: the game's page, where the first line is the welcome that
// Enter on Start brings (no intro plays: headless chromium has no music),
// against a bare page that speaks one line into a live region at load. Both
// are served by the same server and opened in a fresh browser each run. A
// line is spoken when it is handed to the speech synthesis or shown in the
// live region, whichever comes first. It also reports Enter on Start to the
// welcome, and the mean idle step of the running game. A report only: it
// never fails.
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium } from "../e2e/browser.js";
import { distDir, startServer } from "../e2e/serve.js";
import { best, pairedRatio, reportLine, runs } from "./figures.js";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");

// Runs before any of the page's own scripts.
function watchFirstLine() {
  const mark = () => {
    if (window.__firstLineAt === undefined) window.__firstLineAt = performance.now();
  };
  if (window.speechSynthesis) {
    const speak = window.speechSynthesis.speak.bind(window.speechSynthesis);
    window.speechSynthesis.speak = (utterance) => {
      mark();
      return speak(utterance);
    };
  }
  new MutationObserver(() => {
    if (document.getElementById("live")?.textContent) mark();
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

// The game speaks nothing before Start: the player's Enter on it, as soon as
// the page is ready for it, is part of the game's way to its first line.
async function startTheGame(page) {
  await page.waitForFunction(() => window.__ambervaultTesting?.booted === 1, null, { timeout: 20000 });
  await page.focus("#start");
  const pressedAt = await page.evaluate(() => performance.now());
  await page.keyboard.press("Enter");
  return pressedAt;
}

async function firstLine(server, file, { game = false, idle = false } = {}) {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.addInitScript(watchFirstLine);
    await page.goto(`http://127.0.0.1:${server.address().port}/${file}`);
    const pressedAt = game ? await startTheGame(page) : 0;
    const at = await (await page.waitForFunction(() => window.__firstLineAt, null, { timeout: 20000 })).jsonValue();
    const result = { at, welcomeMs: at - pressedAt };
    if (idle) {
      await page.evaluate(() => window.__ambervaultTesting.timeIdleSteps("2000"));
      result.stepMs = await page.evaluate(() => window.__ambervaultTesting.idleStepMs);
    }
    return result;
  } finally {
    await browser.close();
  }
}

const game = await startServer(0, distDir);
const bare = await startServer(0, path.join(root, "build/wasm/bench_page"));
try {
  const times = { game: [], bare: [], welcome: [] };
  let stepMs = Infinity;
  for (let i = 0; i < runs(); i += 1) {
    const g = await firstLine(game, "?testing=1", { game: true, idle: i === 0 });
    times.game.push(g.at);
    times.welcome.push(g.welcomeMs);
    if (g.stepMs !== undefined) stepMs = g.stepMs;
    times.bare.push((await firstLine(bare, "bare.html")).at);
  }
  const g = best(times.game);
  const b = best(times.bare);
  const detail = `bare page ${b.toFixed(1)} ms; run by run ${pairedRatio(times.game, times.bare).toFixed(2)}x`;
  console.log(`page: Enter on Start to the welcome ${best(times.welcome).toFixed(1)} ms (best of ${runs()}; ` +
              `target under 150 ms); idle step ${stepMs.toFixed(4)} ms (target under 0.5 ms)`);
  console.log(reportLine(`page start, navigation to the first spoken line (best of ${runs()})`, "firstLine",
    { ms: g, ratio: g / b, detail }, "the bare page", 3));
} finally {
  await Promise.all([game, bare].map((s) => new Promise((r) => s.close(r))));
}
