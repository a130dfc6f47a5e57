// The page in headless Chromium: it loads without a console error, takes a few settings,
// generates with a drawn preview, and its downloaded map is the command line's for the
// downloaded settings and the seed; its copied link remakes the same bytes in a new tab; a bad
// link, a bad .vxp and a value out of range show their messages; it also works opened from the
// disk. Run by CTest: node page.test.js BUILD_WEB_DIR TERRIVOX_CLI
// With TERRIVOX_WEB_SHOTS=DIR it also saves the page at desktop and phone widths there.
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const puppeteer = require("puppeteer-core");
const { serve } = require("./serve.js");

const [webDir, cli] = process.argv.slice(2).map((p) => path.resolve(p));
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "terrivox-page-"));
const problems = [];

function watch(page) {
  page.on("console", (m) => { if (m.type() === "error") problems.push("console: " + m.text()); });
  page.on("pageerror", (e) => problems.push("page error: " + e.message));
  return page;
}

async function open(browser, url) {
  const page = watch(await browser.newPage());
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url);
  await page.waitForSelector("body[data-ready=yes]", { timeout: 30000 });
  return page;
}

async function waitForMap(page) {
  await page.waitForFunction(() => !document.getElementById("result").hidden ||
                                   !document.getElementById("message").hidden, { timeout: 60000 });
  const message = await page.$eval("#message", (e) => (e.hidden ? "" : e.textContent));
  assert.ok(await page.$eval("#result", (e) => !e.hidden), "no map: " + message);
}

// Clicks a download button and returns the file's bytes, once Chromium has written it.
async function download(page, button, folder) {
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder);
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
  await page.click(button);
  for (let i = 0; i < 200; i++) {
    const done = fs.readdirSync(folder).filter((f) => !f.endsWith(".crdownload"));
    if (done.length) return fs.readFileSync(path.join(folder, done[0]));
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error("nothing downloaded by " + button);
}

async function typeInto(page, selector, text) {
  await page.$eval(selector, (e, t) => {
    e.value = t;
    e.dispatchEvent(new Event("change", { bubbles: true }));
  }, text);
}

async function main() {
  const { server, origin } = await serve(webDir);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu"],
  });
  try {
    await browser.defaultBrowserContext().overridePermissions(origin,
      ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    const page = await open(browser, origin + "/");

    // A few fields, as a user sets them: a radio, a list, numbers, a seed.
    await page.click("input[name=f-MapSize][value='64']");
    await page.click("input[name=f-Climate][value='1']");
    await typeInto(page, "#f-NumberOfPlayers", "4");
    await typeInto(page, "#f-HumanControlled", "1");
    await typeInto(page, "#f-LandWater", "70");
    await page.click("#tab-player");
    await page.$eval("#f-AI_2_", (list) => {
      list.value = [...list.options].find((o) => o.text === "Sea Attack").value;
      list.dispatchEvent(new Event("change", { bubbles: true }));
    });
    await page.click("#tab-land");
    await typeInto(page, "#f-Rivers", "40");
    await typeInto(page, "#f-BuildableLand", "80");
    await typeInto(page, "#seed", "42");
    await page.click("#generate");
    await waitForMap(page);
    assert.equal(await page.$eval("#seedOut", (e) => e.value), "42");
    const colours = await page.$eval("#preview", (c) => {
      const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      const seen = new Set();
      for (let i = 0; i < d.length; i += 4 * 97) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
      return seen.size;
    });
    assert.ok(colours >= 4, `the preview has ${colours} colours`);
    assert.equal(await page.$$eval("#report tbody tr", (rows) => rows.length), 4,
                 await page.$eval("#reportText", (e) => e.textContent));

    // The downloaded map is the command line's for the downloaded settings and the seed.
    const map = await download(page, "#downloadMap", path.join(scratch, "d1"));
    const vxp = await download(page, "#downloadSettings", path.join(scratch, "d2"));
    assert.equal(vxp.length, 20000);
    fs.writeFileSync(path.join(scratch, "page.vxp"), vxp);
    execFileSync(cli, ["generate", "--config", path.join(scratch, "page.vxp"), "--seed", "42",
                       "--quiet", "--output", path.join(scratch, "cli.pud")]);
    assert.ok(map.equals(fs.readFileSync(path.join(scratch, "cli.pud"))),
              "the page's map differs from the command line's");

    // The copied link, opened in a new tab, remakes the same bytes.
    await page.click("#copyLink");
    const link = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(link, /#seed=42&.*AI\[2\]=Sea-Attack&.*MapSize=Small/);
    const again = await open(browser, link);
    await waitForMap(again);
    assert.ok((await download(again, "#downloadMap", path.join(scratch, "d3"))).equals(map),
              "the link's map differs");
    await again.close();

    // A layout chosen in the Preferences: the map is the command line's with --symmetry, and
    // the link carries the layout to a new tab.
    assert.equal(await page.$eval("#symmetry", (e) => e.value), "none");
    await page.select("#symmetry", "quarter-turn");
    await typeInto(page, "#seed", "42");
    await page.click("#generate");
    await page.waitForFunction((plain) => document.getElementById("link").textContent !== plain ||
                                          !document.getElementById("message").hidden,
                               {}, link.slice(link.indexOf("#")));
    assert.ok(await page.$eval("#message", (e) => e.hidden),
              "no symmetric map: " + await page.$eval("#message", (e) => e.textContent));
    const turned = await download(page, "#downloadMap", path.join(scratch, "d4"));
    execFileSync(cli, ["generate", "--config", path.join(scratch, "page.vxp"), "--seed", "42",
                       "--symmetry", "quarter-turn", "--quiet", "--output", path.join(scratch, "turned.pud")]);
    assert.ok(turned.equals(fs.readFileSync(path.join(scratch, "turned.pud"))),
              "the page's quarter-turn map differs from the command line's");
    assert.ok(!turned.equals(map), "the layout changed nothing");
    await page.click("#copyLink");
    const turnedLink = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(turnedLink, /#seed=42&symmetry=quarter-turn&/);
    const turnedTab = await open(browser, turnedLink);
    await waitForMap(turnedTab);
    assert.equal(await turnedTab.$eval("#symmetry", (e) => e.value), "quarter-turn");
    assert.ok((await download(turnedTab, "#downloadMap", path.join(scratch, "d5"))).equals(turned),
              "the symmetric link's map differs");
    await turnedTab.close();

    // A player count the layout cannot deal is refused at Generate, with the counts that work.
    await page.click("#tab-quick");
    await typeInto(page, "#f-NumberOfPlayers", "3");
    await page.click("#generate");
    await page.waitForFunction(() => /deals only 2, 4 or 8 players/.test(document.getElementById("message").textContent));
    await typeInto(page, "#f-NumberOfPlayers", "4");
    await page.select("#symmetry", "none");

    // Cancel stops a long run (the fairest of 10000) and the page goes on.
    await typeInto(page, "#fairestOf", "10000");
    await page.click("#generate");
    await page.waitForFunction(() => /Candidate \d+ of 10000/.test(document.getElementById("stage").textContent));
    await page.click("#cancel");
    await page.waitForFunction(() => document.getElementById("message").textContent === "Cancelled.");
    assert.ok(await page.$eval("#generate", (b) => !b.disabled));
    await typeInto(page, "#fairestOf", "1");

    // A value out of range is refused at its field, with the range.
    await page.click("#tab-quick");
    await typeInto(page, "#f-LandWater", "150");
    const refusal = await page.$eval("#f-LandWater", (e) => e.closest(".item").querySelector(".refusal").textContent);
    assert.match(refusal, /0 to 100/);

    // A .vxp of the wrong size gets the desktop's message.
    fs.writeFileSync(path.join(scratch, "short.vxp"), Buffer.alloc(100));
    await (await page.$("#loadSettings")).uploadFile(path.join(scratch, "short.vxp"));
    await page.waitForFunction(() => /Read beyond end of file/.test(document.getElementById("message").textContent));

    // The bulk buttons act on the open page only: Land Attributes all Random, then its resets.
    await page.click("#tab-land");
    await page.click("#setAllRandom");
    assert.deepEqual(await page.$$eval("#page .random input", (b) => b.map((x) => x.checked)),
                     [true, true, true, true, true, true]);
    await page.click("#resetDefaults");
    assert.equal(await page.$eval("#f-Rivers", (e) => e.value), "30");
    assert.ok(await page.$eval("#f-Rivers-random", (e) => !e.checked));
    await page.click("#tab-quick");
    assert.ok(await page.$eval("input[name=f-MapSize][value='64']", (e) => e.checked));

    // Any map file opens with its preview and report.
    await (await page.$("#openMap")).uploadFile(path.join(scratch, "cli.pud"));
    await page.waitForFunction(() => document.getElementById("resultTitle").textContent === "cli.pud");
    if (process.env.TERRIVOX_WEB_SHOTS) await shots(browser, origin);
    await page.close();

    // A broken link names the part it could not read and fills in the rest.
    const bad = await open(browser, origin + "/#seed=7&MapSize=Huge&symmetry=spiral&Climate=Winter");
    const message = await bad.$eval("#message", (e) => e.textContent);
    assert.match(message, /MapSize=Huge/);
    assert.match(message, /symmetry=spiral: takes none, mirror/);
    assert.equal(await bad.$eval("#symmetry", (e) => e.value), "none");
    assert.ok(await bad.$eval("input[name=f-Climate][value='1']", (e) => e.checked));
    assert.ok(await bad.$eval("#result", (e) => e.hidden), "a broken link makes no map");
    await bad.close();

    // Opened straight from the disk, the worker still runs.
    const disk = await open(browser, "file://" + path.join(webDir, "index.html") + link.slice(link.indexOf("#")));
    await waitForMap(disk);
    assert.equal(await disk.$eval("#seedOut", (e) => e.value), "42");
    await disk.close();
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  assert.deepEqual(problems, [], "console errors");
  console.log("the page: settings, Generate, downloads, link, refusals and the disk all work");
}

// The README's pictures: the page after the example map, at a desktop width and at a phone's.
async function shots(browser, origin) {
  const dir = path.resolve(process.env.TERRIVOX_WEB_SHOTS);
  const example = path.join(__dirname, "..", "..", "examples", "four-players.vxp");
  const printed = execFileSync(cli, ["generate", "--config", example, "--seed", "1", "--quiet", "--link",
                                     "--output", path.join(scratch, "example.pud")]).toString();
  const link = printed.slice(printed.indexOf("#")).trim();
  fs.mkdirSync(dir, { recursive: true });
  for (const [name, width, height] of [["web-desktop", 1280, 900], ["web-phone", 390, 844]]) {
    const page = watch(await browser.newPage());
    await page.setViewport({ width, height, deviceScaleFactor: 1 });
    await page.goto(origin + "/" + link.slice(link.indexOf("#")));
    await page.waitForSelector("body[data-ready=yes]");
    await waitForMap(page);
    await page.screenshot({ path: path.join(dir, name + ".png"), fullPage: true });
    await page.close();
  }
}

main().catch((e) => {
  console.error(e.stack || e.message || e);
  process.exit(1);
});
