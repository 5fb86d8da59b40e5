/*
 * Reads dialog templates from the text resources ":/dialogs/<id>.dlg" and keeps them cached by id.
 * ParseDialogTemplate splits each line into words with Tokens, requires numbers to be whole words,
 * and checks every style against the table of its class. It rethrows any error with its line
 * number. FindDialogTemplate catches such errors, warns and caches a null entry. DialogUnits turns
 * template units into pixels from the font's base units.
 */
#include "dialog_template.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

// Splits a line into words; a word in double quotes may hold blanks, and
// \" and \\ stand for a quote and a backslash inside it.
// quoted[i] tells whether word i was written in quotes.
std::vector<std::string> Tokens(const std::string& line, std::vector<bool>& quoted) {
    std::vector<std::string> words;
    quoted.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A '#' only ends the line where a word would start; inside a word or quotes it is kept.
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                // A backslash keeps whatever follows it: "a\"b" gives a"b, and \n gives n.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                word += line[i++];
            }
            // A quote that is never closed is an error.
            if (i >= line.size()) throw std::runtime_error("unterminated string");
            ++i;
            quoted.push_back(true);
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
            quoted.push_back(false);
        }
        words.push_back(word);
    }
    return words;
}

int Number(const std::string& word) {
    size_t used = 0;
    const int value = std::stoi(word, &used);
    // stoi already throws on no digits or overflow; trailing text is rejected here, so "12px"
    // fails while "-5" is accepted.
    if (used != word.size()) throw std::runtime_error("not a number: " + word);
    return value;
}

// effective styles change the control; withoutEffect styles are accepted and ignored.
struct ClassTokens {
    std::set<std::string> effective;
    std::set<std::string> withoutEffect;
};

// The style tokens each class understands. Every control also takes the
// common ones: "group" starts a group (radio groups and arrow keys), "hidden",
// "disabled" and "tabstop" (a stop of Tab and Shift+Tab).
const std::map<std::string, ClassTokens>& TokenTable() {
    static const std::map<std::string, ClassTokens> table{
        {"dialog",
         {{"visible", "appwindow", "thickframe"},
          {"child", "popup", "caption", "sysmenu", "minimizebox", "maximizebox", "modalframe",
           "setfont", "3dlook", "controlparent", "border", "dlgframe", "clipsiblings", "clipchildren"}}},
        {"button",
         {{"autoradio", "radio", "autocheck", "check", "groupbox", "defpush"}, {"pushbutton", "notify"}}},
        {"edit",
         {{"multiline", "readonly", "border", "autohscroll", "hscroll", "vscroll", "center", "right", "password",
           "number"},
          // Multi-line edits always take Enter; there is no undo style to choose.
          {"wantreturn", "autovscroll", "left", "nohidesel"}}},
        {"static",
         {{"blackframe", "blackrect", "center", "right", "vcenter", "sunken", "border"}, {"left", "noprefix"}}},
        {"combobox",
         {{"dropdown", "simple", "sort"},
          // A drop list is the default; the list scrolls by itself.
          {"dropdownlist", "vscroll", "hasstrings", "autohscroll"}}},
        // Item sizes are set by the program (SetItemSize) whatever the style.
        {"tab", {{}, {"fixedwidth"}}},
        {"listview", {{"singlesel"}, {"report", "showselalways", "border"}}},
        // The buddy always shows the position.
        {"updown", {{"autobuddy", "alignright", "arrowkeys"}, {"setbuddyint"}}},
        {"serial", {{}, {}}},
        {"chart", {{}, {}}},
    };
    return table;
}

const std::set<std::string>& CommonEffective() {
    static const std::set<std::string> tokens{"group", "hidden", "disabled", "tabstop"};
    return tokens;
}

void CheckTokens(const std::string& cls, const std::vector<std::string>& tokens) {
    const auto& table = TokenTable();
    // An unknown class is an error even when the line has no styles.
    if (table.find(cls) == table.end()) throw std::runtime_error("unknown control class: " + cls);
    for (const std::string& token : tokens)
        if (StyleTokenUseOf(cls, token) == StyleTokenUse::Unknown)
            throw std::runtime_error("unknown style for " + cls + ": " + token);
}

std::wstring Wide(const std::string& utf8) { return QString::fromUtf8(utf8.c_str()).toStdWString(); }

// Rounds half away from zero for a positive denominator: MulDiv(3, 1, 2) gives 2 and MulDiv(-3, 1,
// 2) gives -2.
int MulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>(product >= 0 ? (product + denominator / 2) / denominator
                                         : (product - denominator / 2) / denominator);
}

}  // namespace

StyleTokenUse StyleTokenUseOf(const std::string& cls, const std::string& token) {
    const auto& table = TokenTable();
    const auto found = table.find(cls);
    if (found == table.end()) return StyleTokenUse::Unknown;
    // The common control styles are not accepted on the dialog line.
    const bool control = cls != "dialog";
    if (found->second.effective.count(token) || (control && CommonEffective().count(token)))
        return StyleTokenUse::Effective;
    if (found->second.withoutEffect.count(token)) return StyleTokenUse::WithoutEffect;
    return StyleTokenUse::Unknown;
}

std::vector<std::string> StyleTokensWithoutEffect(const std::string& cls) {
    const auto found = TokenTable().find(cls);
    if (found == TokenTable().end()) return {};
    const std::set<std::string>& tokens = found->second.withoutEffect;
    // Returned sorted, in the set's order.
    return {tokens.begin(), tokens.end()};
}

bool ControlTemplate::Has(const std::string& style) const {
    return std::find(styles.begin(), styles.end(), style) != styles.end();
}

bool DialogTemplate::Has(const std::string& style) const {
    return std::find(styles.begin(), styles.end(), style) != styles.end();
}

// Format, one statement per line ('#' starts a comment):
//   dialog <id> <x> <y> <cx> <cy> [styles...]
//   font "<face>" <points>
//   caption "<text>"
//   <class> <id> "<caption>" <x> <y> <cx> <cy> [styles...]
DialogTemplate ParseDialogTemplate(const std::string& text) {
    DialogTemplate tpl;
    bool haveHeader = false;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        try {
            std::vector<bool> quoted;
            const std::vector<std::string> w = Tokens(line, quoted);
            // Blank and comment-only lines are skipped.
            if (w.empty()) continue;
            if (w[0] == "dialog") {
                if (w.size() < 6) throw std::runtime_error("dialog needs id, x, y, cx, cy");
                tpl.id = Number(w[1]);
                tpl.x = Number(w[2]);
                tpl.y = Number(w[3]);
                tpl.cx = Number(w[4]);
                tpl.cy = Number(w[5]);
                // Every word after the five numbers is a style. A later dialog line overwrites the
                // earlier values.
                tpl.styles.assign(w.begin() + 6, w.end());
                CheckTokens("dialog", tpl.styles);
                haveHeader = true;
            } else if (w[0] == "font") {
                if (w.size() != 3) throw std::runtime_error("font needs a face and a size");
                tpl.fontFace = Wide(w[1]);
                tpl.fontPoints = Number(w[2]);
            } else if (w[0] == "caption") {
                if (w.size() != 2) throw std::runtime_error("caption needs one text");
                tpl.caption = Wide(w[1]);
            } else {
                // Any other first word is a control class; CheckTokens rejects unknown ones. The
                // caption must be written in quotes, even an empty one.
                if (w.size() < 7 || !quoted[2]) throw std::runtime_error("control needs id, \"caption\", x, y, cx, cy");
                ControlTemplate c;
                c.cls = w[0];
                c.id = Number(w[1]);
                c.caption = Wide(w[2]);
                c.x = Number(w[3]);
                c.y = Number(w[4]);
                c.cx = Number(w[5]);
                c.cy = Number(w[6]);
                c.styles.assign(w.begin() + 7, w.end());
                CheckTokens(c.cls, c.styles);
                tpl.controls.push_back(std::move(c));
            }
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    // A text without a dialog line is an error, even if it has controls.
    if (!haveHeader) throw std::runtime_error("no dialog line");
    return tpl;
}

const DialogTemplate* FindDialogTemplate(int id) {
    // Also caches null for a missing or invalid file, so each failing id is read and reported once
    // only.
    static std::map<int, std::unique_ptr<DialogTemplate>> cache;
    auto found = cache.find(id);
    if (found != cache.end()) return found->second.get();
    std::unique_ptr<DialogTemplate> tpl;
    QFile file(QStringLiteral(":/dialogs/%1.dlg").arg(id));
    if (file.open(QIODevice::ReadOnly)) {
        try {
            tpl = std::make_unique<DialogTemplate>(ParseDialogTemplate(file.readAll().toStdString()));
        } catch (const std::exception& error) {
            qWarning("dialog template %d: %s", id, error.what());
        }
    }
    // On failure a null entry is stored and returned.
    return cache.emplace(id, std::move(tpl)).first->second.get();
}

DialogUnits DialogUnits::ForFont(const std::wstring&, int points) {
    // Windows' base units of the dialog font at 96 dpi; pages place controls
    // by pixel offsets computed with these.
    if (points == 8) return {6, 13};
    if (points == 9) return {7, 14};
    return {MulDiv(6, points, 8), MulDiv(13, points, 8)};
}

// Horizontal units are quarters of baseX: 50 units at 8 points give (300 + 2) / 4 = 75 pixels.
int DialogUnits::X(int units) const { return MulDiv(units, baseX, 4); }
// Vertical units are eighths of baseY: 14 units at 8 points give (182 + 4) / 8 = 23 pixels.
int DialogUnits::Y(int units) const { return MulDiv(units, baseY, 8); }
