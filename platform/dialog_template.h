#pragma once
// Dialog templates as data: per template its style, size in dialog units,
// font and its controls in template order. They are read from
// resources/dialogs/<id>.dlg, compiled into the program.

#include <string>
#include <vector>

struct ControlTemplate {
    std::string cls;  // button, edit, static, combobox, tab, listview, updown, ...
    int id = -1;      // -1 for statics nobody addresses
    std::wstring caption;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::vector<std::string> styles;

    bool Has(const std::string& style) const;
};

struct DialogTemplate {
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::wstring caption;
    std::wstring fontFace = L"MS Shell Dlg";
    int fontPoints = 8;
    std::vector<std::string> styles;  // child or popup, visible, ...
    std::vector<ControlTemplate> controls;

    bool Has(const std::string& style) const;
};

// The template with that id; null when the program has none.
const DialogTemplate* FindDialogTemplate(int id);

// Parses one template's text; throws std::runtime_error naming the bad line.
// An unknown control class or a style token the class does not know is
// refused, so a misspelt token never turns into another control in silence.
DialogTemplate ParseDialogTemplate(const std::string& text);

// How the window layer treats a style token on a control class ("dialog" for
// the tokens of the dialog line). Tokens without effect are accepted so
// templates can carry them, but change nothing in this layer.
enum class StyleTokenUse { Unknown, Effective, WithoutEffect };
StyleTokenUse StyleTokenUseOf(const std::string& cls, const std::string& token);
// Every token of that class accepted but without effect, sorted.
std::vector<std::string> StyleTokensWithoutEffect(const std::string& cls);

// Dialog units to pixels with the base units of the template's font.
struct DialogUnits {
    int baseX, baseY;
    static DialogUnits ForFont(const std::wstring& face, int points);
    int X(int units) const;
    int Y(int units) const;
};
