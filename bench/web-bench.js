// One 128 by 128 map in the page (headless Chromium) beside the native command line, in one
// run: the example record, 100 maps of one random sequence from seed 1 each way. The page's
// figure is the module's Generate on the page, the map and its balance report made in memory;
// the command line's is `generate --count 100` (which makes and prints each map's report) on a
// memory file system, wall clock, each map saved. Then one press of Generate Map through the
// page's worker, with its progress messages, preview and report drawn.
// node bench/web-bench.js BUILD_WEB_DIR TERRIVOX_CLI
"use strict";
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const puppeteer = require("../tests/web/node_modules/puppeteer-core");
const { serve } = require("../tests/web/serve.js");

const MAPS = 100;
const [webDir, cli] = process.argv.slice(2).map((p) => path.resolve(p));
const example = path.join(__dirname, "..", "examples", "four-players.vxp");

function nativeMsPerMap() {
  const base = fs.existsSync("/dev/shm") ? "/dev/shm" : os.tmpdir();
  const dir = fs.mkdtempSync(path.join(base, "terrivox-bench-"));
  try {
    const start = process.hrtime.bigint();
    execFileSync(cli, ["generate", "--config", example, "--seed", "1", "--count", String(MAPS),
                       "--output", path.join(dir, "x.pud")], { stdio: "ignore" });
    return Number(process.hrtime.bigint() - start) / 1e6 / MAPS;
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

async function main() {
  const { server, origin } = await serve(webDir);
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
                                           headless: true, args: ["--no-sandbox", "--disable-gpu"] });
  try {
    const page = await browser.newPage();
    await page.goto(origin + "/");
    await page.waitForSelector("body[data-ready=yes]");
    const record = [...fs.readFileSync(example)];
    const pageMs = await page.evaluate(async (bytes, maps) => {
      const M = await TerrivoxBundle(false)();
      const record = new Uint8Array(bytes);
      const run = (seed) => M.generate({ record, seed, warnings: record[19996] !== 0,
                                         compensate: record[19997] !== 0, answer: "abort",
                                         maxAttempts: 50, fairestOf: 1, preview: false });
      // Warm: the engine compiles the module fully only once it has run a while.
      for (let i = 0, s = 1; i < maps; i++) s = run(s).nextSeed;
      let seed = 1;
      const start = performance.now();
      for (let i = 0; i < maps; i++) seed = run(seed).nextSeed;
      return (performance.now() - start) / maps;
    }, record, MAPS);
    const nativeMs = nativeMsPerMap();
    // One press as a user makes it: worker, progress messages, preview and report drawn.
    await (await page.$("#loadSettings")).uploadFile(example);
    await page.waitForFunction(() => /Loaded/.test(document.getElementById("message").textContent));
    await page.type("#seed", "1");
    await page.click("#generate");
    await page.waitForFunction(() => document.body.dataset.lastRunMs);
    const pressMs = Number(await page.evaluate(() => document.body.dataset.lastRunMs));
    console.log(`page (Chromium): ${pageMs.toFixed(2)} ms a map; native command line: ` +
                `${nativeMs.toFixed(2)} ms a map; ratio ${(pageMs / nativeMs).toFixed(2)}; ` +
                `one press of Generate Map on the page: ${pressMs.toFixed(1)} ms`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => { console.error(e.stack || e); process.exit(1); });
