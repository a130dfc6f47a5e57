// The order switch is two radio buttons and a style rule: the cards stand in the page fairest
// first, and when "Order made" is checked each card's flex `order` is its number instead. So
// the page works with scripts off and in any browser, and opens from a folder or a mail.
#include "cli/Gallery.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <system_error>

#include "settings/FileError.h"
#include "settings/SaveFile.h"

namespace terrivox::cli {

namespace {

// Builds a batch's gallery page as one string and saves it as index.html. WriteGallery makes the
// folder, has GalleryHtml build the page and writes it out; GalleryHtml ranks the maps by their
// scores and appends one Card for each. Html escapes texts on their way into the markup, both
// kinds of quote included, so that its result also fits inside attributes; it goes character by
// character, so an '&' it has produced is not escaped again. The style sheet, the radio buttons
// and the cards depend on each other's ids, class names and order in the page.
std::string Html(const std::string& text) {
    std::string s;
    for (char c : text) {
        switch (c) {
            case '&': s += "&amp;"; break;
            case '<': s += "&lt;"; break;
            case '>': s += "&gt;"; break;
            case '"': s += "&quot;"; break;
            case '\'': s += "&#39;"; break;
            default: s += c;
        }
    }
    return s;
}

// Every three bytes become one 24-bit number, written as four digits of six bits, highest first. A
// single byte 255 gives 63, then 48, then two pads: "/w==". No bytes give an empty string.
std::string Base64(const std::vector<uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    // The exact final length, as a last group of one or two bytes still takes four characters: 4
    // bytes give (4 + 2) / 3 * 4 = 8.
    s.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes past the end count as zero and are not read; the index test guards each access.
        const uint32_t n = uint32_t(bytes[i]) << 16 |
                           (i + 1 < bytes.size() ? uint32_t(bytes[i + 1]) << 8 : 0) |
                           (i + 2 < bytes.size() ? uint32_t(bytes[i + 2]) : 0);
        s += digits[n >> 18 & 63];
        s += digits[n >> 12 & 63];
        // A pad replaces a digit that would carry no bits of the input: two pads after one
        // leftover byte, one after two.
        s += i + 1 < bytes.size() ? digits[n >> 6 & 63] : '=';
        s += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return s;
}

// The colour of the verdict's badge: "fair", "uneven", "unfair", or "none" when there was
// nothing to judge.
std::string VerdictClass(const std::string& word) {
    if (word == "Fair") return "fair";
    if (word == "Somewhat uneven" || word == "Even but poor") return "uneven";
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix,
    // while the words above must match whole.
    if (word.rfind("Nothing", 0) == 0) return "none";
    // Any word not listed above ends here, so a new or reworded verdict shows as unfair until it
    // gets a line of its own.
    return "unfair";
}

// Escapes both parts itself: pass plain text, since text already escaped would be escaped twice.
std::string Row(const std::string& name, const std::string& value) {
    return "<tr><th>" + Html(name) + "</th><td>" + Html(value) + "</td></tr>";
}

std::string YesNo(bool b) { return b ? "yes" : "no"; }

std::string Cells(int n) { return std::to_string(n) + (n == 1 ? " cell" : " cells"); }

// `rank` is the place in the fairest-first order, from 1, and `Made` the place in the order made.
// The rank is fixed text, so it stays the same when the page switches to the order made.
std::string Card(const TGalleryMap& m, int rank) {
    const TBalanceReport& r = m.Report;
    const TBalanceScore& sc = r.Score;
    const std::string word = VerdictWord(r.Verdict);
    // The `--made` property is what the last rule of kStyle reads as the card's flex order.
    std::string s = "<article class=\"map\" style=\"--made: " + std::to_string(m.Made) + "\">\n";
    // The picture lies inside the page, while the link below needs the map file to stay where
    // `Href` points.
    s += "<img alt=\"Preview of " + Html(m.File) + "\" src=\"data:image/png;base64," +
         Base64(m.Png) + "\">\n";
    s += "<h2><span class=\"rank\">#" + std::to_string(rank) + "</span> <a href=\"" + Html(m.Href) +
         "\">" + Html(m.File) + "</a></h2>\n";
    s += "<p class=\"seed\">seed <b>" + std::to_string(m.Seed) + "</b> &middot; map " +
         std::to_string(m.Made) + (m.Note.empty() ? "" : " &middot; " + Html(m.Note)) + "</p>\n";
    s += "<p class=\"verdict " + VerdictClass(word) + "\" title=\"" + Html(r.Verdict) + "\">" +
         Html(word) + "</p>\n";
    s += "<table>";
    s += Row("players placed",
             std::to_string(r.PlayersPlaced) + " of " + std::to_string(r.PlayersPresent));
    s += Row("nearest mines reachable", YesNo(sc.AllMinesReachable));
    s += Row("town-hall room for all", YesNo(sc.AllTownHalls));
    s += Row("starts at least " + Cells(r.StartDistanceMinimum) + " apart", YesNo(sc.StartsApart));
    s += Row("nearest-mine spread", Cells(sc.MineDistanceSpread));
    s += Row("buildable land ratio", std::to_string(sc.BuildablePercent) + "%");
    // A negative distance stands for no value and is shown as "n/a" instead of a number of cells.
    s += Row("nearest two starts", r.SmallestStartDistance < 0
                                       ? std::string("n/a")
                                       : Cells(r.SmallestStartDistance) + " (counted up to " +
                                             std::to_string(r.StartDistanceCap) + ")");
    if (!m.Symmetry.empty()) s += Row("symmetry", m.Symmetry);
    s += "</table>\n";
    s += "<p class=\"why\">" + Html(r.Verdict) + "</p>\n";
    s += "<code>" + Html(m.Command) + "</code>\n</article>\n";
    return s;
}

// The class names must match those in Card and the ones VerdictClass returns. The last rule's `~`
// reaches only later siblings, so the "made" button has to stand before the `maps` block under the
// same parent; `order` works because that block is a flex container.
const char* kStyle = R"(
body { font: 14px/1.4 system-ui, sans-serif; margin: 24px; background: #f4f2ee; color: #222; }
h1 { font-size: 22px; margin: 0 0 4px; }
body > label { padding: 2px 10px 2px 4px; cursor: pointer; }
body > input { margin: 0 0 16px 0; }
.maps { display: flex; flex-wrap: wrap; gap: 16px; }
.map { width: 300px; background: #fff; border-radius: 6px; padding: 12px;
       box-shadow: 0 1px 3px rgba(0,0,0,.25); }
.map img { width: 276px; height: 276px; image-rendering: pixelated; display: block; }
.map h2 { font-size: 15px; margin: 8px 0 2px; word-break: break-all; }
.rank { color: #777; }
.seed { margin: 0; color: #555; }
.verdict { display: inline-block; margin: 6px 0; padding: 1px 8px; border-radius: 10px;
           font-weight: bold; color: #fff; }
.fair { background: #2e7d32; } .uneven { background: #b26a00; } .unfair { background: #b71c1c; }
.none { background: #777; }
.why { font-size: 12px; color: #555; margin: 4px 0; }
table { border-collapse: collapse; width: 100%; font-size: 13px; }
th { text-align: left; font-weight: normal; color: #555; padding: 1px 4px 1px 0; }
td { text-align: right; }
code { display: block; margin-top: 6px; font-size: 11px; background: #eee; padding: 4px;
       overflow-wrap: anywhere; }
#made:checked ~ .maps .map { order: var(--made); }
)";

}  // namespace

std::string GalleryHtml(const std::vector<TGalleryMap>& maps, const std::string& title) {
    // Fairest first; equal scores keep the order made.
    std::vector<std::size_t> order(maps.size());
    // Indices are sorted instead of the maps, which are const and carry whole pictures.
    std::iota(order.begin(), order.end(), std::size_t(0));
    // With three maps where the second is the fairest and the other two tie, the order becomes 1,
    // 0, 2. The tied maps still get different ranks.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return FairerThan(maps[a].Report.Score, maps[b].Report.Score);
    });
    std::string s =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
        Html(title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
    // This text spells out the ranking that FairerThan applies, so the two must be changed
    // together.
    s += "<h1>" + Html(title) + "</h1>\n<p>" + std::to_string(maps.size()) +
         (maps.size() == 1 ? " map" : " maps") +
         ". The score ranks, in this order: every player placed; every nearest gold mine "
         "reachable over land; room for a town hall for every player; no two starts nearer than "
         "an eighth of the map's width; the verdict (Fair, then Somewhat uneven, then the rest); "
         "the nearest-mine distances closer together; the least buildable land nearer the most; "
         "the nearest two starts farther apart (up to a quarter of the map's width).</p>\n";
    // The shared name makes the buttons exclude each other. "score" starts checked and needs no
    // style rule, since the cards already stand in that order.
    s +=
        "<input type=\"radio\" name=\"order\" id=\"score\" checked><label for=\"score\">Fairest "
        "first</label>"
        "<input type=\"radio\" name=\"order\" id=\"made\"><label for=\"made\">Order made</label>\n";
    s += "<div class=\"maps\">\n";
    int rank = 0;
    for (std::size_t i : order) s += Card(maps[i], ++rank);
    s += "</div>\n</body>\n</html>\n";
    return s;
}

void WriteGallery(const std::string& dir, const std::vector<TGalleryMap>& maps,
                  const std::string& title) {
    std::error_code ec;
    // With an error code this reports failure without throwing, and a folder that already exists
    // is no error. The failure is then turned into the FileError that callers expect.
    std::filesystem::create_directories(dir, ec);
    if (ec) throw FileError(FileErrorText(ec.value(), dir));
    // The page is complete before the file is opened, so a failure while building it does not
    // touch an earlier index.html.
    const std::string html = GalleryHtml(maps, title);
    TSaveFile file((std::filesystem::path(dir) / "index.html").string());
    file.Write(html.data(), html.size());
    // Comes last: if the write throws, the commit is not reached.
    file.Commit();
}

}  // namespace terrivox::cli
