#pragma once
// Internal to the platform layer: the Qt widgets that stand for the standard
// controls, with the Windows behaviours the pages rely on.

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTabBar>
#include <QValidator>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "dialog_template.h"
#include "types.h"

class Dialog;

namespace platform {

// Every control widget knows its id and whom to notify.
void TagControl(QWidget* widget, int id, Dialog* owner);
int ControlId(const QWidget* widget);
void Notify(const QWidget* widget, Notification code);
// The control a (possibly inner) widget belongs to, or null.
QWidget* ControlOf(QWidget* widget);

// Creates the widget for one template control inside a dialog's window.
using ControlFactory = std::function<QWidget*(const ControlTemplate&, QWidget* parent)>;
void RegisterControlClass(const std::string& cls, ControlFactory factory);
QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);

// Automatic radio buttons check themselves on a click and uncheck the other
// automatic radio buttons of their group; plain radio buttons and check
// boxes without "auto" do not change by a click.
class RadioButton : public QRadioButton {
public:
    RadioButton(const QString& text, bool automatic, QWidget* parent);
    void SetGroupMates(std::vector<QAbstractButton*> mates) { m_mates = std::move(mates); }
    bool IsAutomatic() const { return m_automatic; }

protected:
    void nextCheckState() override;
    // A Windows button takes a click anywhere in its rectangle, not only on
    // its mark and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    bool m_automatic;
    std::vector<QAbstractButton*> m_mates;
};

// A static text control. Windows places the first line's baseline by the
// ascent of the control's font; Qt sizes the line by the tallest font it
// falls back to (the CJK glyphs come from a font with a much larger ascent
// and descent), which pushes the text down and cuts its lower part off in
// the eight-unit-high labels of the templates. The text is drawn as Windows
// places it: the line box of the fallback fonts reaches beyond the control
// by the difference, and the glyphs, which are no taller than the control's
// font, stay inside.
class StaticText : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CheckBox : public QCheckBox {
public:
    CheckBox(const QString& text, bool automatic, QWidget* parent);

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    bool m_automatic;
};

// The input rule of a single-line edit (also a combo box's edit field): what
// a paste or a drop puts in ends at its first line break (CR or LF), as in a
// Windows edit, so no page sees a line break the user put into one line. Text
// the program sets stays as it is. A digits-only edit then takes digits only.
class SingleLineInput : public QValidator {
public:
    SingleLineInput(QLineEdit* edit, bool digitsOnly);
    State validate(QString& input, int& pos) const override;
    void SetProgramText(bool programText) { m_programText = programText; }

private:
    QString m_before;  // the text before the change being judged
    bool m_digitsOnly;
    bool m_programText = false;
};

// Single-line edit: kill-focus arrives after the focus has moved on; the
// program's SetWindowText sends EN_CHANGE also when the text stays the same.
class LineEdit : public QLineEdit {
public:
    LineEdit(bool digitsOnly, QWidget* parent);
    void SetTextByProgram(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    SingleLineInput* m_input;
    bool m_settingText = false;
};

// Multi-line edit that gives back exactly the text it was given ("\r\n"
// included) and shows it with plain line breaks. EN_CHANGE is the user's
// editing only: the program's SetWindowText sends none.
class TextEdit : public QPlainTextEdit {
public:
    explicit TextEdit(QWidget* parent);
    void SetExactText(const std::wstring& text);
    const std::wstring& ExactText() const { return m_exact; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::wstring m_exact;
    bool m_settingText = false;
};

// Combo box: selection changes are the user's only; typing leaves no selection.
class Combo : public QComboBox {
public:
    Combo(bool editable, bool sorted, QWidget* parent);
    int AddItem(const QString& text);
    // Removing the selected item leaves no selection (Qt would select a
    // neighbour); the edit field keeps its text.
    void RemoveItem(int index);
    int CurSel() const { return m_typed ? -1 : currentIndex(); }
    void SetCurSel(int index);
    bool IsSorted() const { return m_sorted; }

private:
    // No item selected, and the edit field showing this text.
    void ClearSelection(const QString& shown);

    bool m_sorted;
    bool m_typed = false;
};

// A black rectangle outline (or filled), drawn like a static frame.
class BlackFrame : public QFrame {
public:
    BlackFrame(bool filled, QWidget* parent) : QFrame(parent), m_filled(filled) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_filled;
};

class FixedTabBar : public QTabBar {
public:
    explicit FixedTabBar(QWidget* parent) : QTabBar(parent) {}
    void SetItemSize(QSize size);

protected:
    QSize tabSizeHint(int index) const override;

private:
    QSize m_itemSize;
};

// Tab control: a row of tabs over a framed area; its client area is the whole
// control, pages are its children. TCN_SELCHANGE only for the user's change.
class TabControl : public QWidget {
public:
    explicit TabControl(QWidget* parent);
    int InsertItem(int index, const QString& text);
    int Count() const { return m_bar->count(); }
    int CurSel() const { return m_bar->count() ? m_bar->currentIndex() : -1; }
    int SetCurSel(int index);
    void SetItemSize(QSize size);
    FixedTabBar* Bar() const { return m_bar; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FixedTabBar* m_bar;
    bool m_programmatic = false;
};

}  // namespace platform
