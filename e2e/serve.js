// Serves the built page on 127.0.0.1 for a plain browser and for the page
// tests. Only files below the page folder are served.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const distDir = path.resolve(here, "../build/wasm/dist");

const types = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".json": "application/json",
  ".ogg": "audio/ogg",
  ".mp3": "audio/mpeg",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".svg": "image/svg+xml",
};

export function startServer(port = 0, root = distDir) {
  const server = http.createServer((req, res) => {
    let urlPath;
    try {
      urlPath = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (urlPath.endsWith("/")) urlPath += "index.html";
    const file = path.resolve(root, "." + urlPath);
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
      res.end(data);
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      server.off("error", reject);
      resolve(server);
    });
  });
}

// Started as a program (./run --browser PORT): a port that cannot be had
// ends it with one line that says why, not a stack trace.
if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const given = process.argv[2] ?? "8080";
  const port = Number(given);
  if (!/^[0-9]+$/.test(given) || port > 65535) {
    console.error(`serve: "${given}" is not a port number (0 to 65535)`);
    process.exit(2);
  }
  try {
    const server = await startServer(port);
    console.log(`The game is at http://127.0.0.1:${server.address().port}/`);
  } catch (error) {
    if (error.code === "EADDRINUSE") {
      console.error(`serve: port ${port} on 127.0.0.1 is in use by another program; choose another (./run --browser PORT)`);
    } else {
      console.error(`serve: cannot serve on 127.0.0.1:${port}: ${error.message}`);
    }
    process.exit(1);
  }
}
