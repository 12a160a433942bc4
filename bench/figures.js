// Shared by the page benchmarks: the best of repeated runs, and one report
// line per figure that sets the figure before the speed work (baseline.json,
// measured by the same benchmark) beside the figure measured now.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));

// The best of repeated runs: other work on the machine only ever adds time,
// so the least time is the steadiest figure of what the code itself costs.
export const best = (xs) => Math.min(...xs);

// The median of the ratios of runs taken side by side (a[i] / b[i]): the
// load of the machine drifts, and each pair meets the same load.
export function pairedRatio(a, b) {
  const r = a.map((x, i) => x / b[i]).sort((p, q) => p - q);
  return r.length % 2 ? r[(r.length - 1) / 2] : (r[r.length / 2 - 1] + r[r.length / 2]) / 2;
}

export function runs() {
  const n = Number(process.env.BENCH_RUNS ?? 7);
  return Number.isInteger(n) && n > 0 ? n : 7;
}

let recorded;
export function baseline(name) {
  if (recorded === undefined) {
    try {
      recorded = JSON.parse(fs.readFileSync(path.join(here, "baseline.json"), "utf8")).figures ?? {};
    } catch {
      recorded = {};
    }
  }
  return recorded[name];
}

const ms = (x) => (x >= 100 ? x.toFixed(0) : x >= 10 ? x.toFixed(1) : x >= 0.1 ? x.toFixed(2) : x.toFixed(4));
const times = (x) => `${x.toFixed(2)}x`;

// name: the key in baseline.json; now: { ms, ratio, detail }; against: what
// the ratio compares with ("native", "the bare page"); target: the ratio
// wanted at most; underMs: a time also wanted at most, if any.
export function reportLine(label, name, now, against, target, underMs) {
  const before = baseline(name);
  const was = before ? `${ms(before.ms)} ms (${times(before.ratio)} ${against})` : "not recorded";
  const met = now.ratio <= target && (underMs === undefined || now.ms < underMs) ? "met" : "not met";
  const wanted = `${times(target)} or less${underMs === undefined ? "" : ` and under ${underMs} ms`}`;
  return `${label}: before ${was} -> now ${ms(now.ms)} ms (${times(now.ratio)} ${against}; ${now.detail}); ` +
    `target ${wanted}, ${met}`;
}
