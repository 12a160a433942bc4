// Reports the time from navigation to the first spoken line: the game's
// page against a bare page that speaks one line into a live region, both
// served by the same server and opened in a fresh headless chromium each
// run. A line is spoken when it is handed to the speech synthesis or shown
// in the live region, whichever comes first. A report only: it never fails.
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

async function firstLine(server, file) {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.addInitScript(watchFirstLine);
    await page.goto(`http://127.0.0.1:${server.address().port}/${file}`);
    const at = await page.waitForFunction(() => window.__firstLineAt, null, { timeout: 20000 });
    return at.jsonValue();
  } finally {
    await browser.close();
  }
}

const game = await startServer(0, distDir);
const bare = await startServer(0, path.join(root, "build/wasm/bench_page"));
try {
  const times = { game: [], bare: [] };
  for (let i = 0; i < runs(); i += 1) {
    times.game.push(await firstLine(game, ""));
    times.bare.push(await firstLine(bare, "bare.html"));
  }
  const g = best(times.game);
  const b = best(times.bare);
  const detail = `bare page ${b.toFixed(1)} ms; run by run ${pairedRatio(times.game, times.bare).toFixed(2)}x`;
  console.log(reportLine(`page start, navigation to the first spoken line (best of ${runs()})`, "firstLine",
    { ms: g, ratio: g / b, detail }, "the bare page", 3));
} finally {
  await Promise.all([game, bare].map((s) => new Promise((r) => s.close(r))));
}
