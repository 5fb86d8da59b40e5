/*
 * Replaces Qt's focus chain inside template dialogs with the keyboard behaviour of a dialog.
 * MarkForKeyboard stores each control's template index, tab stop and group start as dynamic
 * properties. A single application-wide event filter catches Tab and the arrow keys on the focused
 * control. It rebuilds the list of the dialog's controls in template order from those properties,
 * then moves the focus by tab stops or within the group. Widgets without the index property are
 * left to Qt.
 */
#include "dialog_keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "qt_controls.h"

namespace platform {
namespace {

// A widget carrying kTemplateIndex is a dialog control; the other two properties hold the
// template's tab stop and group flags.
const char* const kTemplateIndex = "velmoraTemplateIndex";
const char* const kTabStop = "velmoraTabStop";
const char* const kGroupStart = "velmoraGroupStart";

bool HasTabStop(const QWidget* control) { return control->property(kTabStop).toBool(); }
bool StartsGroup(const QWidget* control) { return control->property(kGroupStart).toBool(); }

// The controls of the dialog window that holds this one, in template order.
std::vector<QWidget*> DialogControls(const QWidget* control) {
    std::vector<QWidget*> controls;
    const QWidget* window = control->parentWidget();
    if (!window) return controls;
    for (QObject* child : window->children()) {
        // Skips children without a template index, such as widgets that are not template controls.
        if (!child->isWidgetType() || !child->property(kTemplateIndex).isValid()) continue;
        controls.push_back(static_cast<QWidget*>(child));
    }
    // Sorts by template index; hidden and disabled controls stay in the list.
    std::sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(kTemplateIndex).toInt() < b->property(kTemplateIndex).toInt();
    });
    return controls;
}

// The widget that takes the focus for a control (a tab control's row of tabs, say).
QWidget* FocusTarget(QWidget* control) {
    // A control that can take the focus is its own target. Otherwise the first child with Tab
    // focus is used, and null means it cannot be focused.
    if (control->focusPolicy() != Qt::NoFocus) return control;
    for (QWidget* inner : control->findChildren<QWidget*>())
        if (inner->focusPolicy() & Qt::TabFocus) return inner;
    return nullptr;
}

// Visible, enabled and able to hold the focus.
bool CanTakeFocus(QWidget* control) { return control->isVisible() && control->isEnabled() && FocusTarget(control); }

bool IsRadio(const QWidget* control) { return dynamic_cast<const RadioButton*>(control) != nullptr; }

// The controls of the group that holds controls[at]: from the control that
// starts it up to the one before the next start.
std::pair<std::size_t, std::size_t> GroupAround(const std::vector<QWidget*>& controls, std::size_t at) {
    std::size_t first = at;
    while (first > 0 && !StartsGroup(controls[first])) --first;
    std::size_t end = at + 1;
    while (end < controls.size() && !StartsGroup(controls[end])) ++end;
    return {first, end};
}

// As a dialog keeps it: a checked radio button carries the tab stop of its
// group, its unchecked mates none; while none is checked, the template's stop holds.
bool IsTabStop(const std::vector<QWidget*>& controls, std::size_t at) {
    QWidget* control = controls[at];
    if (!IsRadio(control)) return HasTabStop(control);
    // A checked radio button is always a stop. An unchecked one loses its stop while a mate in its
    // group is checked.
    if (static_cast<QAbstractButton*>(control)->isChecked()) return true;
    const auto [first, end] = GroupAround(controls, at);
    for (std::size_t i = first; i < end; ++i)
        if (IsRadio(controls[i]) && static_cast<QAbstractButton*>(controls[i])->isChecked()) return false;
    return HasTabStop(control);
}

void Focus(QWidget* control, Qt::FocusReason reason) {
    if (QWidget* target = FocusTarget(control)) target->setFocus(reason);
}

void MoveByTab(QWidget* current, bool forward) {
    const std::vector<QWidget*> controls = DialogControls(current);
    const auto found = std::find(controls.begin(), controls.end(), current);
    if (found == controls.end()) return;
    const std::size_t at = found - controls.begin();
    const std::size_t n = controls.size();
    // The steps wrap around. Step n reaches the current control itself, so when no other control
    // qualifies, the focus stays where it is. Example: n 4, at 3, forward visits 2 in order 0, 1,
    // 2, 3.
    for (std::size_t step = 1; step <= n; ++step) {
        // Backwards adds n before subtracting, so the unsigned index never goes below zero.
        const std::size_t i = forward ? (at + step) % n : (at + n - step) % n;
        if (IsTabStop(controls, i) && CanTakeFocus(controls[i])) {
            Focus(controls[i], forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void MoveInGroup(QWidget* current, bool forward) {
    const std::vector<QWidget*> controls = DialogControls(current);
    const auto found = std::find(controls.begin(), controls.end(), current);
    if (found == controls.end()) return;
    const auto [first, end] = GroupAround(controls, found - controls.begin());
    const std::size_t n = end - first;
    const std::size_t at = (found - controls.begin()) - first;
    // step < n leaves out the current control, so in a group of one the arrows do nothing.
    for (std::size_t step = 1; step < n; ++step) {
        QWidget* next = controls[first + (forward ? (at + step) % n : (at + n - step) % n)];
        if (!CanTakeFocus(next)) continue;
        Focus(next, Qt::OtherFocusReason);
        auto* radio = dynamic_cast<RadioButton*>(next);
        // click() checks an unchecked automatic radio button and sends its click notification, as
        // the user's click would.
        if (radio && radio->IsAutomatic() && !radio->isChecked()) radio->click();
        return;
    }
}

class DialogKeyboard : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only presses addressed to the focus widget itself are handled, so a press passed on to
        // parent widgets is not acted on again.
        if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Ctrl, Alt or Meta are left to Qt.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        QWidget* control = ControlOf(static_cast<QWidget*>(watched));
        // Keys are handled for the control that ControlOf gives for the focus widget; when that
        // control has no template index, Qt handles the key.
        if (!control || !control->property(kTemplateIndex).isValid()) return false;
        switch (key->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                // Every control passes Tab on, multi-line edits too, as in a dialog.
                MoveByTab(control, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
                return true;
            case Qt::Key_Left:
            case Qt::Key_Up:
            case Qt::Key_Right:
            case Qt::Key_Down:
                // Edits, lists, combo boxes and tabs use the arrows themselves.
                if (!qobject_cast<QAbstractButton*>(control)) return false;
                // Right and Down move forwards, Left and Up backwards.
                MoveInGroup(control, key->key() == Qt::Key_Right || key->key() == Qt::Key_Down);
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

void MarkForKeyboard(QWidget* control, const ControlTemplate& c, int templateIndex) {
    control->setProperty(kTemplateIndex, templateIndex);
    control->setProperty(kTabStop, c.Has("tabstop"));
    control->setProperty(kGroupStart, c.Has("group"));
}

void InstallDialogKeyboard() {
    static DialogKeyboard* keyboard = nullptr;
    // Installs once for the program. Before a QApplication exists it does nothing, and a later
    // call installs it.
    if (keyboard || !qApp) return;
    keyboard = new DialogKeyboard;
    // Parented to the application, so it is deleted with it.
    keyboard->setParent(qApp);
    qApp->installEventFilter(keyboard);
}

}  // namespace platform
