// Reports the desktop host's figures: command round trips from the page,
// the time from process start to the page's first script, resident memory
// with the game loaded, and the executable's size. Runs under Xvfb; a
// report only, it never fails.
import fs from "node:fs";
import { startHost, realHost, fixtureHost } from "../e2e/host/host.js";

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// Resident memory of a process and of its children (the web view's own
// processes), in MiB.
function residentMiB(pid) {
  const rss = (p) => { try { return Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${p}/status`, "utf8"))[1]); } catch { return 0; } };
  const children = (p) => { try { return fs.readFileSync(`/proc/${p}/task/${p}/children`, "utf8").trim().split(/\s+/).filter(Boolean); } catch { return []; } };
  let total = 0;
  const walk = (p) => { total += rss(p); for (const c of children(p)) walk(c); };
  walk(pid);
  return { own: rss(pid) / 1024, total: total / 1024 };
}

async function firstScript() {
  const started = Date.now();
  const host = startHost({ executable: fixtureHost, probe: "report({ seen: window.__seenAtFirstScript });" });
  try {
    const r = await host.report((x) => "seen" in x);
    return r.seen.at - started;
  } finally { host.kill(); }
}

async function roundTrips() {
  const host = startHost({ executable: fixtureHost, probe: `
    const H = window.__AMBERVAULT_HOST__;
    // The page's clock is coarse (1 ms): time a run of calls and divide.
    const time = async (name, args, n) => {
      const t = performance.now();
      for (let i = 0; i < n; i += 1) await H.invoke(name, args(i));
      return (performance.now() - t) / n;
    };
    const write = await time("storage_write", (i) => ({ key: "bench", text: "value " + i }), 200);
    const speak = await time("speech_speak", () => ({ text: "a", mode: "synth", voicing: { rate: 0, pitch: 0, volume: 0 } }), 50);
    await H.invoke("speech_stop", {});
    const speaking = await time("speech_is_speaking", () => ({}), 200);
    report({ write, speak, speaking });` });
  try { return await host.report((x) => "write" in x, 60000); } finally { host.kill(); }
}

async function memory() {
  const host = startHost({ executable: realHost, probe: `
    if (location.search !== "?testing=1") { location.replace("index.html?testing=1"); return; }
    while (!(window.__ambervaultTesting?.steps > 10)) await new Promise((r) => setTimeout(r, 50));
    report({ loaded: true });` });
  try {
    await host.report((x) => x.loaded, 30000);
    return residentMiB(host.child.pid);
  } finally { host.kill(); }
}

try {
  const first = [];
  for (let i = 0; i < 3; i += 1) first.push(await firstScript());
  const trips = await roundTrips();
  const mem = await memory();
  const size = fs.statSync(realHost).size;
  console.log(`host: process start to first page script ${median(first)} ms (median of 3; target under 500 ms)`);
  console.log(`host: storage_write round trip ${trips.write.toFixed(2)} ms, speech_speak ${trips.speak.toFixed(2)} ms, speech_is_speaking ${trips.speaking.toFixed(2)} ms (mean of a run; target under 2 ms)`);
  console.log(`host: resident memory with the game loaded ${mem.own.toFixed(0)} MiB (host), ${mem.total.toFixed(0)} MiB with the web view's processes`);
  console.log(`host: executable with every embedded file ${(size / 1048576).toFixed(2)} MiB`);
} catch (error) {
  console.log(`host: timing not taken (${String(error.message || error).split("\n")[0]})`);
}
process.exit(0);
