/*
 * Drives real widgets as a user would, and answers the program's dialogs. Each user action first
 * calls Reach, which switches the seams on, refuses hidden or disabled controls and activates the
 * control's window. It then sends QTest mouse or key events and processes events, so the program's
 * handlers have run before the call returns. The answer and record functions work on the queues in
 * the shared detail::State that the shell dialogs consume. Calling any of them switches the seams
 * on too, and nothing here switches them off again.
 */
#include "test_seams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "application.h"
#include "dialog.h"
#include "qt_controls.h"
#include "qt_list_view.h"
#include "seam_state.h"

namespace seams {
namespace {

// Every entry point passes through here. From the first call on, save dialogs and message boxes
// are recorded and answered instead of shown.
detail::State& Active() {
    EnsureWindowSystem();
    auto& state = detail::Get();
    state.active = true;
    return state;
}

QWidget* Widget(const Wnd& wnd) { return wnd.GetSafeHwnd(); }

// Before acting as the user on a control: a user reaches only controls that
// are shown and enabled, and the window must be active for the focus to move
// inside it.
bool Reach(QWidget* widget) {
    Active();
    // A null widget (a failed cast), a hidden one or a disabled one makes the calling action do
    // nothing at all.
    if (!widget || !Wnd(widget).IsWindowVisible() || !widget->isEnabled()) return false;
    QWidget* window = widget->window();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    return true;
}

// The user clicks into an edit and selects its whole text, so what comes next replaces it.
void ClickInAndSelectAll(QWidget* widget) {
    widget->setFocus(Qt::MouseFocusReason);
    // Other widget kinds only receive the focus.
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->selectAll();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) plain->selectAll();
}

}  // namespace

void Click(const Wnd& control) {
    QWidget* widget = Widget(control);
    if (!Reach(widget)) return;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    ProcessEvents();
}

void DoubleClick(const Wnd& control) {
    QWidget* widget = Widget(control);
    if (!Reach(widget)) return;
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    ProcessEvents();
}

void ChooseComboItem(const ComboBox& combo, int index) {
    auto* box = qobject_cast<QComboBox*>(Widget(combo));
    // An index outside 0 to count - 1 does nothing.
    if (!Reach(box) || index < 0 || index >= box->count()) return;
    box->setFocus(Qt::MouseFocusReason);
    // What the drop-down list does when the user picks an entry.
    emit box->activated(index);
    ProcessEvents();
}

void TypeIntoCombo(const ComboBox& combo, const std::wstring& text) {
    auto* box = qobject_cast<QComboBox*>(Widget(combo));
    // Only editable combos have a line edit, so typing into a drop-down-only combo does nothing.
    if (!Reach(box) || !box->lineEdit()) return;
    box->setFocus(Qt::MouseFocusReason);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QString::fromStdWString(text));
    ProcessEvents();
}

void TypeText(const Wnd& edit, const std::wstring& text) {
    QWidget* widget = Widget(edit);
    if (!Reach(widget)) return;
    ClickInAndSelectAll(widget);
    // keyClicks with an empty string would send nothing, so Delete clears the selected text
    // instead.
    if (text.empty())
        QTest::keyClick(widget, Qt::Key_Delete);
    else
        QTest::keyClicks(widget, QString::fromStdWString(text));
    ProcessEvents();
}

void PasteText(const Wnd& edit, const std::wstring& text) {
    QWidget* widget = Widget(edit);
    if (!Reach(widget)) return;
    // This replaces whatever the clipboard held.
    QGuiApplication::clipboard()->setText(QString::fromStdWString(text));
    ClickInAndSelectAll(widget);
    QTest::keySequence(widget, QKeySequence::Paste);
    ProcessEvents();
}

void PressKey(const Wnd& control, int qtKey) {
    QWidget* widget = Widget(control);
    if (!Reach(widget)) return;
    widget->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(widget, static_cast<Qt::Key>(qtKey));
    ProcessEvents();
}

void MoveFocusTo(const Wnd& control) {
    QWidget* widget = Widget(control);
    if (!Reach(widget)) return;
    // The tab reason makes this look like tabbing in; the previously focused control gets its
    // focus-out first.
    widget->setFocus(Qt::TabFocusReason);
    ProcessEvents();
}

void FocusLeavesProgram() {
    Active();
    // With no active window, the focused control loses the focus, as when the user switches to
    // another program.
    QApplication::setActiveWindow(nullptr);
    ProcessEvents();
}

void SelectTab(const TabCtrl& tab, int index) {
    auto* control = dynamic_cast<platform::TabControl*>(Widget(tab));
    if (!Reach(control) || index < 0 || index >= control->Count()) return;
    // The click lands on the tab's own rectangle, so the bar's normal click handling does the
    // switch.
    QTest::mouseClick(control->Bar(), Qt::LeftButton, Qt::NoModifier, control->Bar()->tabRect(index).center());
    ProcessEvents();
}

void ProcessEvents() { QApplication::processEvents(); }

Wnd HostWindow() {
    Active();
    // Created once, 1400 by 800 and shown; later calls reactivate the same window.
    static QWidget* host = [] {
        auto* window = new QWidget();
        window->resize(1400, 800);
        window->show();
        return window;
    }();
    QApplication::setActiveWindow(host);
    return Wnd(host);
}

// Actions run in the order queued, one per modal loop, taken through TakeModalAction.
void OnNextModal(std::function<void(Dialog&)> action) { Active().modalActions.push_back(std::move(action)); }

// When no answer is queued, the next save dialog returns nothing, as on Cancel.
void AnswerNextSaveDialog(const std::wstring& path) { Active().saveAnswers.push_back(path); }
void CancelNextSaveDialog() { Active().saveAnswers.push_back(std::nullopt); }
std::vector<SaveFileRequest> SaveDialogsShown() { return Active().saveDialogs; }

// When no answer is queued, a box answers with its first button: IDYES for MB_YESNO, IDOK
// otherwise.
void AnswerNextMessageBox(int result) { Active().messageBoxAnswers.push_back(result); }
std::vector<MessageBoxShown> MessageBoxesShown() { return Active().messageBoxes; }

std::vector<ShellOpenRequest> ShellOpenRequests() { return Active().shellOpens; }

std::vector<int> MissingControlIds(const Dialog& dialog) { return dialog.MissingControlIds(); }

void Reset() {
    auto& state = Active();
    // The fresh State has active false, so it is set again.
    state = detail::State();
    state.active = true;
}

namespace {

// Where a user clicks for an item of a report list (viewport coordinates).
QPoint ListItemPoint(platform::ListView* list, int item) {
    if (item >= 0 && item < list->rowCount()) {
        // Scrolling first keeps the clicked point inside the viewport.
        list->scrollTo(list->model()->index(item, 0));
        return list->visualRect(list->model()->index(item, 0)).center();
    }
    const int rows = list->rowCount();
    // For an item out of range the point is 4 pixels below the last row: a bottom of 59 gives (4,
    // 63). An empty list gives (4, 4).
    const int below = rows ? list->visualRect(list->model()->index(rows - 1, 0)).bottom() + 4 : 4;
    return QPoint(4, below);
}

}  // namespace

void DoubleClickListItem(const ListCtrl& list, int item) {
    auto* view = dynamic_cast<platform::ListView*>(Widget(list));
    if (!Reach(view)) return;
    // The point is in viewport coordinates, so the event goes to the viewport, not to the view.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, ListItemPoint(view, item));
    ProcessEvents();
}

void RightClickListItem(const ListCtrl& list, int item) {
    auto* view = dynamic_cast<platform::ListView*>(Widget(list));
    if (!Reach(view)) return;
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, ListItemPoint(view, item));
    ProcessEvents();
}

}  // namespace seams
