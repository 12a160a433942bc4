// Runs the seeded work (bench/seeded_work.cpp) in headless chromium, in a
// module linked as the game's page module is and loaded as the game's page
// loads its own, and natively and under node in the same run, then prints
// each figure with its ratio to native. Every run is a fresh browser, so
// that each first load meets freshly compiled code as a player's does.
// A report only: it never fails.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium } from "../e2e/browser.js";
import { startServer } from "../e2e/serve.js";
import { best, pairedRatio, reportLine, runs } from "./figures.js";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const nativeProgram = path.join(root, "build/native/bench/seeded_work");
const nodeProgram = path.join(root, "build/wasm/seeded_work_node.cjs");
const pageDir = path.join(root, "build/wasm/bench_page");

const native = (work) => JSON.parse(execFileSync(nativeProgram, [work], { encoding: "utf8" }));
const underNode = (work) => JSON.parse(execFileSync(process.execPath, [nodeProgram, work], { encoding: "utf8" }));

async function inPage(server, work) {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/work.html?work=${work}`);
    const line = await page.waitForFunction(() => window.seededWork, null, { timeout: 60000 });
    return JSON.parse(await line.jsonValue());
  } finally {
    await browser.close();
  }
}

// The fields of one work, each engine's runs side by side. The battle and
// the soundscape speak or play cues, which node has no page for: they run
// natively and in the page only.
async function measure(server, work, { node = true } = {}) {
  const all = { native: [], node: [], page: [] };
  for (let i = 0; i < runs(); i += 1) {
    all.native.push(native(work));
    if (node) all.node.push(underNode(work));
    all.page.push(await inPage(server, work));
  }
  // The same work gives the same results everywhere, or the times compare
  // different things.
  for (const key of ["checksum", "chars", "rows", "templates"]) {
    const seen = new Set(Object.values(all).flat().map((r) => r[key]));
    if (seen.size > 1) console.log(`page work: ${work} gives different ${key} natively and in the page: ${[...seen]}`);
  }
  return (field) => {
    const times = (engine) => all[engine].map((r) => r[field]);
    return {
      native: best(times("native")), page: best(times("page")),
      ratio: pairedRatio(times("page"), times("native")),
      nodeRatio: all.node.length ? pairedRatio(times("node"), times("native")) : NaN,
    };
  };
}

function figure(label, name, f, underMs) {
  const node = Number.isNaN(f.nodeRatio) ? "" : `, node ${f.nodeRatio.toFixed(2)}x`;
  const detail = `native ${f.native.toFixed(3)} ms; run by run ${f.ratio.toFixed(2)}x${node}`;
  return reportLine(label, name, { ms: f.page, ratio: f.page / f.native, detail }, "native", 1.5, underMs);
}

const server = await startServer(0, pageDir);
try {
  const draws = await measure(server, "draws");
  const text = await measure(server, "text");
  const database = await measure(server, "database");
  const battle = await measure(server, "battle", { node: false });
  const soundscape = await measure(server, "soundscape", { node: false });
  console.log(`page work in chromium: best of ${runs()} fresh runs each; "run by run" is the median ratio of runs side by side`);
  console.log(figure("  10^7 seeded draws", "draws", draws("ms")));
  console.log(figure("  10^6 text lookups", "textLookups", text("lookupMs")));
  console.log(figure("  string table, first load", "textFirstLoad", text("firstLoadMs"), 20));
  console.log(figure("  string table, warm load", "textWarmLoad", text("loadMs")));
  console.log(figure("  database and monster templates, first load", "databaseFirstLoad", database("firstLoadMs"), 10));
  console.log(figure("  database and monster templates, warm load", "databaseWarmLoad", database("averageLoadMs")));
  console.log(figure("  Blizzard on six foes", "blizzard", battle("blizzardMs"), 1));
  console.log(figure("  Lightning on six foes", "lightning", battle("lightningMs"), 1));
  console.log(figure("  Heal of a whole body", "heal", battle("healMs"), 1));
  console.log(figure("  Whirlwind on eight foes", "whirlwind", battle("whirlwindMs"), 1));
  console.log(figure("  a five-card reading", "reading", battle("readingMs"), 1));
  console.log(figure("  the passive blows' hooks on one blow among six", "passiveHooks", battle("passiveHooksMs"), 0.02));
  console.log(figure("  the soundscape's measure of ten voices on 25 x 25", "soundscapeMeasure", soundscape("measureMs"), 0.2));
  console.log(figure("  the soundscape's update without a move", "soundscapeUpdate", soundscape("updateMs"), 0.02));
} finally {
  await new Promise((r) => server.close(r));
}
