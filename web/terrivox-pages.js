// The settings pages as the desktop program groups them, and their bulk buttons. An item names
// its field (and element), the Random box beside it, a label and the kind of control; ranges,
// captions and values come from the core's field table (terrivox-page.js builds the controls).
"use strict";

const PLAYERS = 8;
const FIRST = (n) => Array.from({ length: n }, (_, i) => i + 1);

const UNIT_STATS = [
  ["VisibleRange", "Visible Range"], ["HitPoints", "Hit Points"], ["MagicPoints", "Magic Points"],
  ["BuildTime", "Build Time"], ["GoldCost", "Gold Cost (tens)"],
  ["LumberCost", "Lumber Cost (tens)"], ["OilCost", "Oil Cost (tens)"],
  ["AttackRange", "Attack Range"], ["Armor", "Armor"], ["BasicDamage", "Basic Damage"],
  ["PiercingDamage", "Piercing Damage"],
];
const UPGRADE_COSTS = [
  ["StepCost", "Step Cost"], ["GoldCost", "Gold Cost"], ["LumberCost", "Lumber Cost"],
  ["OilCost", "Oil Cost"],
];
const LAND_AMOUNTS = [
  ["LandWater", "Water – Land", 20], ["BuildableLand", "Buildable Land", 80],
  ["Rivers", "Rivers", 30], ["Lakes", "Lakes", 30], ["Forest", "Forest", 40],
  ["Mountains", "Mountains", 20],
];
const LAND_SWITCHES = [
  ["MultipleRivers", "Enable Multiple Rivers"], ["EnableShallowWater", "Enable Shallow Water"],
  ["EnableImpassibleLand", "Enable Swamp Land"], ["ReverseLandAndWaterProperties", "Reverse Physics"],
  ["EnableSecretMountainPasses", "Enable Secret Mountain Passes"], ["BlankMap", "Black Map"],
];
const RESOURCES = [
  ["ResGoldMine", "ResRanGoldMine", "Gold Mines"], ["ResOilPat", "ResRanOilPat", "Oil Patches"],
  ["ResGoldAmt", "RandomResGoldAmt", "Gold Amount"], ["ResOilAmt", "RandomResOilAmt", "Oil Amount"],
];

const PAGES = [
  { id: "quick", title: "Quick Start", items: () => [
    { ref: "MapSize", label: "Map Size", control: "radio" },
    { ref: "Climate", label: "Climate", control: "radio" },
    { ref: "NumberOfPlayers", label: "Number of Players", synch: "players" },
    { ref: "HumanControlled", label: "Number Human Controlled", synch: "players" },
    { ref: "LandWater", label: "Water – Land", random: "RandomLandWater", control: "range" },
    { ref: "MapDesc", label: "Map Description" },
  ] },
  { id: "player", title: "Player Options", items: () => FIRST(PLAYERS).flatMap((k) => [
    { ref: `Race[${k}]`, label: `Player ${k} Race`, control: "radio", row: k },
    { ref: `Controller[${k}]`, label: "Controller", synch: "controllers", row: k },
    { ref: `AI[${k}]`, label: "A.I.", row: k },
  ]) },
  { id: "resources", title: "Natural Resources", items: () =>
    RESOURCES.map(([ref, random, label]) => ({ ref, random, label })) },
  { id: "startres", title: "Startup Resources", items: () => FIRST(PLAYERS).flatMap((k) => [
    ["Gold", "StartGold"], ["Lumber", "StartLumber"], ["Oil", "StartOil"],
  ].map(([what, ref]) => ({ ref: `${ref}[${k}]`, random: `Random${ref}[${k}]`,
                           label: `Player ${k} ${what}`, row: k }))) },
  { id: "difficulty", title: "Startup Units", items: () => FIRST(PLAYERS).map((k) => (
    { ref: `Diff[${k}]`, random: `DiffRandom[${k}]`, label: `Player ${k}`, control: "range" })) },
  { id: "units", title: "Units", chooser: "unit", items: (u) => UNIT_STATS.map(([stat, label]) => (
    { ref: `Unit${stat}[${u}]`, random: `RandomUnit${stat}[${u}]`, label })) },
  { id: "upgrades", title: "Upgrade Costs", chooser: "upgrade", items: (g) =>
    UPGRADE_COSTS.map(([cost, label]) => (
      { ref: `Upgrade${cost}[${g}]`, random: `RandomUpgrade${cost}[${g}]`, label })) },
  { id: "land", title: "Land Attributes", items: () => [
    ...LAND_AMOUNTS.map(([ref, label]) => ({ ref, random: `Random${ref}`, label, control: "range" })),
    ...LAND_SWITCHES.map(([ref, label]) => ({ ref, label })),
  ] },
  { id: "random", title: "Random Method", items: () => [
    { ref: "RandomMethod", label: "Random Method", control: "radio" },
    { ref: "RandomExtremity", label: "Extremity", control: "range" },
  ] },
];

// "Set ALL Random", "Set NONE Random" and "Reset Defaults" on the open page, as on the desktop.
function allRandomItems(page) {
  if (page.id === "units") return FIRST(state.table.units.length).flatMap((u) => page.items(u));
  if (page.id === "upgrades") return FIRST(state.table.upgrades.length).flatMap((g) => page.items(g));
  return page.items();
}

function bulk(action) {
  const page = currentPage();
  const items = allRandomItems(page);
  const on = action === "all" ? 1 : 0;
  const pairs = items.filter((i) => i.random).map((i) => [i.random, on]);
  const first = (ref) => {
    const saved = state.record;
    state.record = state.firstRun;
    readValues();
    const v = valueOf(ref);
    state.record = saved;
    readValues();
    return v;
  };
  if (page.id === "quick") {
    if (action === "all") pairs.push(["MapSize", "Random"], ["Climate", "Random"],
                                     ["MapDesc", "Terrivox32 Generated Map"]);
    else pairs.push(["MapSize", 128], ["Climate", "Forest"], ["LandWater", 90]);
  } else if (page.id === "player") {
    const humans = valueOf("HumanControlled");
    for (const k of FIRST(PLAYERS)) {
      if (action === "all") {
        pairs.push([`Race[${k}]`, "Random"], [`AI[${k}]`, "Random"]);
        if (k > humans) pairs.push([`Controller[${k}]`, "Rescue (Rnd)"]);
      } else {
        pairs.push([`Race[${k}]`, k % 2 ? "Human" : "Orc"],
                   [`Controller[${k}]`, k % 2 ? "Human" : "Computer"], [`AI[${k}]`, "Land Attack"]);
      }
    }
  } else if (page.id === "random") {
    pairs.push(["RandomMethod", action === "all" ? "Random" : "ranged"]);
    if (action === "reset") pairs.push(["RandomExtremity", 10]);
  } else if (action === "reset") {
    if (page.id === "land") for (const [ref, , reset] of LAND_AMOUNTS) pairs.push([ref, reset]);
    if (page.id === "resources") {
      const players = valueOf("NumberOfPlayers");
      pairs.push(["ResGoldMine", players], ["ResOilPat", players], ["ResGoldAmt", 100],
                 ["ResOilAmt", 100]);
    }
    if (page.id === "startres")
      for (const i of items) pairs.push([i.ref, 1000]);
    if (page.id === "difficulty")
      for (const i of items) pairs.push([i.ref, 1]);
    if (page.id === "units" || page.id === "upgrades")
      for (const i of items) pairs.push([i.ref, first(i.ref)]);
  }
  setMany(pairs);
  if (page.id === "player") synchCounts();
  refreshAll();
}

