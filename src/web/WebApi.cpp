// What the page and its worker call: the field table, records and their fields, links, Mayhem,
// Generate (through WebRun) and reading any map file. Records travel as 20000-byte Uint8Arrays,
// map files as Uint8Arrays, minimaps as RGBA rows; nothing here throws into JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "mapfile/MapReader.h"
#include "mapfile/Symmetry.h"
#include "preview/Minimap.h"
#include "report/Balance.h"
#include "report/JsonWriter.h"
#include "report/MapSummary.h"
#include "search/LinkLayout.h"
#include "settings/Defaults.h"
#include "settings/FieldTable.h"
#include "settings/Mayhem.h"
#include "settings/SettingsLink.h"
#include "settings/UnitTypes.h"
#include "settings/Upgrades.h"
#include "web/WebRun.h"

namespace terrivox::web {
namespace {

using emscripten::val;

// The pixels across a preview, about, as the desktop's Map Preview window shows it.
constexpr int kPreviewPixels = 512;

// Copies the array into the module's own memory, so the result does not depend on what JavaScript
// does with the array later.
std::vector<uint8_t> BytesOf(const val& array) {
    return emscripten::convertJSArrayToNumberVector<uint8_t>(array);
}

// The memory view points straight into the module's heap, at a vector that may be gone once the
// caller returns. Calling slice makes a copy that JavaScript owns; without it the page would hold
// a window on freed or moved memory.
val ArrayOf(const std::vector<uint8_t>& bytes) {
    return val(emscripten::typed_memory_view(bytes.size(), bytes.data())).call<val>("slice");
}

// The record travels as its raw bytes, so the struct's layout is the format the page stores and
// hands back.
val ArrayOf(const TMapSettings& record) {
    const auto* p = reinterpret_cast<const uint8_t*>(&record);
    return val(emscripten::typed_memory_view(sizeof record, p)).call<val>("slice");
}

// A record from the page; anything but 20000 bytes is refused with the desktop's message.
bool RecordOf(const val& array, TMapSettings& record, std::string& error) {
    const std::vector<uint8_t> bytes = BytesOf(array);
    // On false nothing has been copied into record; each caller returns the error before using it.
    if (bytes.size() < sizeof record) {
        error = "Read beyond end of file";
        return false;
    }
    // A longer file reads as its first 20000 bytes, as the desktop program reads it.
    std::memcpy(&record, bytes.data(), sizeof record);
    return true;
}

// JavaScript hands over UTF-8; the record's texts are 8-bit, as the desktop keeps them
// (toLatin1): a character beyond Latin-1 becomes '?'.
std::string Latin1(const std::string& utf8) {
    std::string out;
    // Each turn takes one whole character, however many bytes it has, and adds exactly one byte to
    // the result.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte's top bits tell how many bytes follow: 110 one, 1110 two, 11110 three. Any
        // other byte, a stray continuation byte included, is taken alone.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for one, two or three following
        // bytes. For C3 A9, C3 gives 3, and 3 * 64 + 0x29 is 0xE9, which fits one byte; E2 82 AC
        // gives 0x20AC and becomes '?'.
        uint32_t code = extra == 0 ? c : c & (0x3F >> extra);
        std::size_t k = 1;
        // The second condition ends a sequence cut short by the end of the text. On leaving, k is
        // the number of bytes used, so i cannot pass the size.
        for (; k <= std::size_t(extra) && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += code <= 0xFF ? char(code) : '?';
        i += k;
    }
    return out;
}

// These words are part of the JSON the page reads, so changing one changes what its controls must
// look for. With no default case, a compiler can warn when a new kind is not handled.
const char* KindName(FieldType kind) {
    switch (kind) {
        case FieldType::UnsignedByte: return "byte";
        case FieldType::SignedByte: return "signed-byte";
        case FieldType::Flag: return "flag";
        case FieldType::Signed32: return "int32";
        case FieldType::Unsigned16: return "uint16";
        case FieldType::Char: return "char";
        case FieldType::Text: return "text";
    }
    return "";
}

// The one field table, for the page's controls; with the unit and upgrade names the Units and
// Upgrade Costs pages list, and the layouts (the kinds' one table) for the Symmetry choice.
std::string FieldTableJson() {
    TJsonWriter w;
    w.BeginObject().Key("fields").BeginArray();
    // Every field gets the same keys, whether or not they mean something for its kind: a field
    // that is not a number has an empty "accepted", and one without coded values an empty
    // "values".
    for (const TSettingsField& f : SettingsFields()) {
        w.BeginObject()
            .Key("name")
            .Text(f.Name)
            .Key("kind")
            .Text(KindName(f.Kind))
            .Key("count")
            .Number((long long)f.Count)
            .Key("capacity")
            .Number((long long)f.TextCapacity)
            .Key("low")
            .Number(f.Low)
            .Key("high")
            .Number(f.High)
            .Key("accepted")
            .Text(f.IsNumber() ? AcceptedValuesText(f) : "")
            .Key("values")
            .BeginArray();
        for (const TFieldValue& v : f.Values)
            w.BeginObject()
                .Key("code")
                .Number(v.Code)
                .Key("caption")
                .Text(v.Caption)
                .Key("drawn")
                .Bool(v.Drawn)
                .EndObject();
        w.EndArray().EndObject();
    }
    w.EndArray().Key("units").BeginArray();
    // Units are numbered from 1 and the JSON array from 0, so unit 1 is the page's element 0. The
    // upgrades below shift in the same way.
    for (int u = 1; u <= kUnitTypes; ++u)
        w.BeginObject()
            .Key("name")
            .Text(UnitType(u).Name)
            .Key("side")
            .Text(std::string(1, UnitType(u).Side))
            .EndObject();
    w.EndArray().Key("upgrades").BeginArray();
    for (int g = 1; g <= kUpgrades; ++g) w.Text(Upgrade(g).Name);
    w.EndArray().Key("symmetries").BeginArray();
    for (const TSymmetry kind : AllSymmetries())
        w.BeginObject()
            .Key("name")
            .Text(SymmetryName(kind))
            .Key("caption")
            .Text(SymmetryCaption(kind))
            .EndObject();
    w.EndArray().EndObject();
    return w.Json();
}

// The defaults are applied to an existing record, so one is made with ZeroSettings first and no
// byte is left to chance.
TMapSettings FirstRunRecord() {
    TMapSettings s = ZeroSettings();
    ApplyFirstRunDefaults(s);
    return s;
}

val FirstRun() { return ArrayOf(FirstRunRecord()); }

// Every field's value: numbers as numbers, texts as strings, arrays as arrays.
val ReadRecord(const val& array) {
    val out = val::object();
    TMapSettings s;
    std::string error;
    if (!RecordOf(array, s, error)) {
        out.set("error", error);
        return out;
    }
    // On success the values come back as JSON text under "json", which the page still has to
    // parse; a refused record has "error" instead.
    TJsonWriter w;
    w.BeginObject();
    for (const TSettingsField& f : SettingsFields()) {
        w.Key(f.Name);
        // A field of one element is written as a bare value, a longer one as an array whose index
        // 0 holds element 1.
        if (f.Count > 1) w.BeginArray();
        for (std::size_t k = 1; k <= f.Count; ++k) {
            const TFieldRef ref{&f, k};
            if (f.IsNumber()) {
                w.Number(GetFieldNumber(s, ref));
            } else if (f.Kind == FieldType::Char) {
                // Char elements are one byte each and lie side by side, so element k sits k - 1
                // bytes after the field's start.
                w.Text(std::string(1, reinterpret_cast<const char*>(&s)[f.Offset + k - 1]));
            } else {
                // Byte for byte: a length byte, then the characters.
                const char* text = reinterpret_cast<const char*>(&s) + f.Offset;
                // A record from outside may hold any length byte. Capping it at the field's
                // capacity keeps the read inside the field: a length byte of 200 in a text of
                // capacity 32 gives 32 characters.
                const std::size_t len = std::min<std::size_t>(uint8_t(text[0]), f.TextCapacity);
                w.Text(std::string(text + 1, len));
            }
        }
        if (f.Count > 1) w.EndArray();
    }
    w.EndObject();
    out.set("json", w.Json());
    return out;
}

// One element from text, as `config set` takes it; the record back, or the refusal with what
// the field accepts.
val SetField(const val& array, const std::string& ref, const std::string& text) {
    val out = val::object();
    TMapSettings s;
    std::string error;
    if (!RecordOf(array, s, error)) {
        out.set("error", error);
        return out;
    }
    try {
        // Both an unknown field name and a refused value arrive as exceptions. The record is put
        // into the answer after both calls have succeeded, so a refusal carries no half-changed
        // record. The page's own array is not touched, since s is a copy.
        SetFieldText(s, ParseFieldRef(ref), Latin1(text));
        out.set("record", ArrayOf(s));
    } catch (const std::exception& e) {
        out.set("error", std::string(e.what()));
    }
    return out;
}

val Mayhem(const val& array) {
    TMapSettings s;
    std::string error;
    val out = val::object();
    if (!RecordOf(array, s, error)) {
        out.set("error", error);
        return out;
    }
    // Changes the copy; the page has to take the returned record in place of the one it passed.
    ApplyMayhemPreset(s);
    out.set("record", ArrayOf(s));
    return out;
}

// Any word other than "retry" and "ignore", the empty one included, means abort. AnswerWord gives
// the three words back, so an answer survives the trip through a link.
TLinkAnswer LinkAnswerOf(const std::string& word) {
    return word == "retry"    ? TLinkAnswer::Retry
           : word == "ignore" ? TLinkAnswer::Ignore
                              : TLinkAnswer::Abort;
}

const char* AnswerWord(TLinkAnswer a) {
    return a == TLinkAnswer::Retry ? "retry" : a == TLinkAnswer::Ignore ? "ignore" : "abort";
}

val WriteLink(const val& array, double seed, const std::string& answer, int maxAttempts,
              const std::string& symmetry) {
    val out = val::object();
    TSettingsLink link;
    std::string error;
    if (!RecordOf(array, link.Record, error)) {
        out.set("error", error);
        return out;
    }
    // The name is checked here because the link stores it as text; a wrong one is refused before
    // any fragment is written.
    if (!ParseSymmetry(symmetry)) {
        out.set("error", "Symmetry: \"" + symmetry + "\" is none of " + SymmetryNamesText());
        return out;
    }
    link.Symmetry = symmetry;
    // JavaScript passes numbers as doubles, which hold every 32-bit seed exactly.
    link.Seed = uint32_t(seed);
    link.Answer = LinkAnswerOf(answer);
    link.MaxAttempts = maxAttempts;
    out.set("fragment", WriteSettingsLink(link));
    return out;
}

val ReadLink(const std::string& text) {
    TLinkReading reading = ReadSettingsLink(text);
    // Takes the whole reading and runs before the errors are copied out below, so keep this order.
    const TSymmetry layout = ReadLinkLayout(reading);
    val out = val::object();
    out.set("record", ArrayOf(reading.Link.Record));
    // Null tells a link without a seed from one whose seed is 0.
    out.set("seed", reading.Link.Seed ? val(double(*reading.Link.Seed)) : val::null());
    out.set("answer", std::string(AnswerWord(reading.Link.Answer)));
    out.set("maxAttempts", reading.Link.MaxAttempts);
    out.set("symmetry", SymmetryName(layout));
    val errors = val::array();
    // The errors accompany the record and do not replace it: the page gets what was read together
    // with the list of complaints.
    for (const std::string& e : reading.Errors) errors.call<void>("push", e);
    out.set("errors", errors);
    return out;
}

void SetPreview(val& out, const TMapModel& map) {
    // Whole pixels per map square: a width of 128 gives 512 / 128 = 4, and 96 gives 5, so 480
    // pixels across. The inner max avoids dividing by zero, and the clamp keeps at least 1 for
    // maps wider than 512.
    const int scale = std::clamp(kPreviewPixels / std::max(1, map.Width), 1, kMaxMinimapScale);
    const TRgbaImage image = RenderMinimap(map, scale);
    out.set("width", image.Width);
    out.set("height", image.Height);
    out.set("rgba", ArrayOf(image.Rgba));
}

// The same words as in a link, but for the run's own answer type; here too anything unknown
// aborts.
TUnplacedAnswer AnswerOf(const std::string& word) {
    return word == "retry"    ? TUnplacedAnswer::Retry
           : word == "ignore" ? TUnplacedAnswer::Ignore
                              : TUnplacedAnswer::Abort;
}

// request: {record, seed, warnings, compensate, answer, maxAttempts, fairestOf, symmetry (a
// kind's name; "none" when left out), preview, onProgress(stage, percent, candidate, candidates)}.
val Generate(const val& request) {
    val out = val::object();
    TWebRunRequest run;
    std::string error;
    if (!RecordOf(request["record"], run.Record, error)) {
        out.set("error", error);
        return out;
    }
    run.Seed = uint32_t(request["seed"].as<double>());
    run.Options.ShowWarnings = request["warnings"].as<bool>();
    run.Options.Compensate = request["compensate"].as<bool>();
    const val symmetry = request["symmetry"];
    const std::string layout =
        symmetry.isUndefined() || symmetry.isNull() ? "none" : symmetry.as<std::string>();
    // This refusal comes before any random number is drawn, so the seed is handed back unchanged
    // as the next one and the page can repeat the press.
    if (const auto kind = ParseSymmetry(layout)) {
        run.Options.Symmetry = *kind;
    } else {
        out.set("error", "Symmetry: \"" + layout + "\" is none of " + SymmetryNamesText());
        out.set("seed", double(run.Seed));
        out.set("nextSeed", double(run.Seed));
        return out;
    }
    run.Answer = AnswerOf(request["answer"].as<std::string>());
    run.MaxAttempts = request["maxAttempts"].as<int>();
    run.FairestOf = request["fairestOf"].as<int>();
    const val onProgress = request["onProgress"];
    // The callback is optional. The lambda holds onProgress by reference, which is sound because
    // RunWebGenerate finishes before this function returns; it must not be kept for later.
    if (onProgress.typeOf().as<std::string>() == "function")
        run.Progress = [&onProgress](const TMakeProgress& p) {
            onProgress(p.Stage, p.Percent, p.Candidate, p.Candidates);
        };

    const TWebRunResult r = RunWebGenerate(run);
    // Set ahead of the error check, so that a refused run also tells the page where its next press
    // starts.
    out.set("seed", double(r.Seed));
    out.set("nextSeed", double(r.NextSeed));
    if (!r.Error.empty()) {
        out.set("error", r.Error);
        return out;
    }
    out.set("written", r.Written);
    out.set("playersPresent", r.PlayersPresent);
    out.set("playersPlaced", r.PlayersPlaced);
    out.set("attempts", r.Attempts);
    // Without a map the answer ends here: the counts and the reason are there, but no bytes,
    // report or preview.
    if (!r.Written) {
        out.set("unplaced", r.Unplaced);
        return out;
    }
    out.set("bytes", ArrayOf(r.Bytes));
    out.set("report", BalanceJson(r.Report));
    out.set("reportText", BalanceText(r.Report));
    // Left out for a plain run. With a choice but no runner-up, runnerUp is 0 and its score is
    // empty.
    if (r.Candidates > 0 && r.Chosen > 0) {
        out.set("candidates", r.Candidates);
        out.set("chosen", r.Chosen);
        out.set("chosenScore", r.ChosenScore);
        out.set("runnerUp", r.RunnerUp);
        out.set("runnerUpScore", r.RunnerUpScore);
    }
    if (request["preview"].as<bool>()) SetPreview(out, r.Map);
    return out;
}

// Any map file, as `terrivox info` reads it: its summary and report, and its preview.
val OpenMap(const val& array) {
    val out = val::object();
    // Parsing reports a bad file by throwing; caught here, it reaches the page as an ordinary
    // "error" value.
    try {
        const std::vector<uint8_t> bytes = BytesOf(array);
        const TMapModel map = ParseMapFile(bytes);
        out.set("summary", MapSummaryJson(map));
        out.set("summaryText", MapSummaryText(map));
        SetPreview(out, map);
    } catch (const std::exception& e) {
        out.set("error", std::string(e.what()));
    }
    return out;
}

}  // namespace
}  // namespace terrivox::web

// The quoted names are what JavaScript calls. The C++ functions can be renamed freely, but a
// changed string breaks its callers.
EMSCRIPTEN_BINDINGS(terrivox) {
    using namespace terrivox::web;
    emscripten::function("fieldTable", &FieldTableJson);
    emscripten::function("firstRunRecord", &FirstRun);
    emscripten::function("readRecord", &ReadRecord);
    emscripten::function("setField", &SetField);
    emscripten::function("mayhem", &Mayhem);
    emscripten::function("writeLink", &WriteLink);
    emscripten::function("readLink", &ReadLink);
    emscripten::function("generate", &Generate);
    emscripten::function("openMap", &OpenMap);
}
