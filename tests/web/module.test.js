// The web module under Node.js: the shared golden and regression cases, each run as its command
// line says, must give the reference maps byte for byte; and each case's link, read back, must
// remake its first map. With the command line given, the fairest of N and `info` are checked
// against it too. Run by CTest: node module.test.js BUILD_WEB_DIR SHARED_DIR
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");

const [webDir, sharedDir, cli] = process.argv.slice(2);
const factory = require(path.resolve(webDir, "terrivox.js"));

// "generate --config x.vxp --seed 5 ..." as the options the module takes.
function parseArgs(line) {
  const words = line.trim().split(/\s+/);
  const o = { count: 1, answer: "abort", maxAttempts: 50, fairestOf: 1 };
  for (let i = 1; i < words.length; i++) {
    const w = words[i];
    const next = () => words[++i];
    if (w === "--config") o.config = next();
    else if (w === "--seed") o.seed = Number(next());
    else if (w === "--output") o.output = next();
    else if (w === "--count") o.count = Number(next());
    else if (w === "--on-unplaced") o.answer = next();
    else if (w === "--max-attempts") o.maxAttempts = Number(next());
    else if (w === "--fairest-of") o.fairestOf = Number(next());
    else if (w === "--warnings") o.warnings = true;
    else if (w === "--no-warnings") o.warnings = false;
    else if (w === "--compensate") o.compensate = true;
    else if (w === "--no-compensate") o.compensate = false;
    else throw new Error(`unknown option ${w} in: ${line}`);
  }
  return o;
}

// ShowWarnings and Compensate, the record's own switches, at these offsets of the image.
const SHOW_WARNINGS = 19996;
const COMPENSATE = 19997;

// The maps one command line writes: {name: bytes}, and its exit status.
function runCase(M, dir, o) {
  const record = new Uint8Array(fs.readFileSync(path.join(dir, o.config)));
  const warnings = o.warnings ?? record[SHOW_WARNINGS] !== 0;
  const compensate = o.compensate ?? record[COMPENSATE] !== 0;
  const maps = {};
  let status = 0;
  let seed = o.seed;
  const ext = path.extname(o.output);
  const stem = o.output.slice(0, o.output.length - ext.length);
  let firstSeed = null;
  for (let k = 1; k <= o.count; k++) {
    const r = M.generate({ record, seed, warnings, compensate, answer: o.answer,
                           maxAttempts: o.maxAttempts, fairestOf: o.fairestOf, preview: false });
    assert.equal(r.error, undefined, `${o.config}: ${r.error}`);
    if (r.written) {
      const name = o.count > 1 ? `${stem}-${k}${ext}` : o.output;
      maps[name] = Buffer.from(r.bytes);
      if (firstSeed === null) firstSeed = { name, seed: r.seed };
    } else {
      status = 3;
    }
    seed = r.nextSeed;
  }
  return { maps, status, record, warnings, compensate, firstSeed };
}

function checkLink(M, name, run, o) {
  const record = run.record.slice();
  record[SHOW_WARNINGS] = run.warnings ? 1 : 0;
  record[COMPENSATE] = run.compensate ? 1 : 0;
  if (!run.firstSeed) return null;  // no map to remake
  const link = M.writeLink(record, run.firstSeed.seed, o.answer, o.maxAttempts, "none");
  const back = M.readLink("#" + link.fragment);
  if (back.errors.length) return back.errors[0];
  const r = M.generate({ record: back.record, seed: back.seed, warnings: back.record[SHOW_WARNINGS] !== 0,
                         compensate: back.record[COMPENSATE] !== 0, answer: back.answer,
                         maxAttempts: back.maxAttempts, fairestOf: 1, preview: false });
  assert.ok(r.written && Buffer.compare(Buffer.from(r.bytes), run.maps[run.firstSeed.name]) === 0,
            `${name}: the link's map differs`);
  return null;
}

// A symmetric map: the command line's link, read by the module, remakes the command line's bytes
// with the layout; a link's unknown layout is named with the rest filled; a player count the
// layout cannot deal is refused with the counts that work.
function checkSymmetricLink(M, scratch) {
  const vxp = path.join(scratch, "two.vxp");
  execFileSync(cli, ["config", "defaults", "-o", vxp]);
  execFileSync(cli, ["config", "set", vxp, "NumberOfPlayers=2", "HumanControlled=1",
                     "Controller[2]=Computer", "MapSize=Small", "LandWater=60", "BuildableLand=80"]);
  const out = path.join(scratch, "mirror.pud");
  const printed = execFileSync(cli, ["generate", "--config", vxp, "--seed", "8", "--symmetry",
                                     "mirror", "--quiet", "--link", "--output", out]).toString();
  const fragment = printed.slice(printed.indexOf("#")).trim();
  assert.match(fragment, /&symmetry=mirror(&|$)/);
  const back = M.readLink(fragment);
  assert.deepEqual(back.errors, []);
  assert.equal(back.symmetry, "mirror");
  const request = { record: back.record, seed: back.seed, warnings: back.record[SHOW_WARNINGS] !== 0,
                    compensate: back.record[COMPENSATE] !== 0, answer: back.answer,
                    maxAttempts: back.maxAttempts, fairestOf: 1, preview: false };
  const r = M.generate({ ...request, symmetry: back.symmetry });
  assert.ok(r.written && Buffer.compare(Buffer.from(r.bytes), fs.readFileSync(out)) === 0,
            "the mirrored map differs from the command line's");
  // Written again, the link is the command line's.
  assert.equal("#" + M.writeLink(back.record, back.seed, back.answer, back.maxAttempts, "mirror").fragment,
               fragment);
  assert.deepEqual(JSON.parse(M.fieldTable()).symmetries.map((k) => k.name),
                   ["none", "mirror", "flip", "diagonal", "half-turn", "quarter-turn", "eightfold"]);

  const bad = M.readLink("#seed=8&symmetry=spiral&Climate=Winter");
  assert.equal(bad.errors.length, 1);
  assert.match(bad.errors[0], /^symmetry=spiral: takes none, mirror/);
  assert.equal(bad.symmetry, "none");
  assert.equal(bad.seed, 8);

  const three = M.setField(back.record, "NumberOfPlayers", "3");
  const refused = M.generate({ ...request, record: M.setField(three.record, "Controller[3]", "Computer").record,
                               symmetry: "quarter-turn" });
  assert.ok(!refused.written && /deals only 2, 4 or 8 players/.test(refused.error || ""), String(refused.error));
}

factory().then((M) => {
  let cases = 0;
  const unreadable = [];
  // The golden cases: NAME.args beside NAME.pud.
  const golden = path.join(sharedDir, "golden");
  for (const file of fs.readdirSync(golden).filter((f) => f.endsWith(".args")).sort()) {
    const o = parseArgs(fs.readFileSync(path.join(golden, file), "utf8"));
    const run = runCase(M, golden, o);
    assert.deepEqual(Object.keys(run.maps), [o.output], file);
    assert.ok(Buffer.compare(run.maps[o.output], fs.readFileSync(path.join(golden, o.output))) === 0,
              `${file}: the map differs from ${o.output}`);
    const e = checkLink(M, file, run, o);
    if (e) unreadable.push(`${file}: ${e}`);
    cases++;
  }
  // The regression cases: expected.txt lists each case's status and maps.
  const regression = path.join(sharedDir, "regression");
  const expected = fs.readFileSync(path.join(regression, "expected.txt"), "utf8").split("\n");
  for (const line of expected) {
    const words = line.trim().split(/\s+/);
    if (words.length < 2 || !words[1].startsWith("exit=")) continue;
    const name = words[0];
    const o = parseArgs(fs.readFileSync(path.join(regression, name + ".args"), "utf8"));
    const run = runCase(M, regression, o);
    assert.equal(run.status, Number(words[1].slice(5)), `${name}: exit status`);
    const names = words.slice(2).filter((w) => w !== "no-map").map((w) => w.split(":")[0]).sort();
    assert.deepEqual(Object.keys(run.maps).sort(), names, `${name}: the maps written`);
    for (const map of names)
      assert.ok(Buffer.compare(run.maps[map], fs.readFileSync(path.join(regression, map))) === 0,
                `${name}: ${map} differs`);
    const e = checkLink(M, name, run, o);
    if (e) unreadable.push(`${name}: ${e}`);
    cases++;
  }
  // The fairest of N, which no shared case asks for, against the command line's.
  if (cli) {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "terrivox-web-"));
    const out = path.join(scratch, "fair.pud");
    execFileSync(cli, ["generate", "--config", path.join(golden, "typical.vxp"), "--seed", "3",
                       "--fairest-of", "6", "--quiet", "--output", out]);
    const record = new Uint8Array(fs.readFileSync(path.join(golden, "typical.vxp")));
    const r = M.generate({ record, seed: 3, warnings: record[SHOW_WARNINGS] !== 0,
                           compensate: record[COMPENSATE] !== 0, answer: "abort", maxAttempts: 50,
                           fairestOf: 6, preview: false });
    assert.ok(r.written && Buffer.compare(Buffer.from(r.bytes), fs.readFileSync(out)) === 0,
              "the fairest of 6 differs from the command line's");
    assert.equal(r.candidates, 6);
    // Any map file reads as `terrivox info` reads it, figures and decimals alike.
    const info = M.openMap(new Uint8Array(fs.readFileSync(out)));
    assert.equal(info.summaryText, execFileSync(cli, ["info", out]).toString());
    assert.equal(info.summary, execFileSync(cli, ["info", "--json", out]).toString().trim());
    checkSymmetricLink(M, scratch);
    fs.rmSync(scratch, { recursive: true });
  }
  assert.ok(cases >= 40, `only ${cases} cases found in ${sharedDir}`);
  console.log(`${cases} cases: every map the same bytes as the reference`);
  assert.deepEqual(unreadable, [], "every case's link reads back");
}).catch((e) => {
  console.error(e.message || e);
  process.exit(1);
});
