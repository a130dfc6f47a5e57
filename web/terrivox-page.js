// The page: settings pages built from the core's field table, Generate in a worker, the map's
// preview, seed, report, downloads and link. Every value goes through the core (setField), which
// refuses what the field does not take and says what it does.
"use strict";

const state = {
  module: null,
  table: null,
  fields: new Map(),
  record: null,
  values: null,
  firstRun: null,
  page: "quick",
  unit: 1,
  upgrade: 1,
  nextSeed: 0,
  worker: null,
  runId: 0,
  made: null,  // the last map: {bytes, record, seed, link}
  refreshers: [],
};

const $ = (id) => document.getElementById(id);

function el(tag, attributes = {}, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attributes)) {
    if (k === "text") e.textContent = v;
    else if (k.startsWith("on")) e.addEventListener(k.slice(2), v);
    else if (v !== false && v !== undefined) e.setAttribute(k, v === true ? "" : v);
  }
  for (const c of children) if (c) e.append(c);
  return e;
}

// "Controller[3]" as its field and 1-based element.
function parseRef(ref) {
  const m = /^(\w+)(?:\[(\d+)\])?$/.exec(ref);
  return { field: state.fields.get(m[1]), index: m[2] ? Number(m[2]) : 1 };
}

function valueOf(ref) {
  const { field, index } = parseRef(ref);
  const v = state.values[field.name];
  return field.count > 1 ? v[index - 1] : v;
}

function readValues() {
  const r = state.module.readRecord(state.record);
  state.values = JSON.parse(r.json);
}

// Stores one element; the core's refusal comes back as text, the record unchanged.
function setValue(ref, text) {
  const r = state.module.setField(state.record, ref, String(text));
  if (r.error) return r.error;
  state.record = r.record;
  readValues();
  return null;
}

function setMany(pairs) {
  for (const [ref, value] of pairs) {
    const error = setValue(ref, value);
    if (error) throw new Error(error);
  }
}

function showMessage(text, kind = "error") {
  const box = $("message");
  box.hidden = !text;
  box.className = kind;
  box.textContent = text || "";
}

// The desktop's Quick Start: the players and humans set the controllers and races.
function synchPlayers() {
  let players = valueOf("NumberOfPlayers");
  let humans = Math.min(valueOf("HumanControlled"), players);
  const pairs = [["HumanControlled", humans]];
  for (const k of FIRST(PLAYERS)) {
    pairs.push([`Controller[${k}]`, k > players ? "None" : k <= humans ? "Human" : "Computer"]);
    pairs.push([`Race[${k}]`, k % 2 === 1 ? "Human" : "Orc"]);
  }
  setMany(pairs);
}

// The Player Options page: the counts follow the controllers (rescue players count).
function synchCounts() {
  let players = 0;
  let humans = 0;
  for (const k of FIRST(PLAYERS)) {
    const c = valueOf(`Controller[${k}]`);
    if (c !== codeOf("Controller", "None")) players++;
    if (c === codeOf("Controller", "Human")) humans++;
  }
  setMany([["NumberOfPlayers", players], ["HumanControlled", humans]]);
}

function codeOf(name, caption) {
  return state.fields.get(name).values.find((v) => v.caption === caption).code;
}

function drawnCode(ref) {
  const v = parseRef(ref).field.values.find((x) => x.drawn);
  return v ? v.code : undefined;
}

// One item: its label, control and Random box, wired to the record.
function itemControl(item) {
  const { field } = parseRef(item.ref);
  const id = "f-" + item.ref.replace(/[\[\]]/g, "_");
  const refusal = el("span", { class: "refusal", role: "status" });
  let control;
  let random = null;
  const store = (text) => {
    const error = setValue(item.ref, text);
    refusal.textContent = error || "";
    control.classList.toggle("refused", !!error);
    if (!error) {
      if (item.synch === "players") synchPlayers();
      if (item.synch === "controllers") synchCounts();
      refreshAll();
    }
  };
  const coded = field.values.length > 0 && field.kind !== "flag";
  if (field.kind === "flag") {
    control = el("input", { type: "checkbox", id, onchange: () => store(control.checked ? 1 : 0) });
  } else if (coded && item.control === "radio") {
    control = el("div", { class: "radios", id, role: "radiogroup", "aria-label": item.label });
    for (const v of field.values) {
      const input = el("input", { type: "radio", name: id, value: v.code,
                                  onchange: () => store(v.code) });
      control.append(el("label", {}, input, " " + v.caption));
    }
  } else if (coded) {
    control = el("select", { id, onchange: () => store(control.value) });
    for (const v of field.values) control.append(el("option", { value: v.code, text: v.caption }));
  } else if (field.kind === "text" || field.kind === "char") {
    control = el("input", { type: "text", id, maxlength: field.capacity || 1,
                            onchange: () => store(control.value) });
  } else {
    const box = el("input", { type: "number", id, min: field.low, max: field.high, step: 1,
                              title: `${field.low} to ${field.high}`,
                              onchange: () => store(box.value.trim()) });
    if (item.control === "range" && field.high - field.low <= 255) {
      const slider = el("input", { type: "range", min: field.low, max: field.high,
                                   "aria-label": item.label, oninput: () => { box.value = slider.value; },
                                   onchange: () => store(slider.value) });
      control = el("span", { class: "range", id: id + "-pair" }, slider, box);
      control.slider = slider;
      control.box = box;
    } else {
      control = box;
      control.box = box;
    }
  }
  if (item.random) {
    random = el("input", { type: "checkbox", id: id + "-random",
                           onchange: () => {
                             const error = setValue(item.random, random.checked ? 1 : 0);
                             refusal.textContent = error || "";
                             refreshAll();
                           } });
  }
  const refresh = () => {
    const v = valueOf(item.ref);
    if (field.kind === "flag") control.checked = v !== 0;
    else if (coded && item.control === "radio")
      for (const input of control.querySelectorAll("input")) input.checked = Number(input.value) === v;
    else if (coded) control.value = String(v);
    else if (field.kind === "text" || field.kind === "char") control.value = v;
    else if (!control.classList.contains("refused")) {
      control.box.value = String(v);
      if (control.slider) control.slider.value = String(v);
    }
    if (random) {
      random.checked = valueOf(item.random) !== 0;
      for (const input of control.querySelectorAll ? control.querySelectorAll("input") : [])
        input.disabled = random.checked;
      if (control.tagName === "INPUT") control.disabled = random.checked;
    }
  };
  state.refreshers.push(refresh);
  if (field.kind === "flag")
    return el("div", { class: "item flag" }, el("label", {}, control, " " + item.label), refusal);
  const label = el("label", { for: id, text: item.label });
  return el("div", { class: "item" + (item.row ? " row" + item.row : "") }, label, control,
            random && el("label", { class: "random" }, random, " Random"), refusal);
}

function chooser(page) {
  const list = page.chooser === "unit"
    ? state.table.units.map((u, i) => `${i + 1}. ${u.name.trim()}`)
    : state.table.upgrades.map((g, i) => `${i + 1}. ${g.trim()}`);
  const select = el("select", { id: page.chooser + "Chooser",
                                onchange: () => { state[page.chooser] = Number(select.value); renderPage(); } });
  list.forEach((text, i) => select.append(el("option", { value: i + 1, text })));
  select.value = String(state[page.chooser]);
  return el("div", { class: "item chooser" },
            el("label", { for: select.id, text: page.chooser === "unit" ? "Unit" : "Upgrade" }), select);
}

function renderTabs() {
  const tabs = $("tabs");
  tabs.textContent = "";
  for (const page of PAGES) {
    tabs.append(el("button", { type: "button", role: "tab", id: "tab-" + page.id,
                               "aria-selected": page.id === state.page ? "true" : "false",
                               text: page.title,
                               onclick: () => { state.page = page.id; renderTabs(); renderPage(); } }));
  }
}

function currentPage() { return PAGES.find((p) => p.id === state.page); }

function renderPage() {
  const page = currentPage();
  const panel = $("page");
  panel.textContent = "";
  state.refreshers = [];
  panel.className = "page-" + page.id;
  if (page.chooser) panel.append(chooser(page));
  const items = page.items(page.chooser ? state[page.chooser] : undefined);
  for (const item of items) panel.append(itemControl(item));
  refreshAll();
}

function refreshAll() {
  for (const refresh of state.refreshers) refresh();
  renderSwitches();
}

function renderSwitches() {
  $("swShowWarnings").checked = state.values.ShowWarnings !== 0;
  $("swCompensate").checked = state.values.Compensate !== 0;
}

// Milliseconds since local midnight, as the desktop program seeds its first run.
function clockSeed() {
  const now = new Date();
  const midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate());
  return (now - midnight) >>> 0;
}

function readSeed() {
  const text = $("seed").value.trim();
  if (text === "") return { seed: state.nextSeed };
  if (!/^\d+$/.test(text) || Number(text) > 4294967295)
    return { error: `Seed: "${text}" is not a whole number from 0 to 4294967295` };
  return { seed: Number(text) };
}

function readFairestOf() {
  const text = $("fairestOf").value.trim();
  if (!/^\d+$/.test(text) || Number(text) < 1 || Number(text) > 10000)
    return { error: `Fairest of: "${text}" is not a whole number from 1 to 10000` };
  return { n: Number(text) };
}

function startWorker() {
  const source = `(${TerrivoxBundle.toString()})(true);`;
  const url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
  state.worker = new Worker(url);
  state.worker.onmessage = guard((event) => onWorkerMessage(event.data));
  state.worker.onerror = (event) => {
    event.preventDefault();
    finishRun();
    showMessage("The generator stopped: " + (event.message || "unknown error"));
  };
}

function generate() {
  const seed = readSeed();
  const fairest = readFairestOf();
  const refusal = seed.error || fairest.error;
  $("prefsMessage").hidden = !refusal;
  $("prefsMessage").textContent = refusal || "";
  if (refusal) return;
  const id = ++state.runId;
  const record = state.record.slice();
  state.pending = { id, record, answer: $("answer").value, maxAttempts: state.maxAttempts,
                    symmetry: $("symmetry").value };
  $("generate").disabled = true;
  $("progressRow").hidden = false;
  $("progress").value = 0;
  $("stage").textContent = "Starting";
  showMessage("");
  state.started = performance.now();
  state.worker.postMessage({ id, request: {
    record, seed: seed.seed, warnings: state.values.ShowWarnings !== 0,
    compensate: state.values.Compensate !== 0, answer: state.pending.answer,
    maxAttempts: state.pending.maxAttempts, fairestOf: fairest.n, symmetry: state.pending.symmetry,
    preview: true,
  } });
}

// A run cannot be interrupted inside the module, so its worker goes and a fresh one takes its
// place; the next press starts where the cancelled one did.
function cancelRun() {
  if (!state.pending) return;
  state.worker.terminate();
  state.pending = null;
  finishRun();
  startWorker();
  showMessage("Cancelled.", "note");
}

function finishRun() {
  $("generate").disabled = false;
  $("progressRow").hidden = true;
}

function onWorkerMessage(message) {
  if (!state.pending || message.id !== state.pending.id) return;
  if (message.kind === "progress") {
    $("progress").value = message.percent;
    $("stage").textContent = message.candidates
      ? `Candidate ${message.candidate} of ${message.candidates}` +
        (message.stage ? `: ${message.stage}` : "")
      : message.stage;
  } else if (message.kind === "failed") {
    finishRun();
    showMessage("The generator failed: " + message.message);
  } else if (message.kind === "done") {
    const ms = performance.now() - state.started;
    finishRun();
    showResult(message.result, state.pending, ms);
    state.pending = null;
  }
}

function showResult(result, run, ms) {
  state.nextSeed = result.nextSeed;
  $("seed").value = "";
  if (result.error) { showMessage(result.error); return; }
  if (!result.written) {
    showMessage(`No map (seed ${result.seed}): ${result.unplaced}.`);
    return;
  }
  const link = state.module.writeLink(run.record, result.seed, run.answer, run.maxAttempts,
                                      run.symmetry).fragment;
  state.made = { bytes: result.bytes, record: run.record, seed: result.seed, link };
  history.replaceState(null, "", "#" + link);
  document.body.dataset.lastRunMs = ms.toFixed(1);
  $("result").hidden = false;
  $("resultTitle").textContent = "The map";
  for (const id of ["seedLine", "resultButtons"]) $(id).hidden = false;
  $("seedOut").value = String(result.seed);
  $("chosenLine").hidden = !result.candidates;
  if (result.candidates)
    $("chosenLine").textContent = `The fairest of ${result.candidates}: candidate ${result.chosen}` +
      ` (${result.chosenScore})` + (result.runnerUp ? `; runner-up ${result.runnerUp} (${result.runnerUpScore})` : "");
  $("link").href = "#" + link;
  $("link").textContent = "#" + link;
  $("link").parentElement.hidden = false;
  drawPreview(result);
  showReport(JSON.parse(result.report), result.reportText);
}

function drawPreview(image) {
  const canvas = $("preview");
  canvas.width = image.width;
  canvas.height = image.height;
  const data = new ImageData(new Uint8ClampedArray(image.rgba.buffer, image.rgba.byteOffset,
                                                   image.rgba.byteLength), image.width, image.height);
  canvas.getContext("2d").putImageData(data, 0, 0);
}

function showReport(balance, text) {
  const table = $("report");
  table.textContent = "";
  const yesNo = (b) => (b ? "yes" : "no");
  const cells = (n) => `${n} ${n === 1 ? "cell" : "cells"}`;
  const head = ["Player", "Start", "Nearest gold mine", "Reachable", "Buildable land", "Lumber",
                "Town hall site", "Nearest start", "Reaches"];
  table.append(el("thead", {}, el("tr", {}, ...head.map((h) => el("th", { scope: "col", text: h })))));
  const body = el("tbody");
  for (const p of balance.players) {
    const row = [p.player, `${p.x}, ${p.y}`,
                   p.nearestMine ? cells(p.nearestMine.distance) : "none on the map",
                   p.nearestMine ? yesNo(p.nearestMine.reachable) : "–", p.reachableBuildable, yesNo(p.lumber),
                   p.townHall ? "has a town hall" : yesNo(p.townHallSite),
                   p.nearestStart === null || p.nearestStart < 0 ? "alone" : cells(p.nearestStart),
                   p.reachablePlayers.length ? p.reachablePlayers.join(", ") : "none"];
    body.append(el("tr", {}, ...row.map((c) => el("td", { text: String(c) }))));
  }
  table.append(body);
  $("verdict").textContent = balance.verdict;
  $("reportText").textContent = text;
}

function download(bytes, name, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = el("a", { href: url, download: name });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

async function copyText(text, what) {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    // Pages opened from the disk or without focus may not use the clipboard API.
    const area = el("textarea", {}, text);
    document.body.append(area);
    area.select();
    document.execCommand("copy");
    area.remove();
  }
  showMessage(`${what} copied.`, "note");
}

function fullLink(fragment) {
  return location.href.split("#")[0] + "#" + fragment;
}

async function readFile(input) {
  const file = input.files[0];
  input.value = "";
  if (!file) return null;
  return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
}

async function loadSettings(input) {
  const file = await readFile(input);
  if (!file) return;
  const r = state.module.readRecord(file.bytes);
  if (r.error) { showMessage(`${file.name}: ${r.error}`); return; }
  state.record = file.bytes.slice(0, 20000);
  readValues();
  renderPage();
  showMessage(`Loaded ${file.name}.`, "note");
}

async function openMap(input) {
  const file = await readFile(input);
  if (!file) return;
  const r = state.module.openMap(file.bytes);
  if (r.error) { showMessage(`${file.name}: ${r.error}`); return; }
  showMessage("");
  const summary = JSON.parse(r.summary);
  $("result").hidden = false;
  $("resultTitle").textContent = file.name;
  for (const id of ["seedLine", "resultButtons", "chosenLine"]) $(id).hidden = true;
  $("link").parentElement.hidden = true;
  drawPreview(r);
  showReport(summary.balance, r.summaryText);
}

// The link in the address: fills the page and, when it could be read in full, remakes its map.
function openLink() {
  if (location.hash.length <= 1) return false;
  const r = state.module.readLink(location.hash);
  state.record = r.record;
  state.maxAttempts = r.maxAttempts;
  $("answer").value = r.answer;
  $("symmetry").value = r.symmetry;
  readValues();
  if (r.seed !== null) $("seed").value = String(r.seed);
  if (r.errors.length) {
    showMessage("This link could not be read in full; the rest is filled in. " +
                r.errors.map((e) => "Could not read " + e).join(". ") + ".");
    return false;
  }
  return r.seed !== null;
}

function guard(fn) {
  return (...args) => {
    try {
      const p = fn(...args);
      if (p && p.catch) p.catch((e) => showMessage(String(e.message || e)));
    } catch (e) {
      showMessage(String(e.message || e));
    }
  };
}

async function main() {
  window.addEventListener("error", (e) => showMessage("Unexpected error: " + e.message));
  window.addEventListener("unhandledrejection", (e) => {
    e.preventDefault();
    showMessage("Unexpected error: " + ((e.reason && e.reason.message) || e.reason));
  });
  state.module = await TerrivoxBundle(false)();
  state.table = JSON.parse(state.module.fieldTable());
  for (const f of state.table.fields) state.fields.set(f.name, f);
  state.firstRun = state.module.firstRunRecord();
  state.record = state.firstRun.slice();
  state.maxAttempts = 50;
  state.nextSeed = clockSeed();
  readValues();
  const switches = $("switches");
  for (const [name, label] of [["ShowWarnings", "Show Warnings"],
                               ["Compensate", "Compensate for Unplaced Units"]]) {
    const box = el("input", { type: "checkbox", id: "sw" + name,
                              onchange: guard(() => { setMany([[name, box.checked ? 1 : 0]]); }) });
    switches.append(el("label", {}, box, " " + label));
  }
  // The layouts from the core's one table; None, the first, at start.
  for (const kind of state.table.symmetries)
    $("symmetry").append(el("option", { value: kind.name, text: kind.caption }));
  const remake = openLink();
  renderTabs();
  renderPage();
  startWorker();
  $("setAllRandom").onclick = guard(() => bulk("all"));
  $("setNoneRandom").onclick = guard(() => bulk("none"));
  $("resetDefaults").onclick = guard(() => bulk("reset"));
  $("mayhem").onclick = guard(() => {
    state.record = state.module.mayhem(state.record).record;
    readValues();
    refreshAll();
  });
  $("generate").onclick = guard(generate);
  $("cancel").onclick = guard(cancelRun);
  $("loadSettings").onchange = guard((e) => loadSettings(e.target));
  $("openMap").onchange = guard((e) => openMap(e.target));
  $("copySeed").onclick = guard(() => copyText($("seedOut").value, "Seed"));
  $("copyLink").onclick = guard(() => copyText(fullLink(state.made.link), "Link"));
  $("downloadMap").onclick = guard(() =>
    download(state.made.bytes, `terrivox-${state.made.seed}.pud`, "application/octet-stream"));
  $("downloadSettings").onclick = guard(() =>
    download(state.made.record, "terrivox.vxp", "application/octet-stream"));
  window.addEventListener("hashchange", guard(() => {
    if (state.made && location.hash === "#" + state.made.link) return;
    const again = openLink();
    renderPage();
    if (again) generate();
  }));
  document.body.dataset.ready = "yes";
  if (remake) generate();
}

main().catch((e) => showMessage("The page could not start: " + (e.message || e)));
