import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { openPage } from "../browser.js";
import { distDir } from "../serve.js";

// A page folder with the built page and style sheet, and the game's two
// files as each case has them: the built one, missing, or broken.
function pageFolder({ js, wasm }) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "ambervault-page-"));
  fs.mkdirSync(path.join(root, "assets"));
  fs.copyFileSync(path.join(distDir, "index.html"), path.join(root, "index.html"));
  fs.copyFileSync(path.join(distDir, "assets/style.css"), path.join(root, "assets/style.css"));
  const place = (name, how, broken) => {
    if (how === "built") fs.copyFileSync(path.join(distDir, "assets", name), path.join(root, "assets", name));
    if (how === "broken") fs.writeFileSync(path.join(root, "assets", name), broken);
  };
  place("game.js", js, "export default function createGame( {");
  place("game.wasm", wasm, "this is not WebAssembly");
  return root;
}

const cases = [
  { name: "the script is missing", js: "missing", wasm: "built", names: "assets/game.js" },
  { name: "the script is broken", js: "broken", wasm: "built", names: "assets/game.js" },
  { name: "the WebAssembly module is missing", js: "built", wasm: "missing", names: "assets/game.wasm" },
  { name: "the WebAssembly module is broken", js: "built", wasm: "broken", names: "assets/game.wasm" },
];

for (const c of cases) {
  test(`when ${c.name}, the status line says the game could not load and why`, async () => {
    const root = pageFolder(c);
    const session = await openPage("?testing=1", { root });
    try {
      const { page } = session;
      await page.waitForFunction(() => document.getElementById("status").textContent !== "", null,
                                 { timeout: 15000 });
      const seen = await page.evaluate(() => ({
        status: document.getElementById("status").textContent,
        warns: document.getElementById("status").classList.contains("warn"),
        inert: document.getElementById("app").hasAttribute("inert"),
        deadControlsShown: [...document.querySelectorAll("#start, .option")].filter((e) => !e.hidden).length,
      }));
      assert.match(seen.status, /^The game could not load: /);
      assert.ok(seen.status.includes(c.names), seen.status);
      // A reason follows in brackets, without the runtime's advice to developers.
      assert.match(seen.status, /\(\S.*\)\.$/);
      assert.doesNotMatch(seen.status, /ASSERTIONS|Aborted/);
      assert.equal(seen.warns, true);
      assert.equal(seen.inert, false, "an inert status line is not read by a screen reader");
      assert.equal(seen.deadControlsShown, 0);
    } finally {
      await session.close();
      fs.rmSync(root, { recursive: true, force: true });
    }
  });
}
