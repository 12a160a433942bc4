// A listening page for the rendered sounds and music:
//   node tools/soundmaker/listen.js [port]   then open http://127.0.0.1:8090/
// Every cue of the bank by name (click, or type a name and press Enter; a
// cue is played as the game plays it with no options: its sound's level
// and pitch, a random one of its waves), and every music track.
// Build first (./test, or cmake --build --preset native) so the files exist.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const assets = path.join(root, "build/assets/page");
const bankFile = path.join(root, "data/audio/bank.json");

const page = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Sound bank</title>
<style>body{font:16px sans-serif;margin:1em}button{margin:2px}#now{font-weight:bold}</style></head>
<body><h1>Sound bank</h1>
<p><label>Cue <input id="name" list="names" autofocus></label> <button id="stop">Stop</button> <span id="now" role="status"></span></p>
<datalist id="names"></datalist>
<h2>Cues</h2><div id="cues"></div><h2>Music</h2><div id="music"></div>
<script type="module">
const bank = await (await fetch("bank.json")).json();
const ctx = new AudioContext();
const buffers = new Map();
let playing = [];
const now = document.getElementById("now");
async function buffer(file) {
  if (!buffers.has(file)) {
    buffers.set(file, fetch("audio/sounds/" + encodeURIComponent(file.replace(/\\.wav$/i, ".ogg")))
      .then((r) => { if (!r.ok) throw new Error(file + ": HTTP " + r.status); return r.arrayBuffer(); })
      .then((b) => ctx.decodeAudioData(b)));
  }
  return buffers.get(file);
}
function stop() { for (const p of playing) p.stop(); playing = []; }
async function play(name) {
  await ctx.resume();
  const cue = bank.cues[name];
  if (!cue) { now.textContent = "unknown cue " + name; return; }
  const sound = bank.sounds[cue.sounds[0].sound];
  const wave = sound.waves[Math.floor(Math.random() * sound.waves.length)];
  try {
    const b = await buffer(bank.waves[wave]);
    const src = ctx.createBufferSource();
    const gain = ctx.createGain();
    gain.gain.value = Math.pow(10, sound.volume_db / 20);
    let cents = sound.pitch;
    if (sound.pitchVariation) cents += sound.pitchVariation[0] + Math.random() * (sound.pitchVariation[1] - sound.pitchVariation[0]);
    src.playbackRate.value = Math.pow(2, cents / 1200);
    src.buffer = b;
    src.loop = sound.loop;
    src.connect(gain).connect(ctx.destination);
    src.start();
    playing.push(src);
    now.textContent = name + " (" + wave + ")";
  } catch (e) {
    now.textContent = name + ": silent (" + e.message + ")";
  }
}
function music(track) {
  stop();
  const el = new Audio("audio/music/" + encodeURIComponent(track) + ".mp3");
  el.loop = true;
  el.play();
  playing.push({ stop: () => el.pause() });
  now.textContent = "music " + track;
}
const list = document.getElementById("cues"), names = document.getElementById("names");
for (const name of Object.keys(bank.cues)) {
  const b = document.createElement("button");
  b.textContent = name;
  b.onclick = () => play(name);
  list.append(b);
  names.append(new Option(name));
}
for (const t of ${JSON.stringify([
    "Intro", "title", "BattleMusic1", "MusicFiddleLoop", "UpperDungeon", "DramaticBattle",
    "crestum", "MainTheme", "TheBattle", "triumph", "ImportantCombat"])}) {
  const b = document.createElement("button");
  b.textContent = t;
  b.onclick = () => music(t);
  document.getElementById("music").append(b);
}
document.getElementById("name").onkeydown = (e) => { if (e.key === "Enter") play(e.target.value); };
document.getElementById("stop").onclick = stop;
const wanted = new URLSearchParams(location.search).get("cue");
if (wanted) play(wanted);
</script></body></html>`;

const types = { ".ogg": "audio/ogg", ".mp3": "audio/mpeg", ".png": "image/png", ".ico": "image/x-icon" };

const server = http.createServer((req, res) => {
  const url = new URL(req.url, "http://127.0.0.1");
  let p;
  try { p = decodeURIComponent(url.pathname); } catch { res.writeHead(400).end(); return; }
  if (p === "/") { res.writeHead(200, { "Content-Type": "text/html; charset=utf-8" }).end(page); return; }
  if (p === "/bank.json") { fs.createReadStream(bankFile).pipe(res.writeHead(200, { "Content-Type": "application/json" })); return; }
  const file = path.resolve(assets, "." + p);
  if (!file.startsWith(assets + path.sep)) { res.writeHead(403).end(); return; }
  fs.readFile(file, (err, data) => {
    if (err) { res.writeHead(404).end(); return; }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" }).end(data);
  });
});
const port = Number(process.argv[2] ?? 8090);
server.listen(port, "127.0.0.1", () => console.log(`Listen at http://127.0.0.1:${server.address().port}/`));
