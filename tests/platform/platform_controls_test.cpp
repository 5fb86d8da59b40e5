#include <gtest/gtest.h>

#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <Qt>

#include <map>
#include <vector>

#include "dialog.h"
#include "seam_state.h"
#include "test_seams.h"

namespace {

// Records every notification of the test dialog, with what GetFocus said.
class ProbeDialog : public Dialog {
public:
    struct Event {
        Notification code;
        int id;
        int focusId;
    };

    ProbeDialog() : Dialog(9001) {
        for (int id = 100; id <= 112; ++id)
            for (Notification code : {BN_CLICKED, CBN_SELCHANGE, EN_KILLFOCUS, TCN_SELCHANGE})
                On(code, id, [this, code, id] { events.push_back({code, id, GetFocus().GetDlgCtrlID()}); });
    }

    Button ButtonAt(int id) const { return Button(GetDlgItem(id).GetSafeHwnd()); }
    ComboBox ComboAt(int id) const { return ComboBox(GetDlgItem(id).GetSafeHwnd()); }

    std::vector<Event> events;
};

}  // namespace

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        seams::Reset();
        dialog.Create(9001, seams::HostWindow());
    }
    std::vector<int> Checked() const {
        std::vector<int> ids;
        for (int id : {100, 101, 103, 104, 105})
            if (dialog.IsDlgButtonChecked(id)) ids.push_back(id);
        return ids;
    }
    ProbeDialog dialog;
};

TEST_F(ControlsTest, AutomaticRadioButtonsFollowTheirGroupInTemplateOrder) {
    seams::Click(dialog.GetDlgItem(100));
    EXPECT_EQ(Checked(), (std::vector<int>{100}));
    // C is in A's group (the static between them does not end it); D starts another.
    seams::Click(dialog.GetDlgItem(103));
    EXPECT_EQ(Checked(), (std::vector<int>{103}));
    seams::Click(dialog.GetDlgItem(104));
    EXPECT_EQ(Checked(), (std::vector<int>{103, 104}));
    // A click on a checked automatic radio button keeps it checked and still notifies.
    dialog.events.clear();
    seams::Click(dialog.GetDlgItem(104));
    EXPECT_EQ(Checked(), (std::vector<int>{103, 104}));
    ASSERT_EQ(dialog.events.size(), 1u);
    EXPECT_EQ(dialog.events[0].code, BN_CLICKED);
    // A check set by the program never unchecks the group mates.
    dialog.ButtonAt(100).SetCheck(BST_CHECKED);
    EXPECT_EQ(Checked(), (std::vector<int>{100, 103, 104}));
    dialog.ButtonAt(100).SetCheck(BST_UNCHECKED);
    dialog.ButtonAt(103).SetCheck(BST_UNCHECKED);
    EXPECT_EQ(Checked(), (std::vector<int>{104}));
    // An automatic check box toggles.
    seams::Click(dialog.GetDlgItem(105));
    seams::Click(dialog.GetDlgItem(105));
    EXPECT_EQ(Checked(), (std::vector<int>{104}));
}

TEST_F(ControlsTest, ComboNotifiesOnlyTheUsersSelection) {
    const ComboBox combo = dialog.ComboAt(109);
    combo.AddString(L"one");
    combo.AddString(L"two");
    EXPECT_EQ(combo.GetCurSel(), -1);
    combo.SetCurSel(1);
    combo.ResetContent();
    combo.AddString(L"one");
    combo.AddString(L"two");
    combo.SetCurSel(0);
    EXPECT_TRUE(dialog.events.empty());

    seams::ChooseComboItem(combo, 1);
    seams::ChooseComboItem(combo, 1);  // choosing the same item again notifies again
    ASSERT_EQ(dialog.events.size(), 2u);
    EXPECT_EQ(dialog.events[1].code, CBN_SELCHANGE);
    EXPECT_EQ(combo.GetCurSel(), 1);

    // Typing into the edit field leaves no selection and adds no item.
    seams::TypeIntoCombo(combo, L"typed");
    seams::PressKey(combo, Qt::Key_Return);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.GetWindowText(), L"typed");
}

TEST_F(ControlsTest, SortedComboKeepsWindowsOrder) {
    const ComboBox combo = dialog.ComboAt(110);
    for (const wchar_t* item : {L"32 Clock", L"16 Clock", L"8 Clock", L"4 Clock", L"2 Clock"}) combo.AddString(item);
    std::vector<std::wstring> items;
    for (int i = 0; i < combo.GetCount(); ++i) items.push_back(combo.GetLBText(i));
    EXPECT_EQ(items, (std::vector<std::wstring>{L"16 Clock", L"2 Clock", L"32 Clock", L"4 Clock", L"8 Clock"}));
}

TEST_F(ControlsTest, EditsKeepTheirTextAndReportKillFocusAfterTheFocusMoved) {
    dialog.SetDlgItemText(108, L"a\r\nb\r\n");
    EXPECT_EQ(dialog.GetDlgItemText(108), L"a\r\nb\r\n");

    seams::TypeText(dialog.GetDlgItem(107), L"12ab3");
    EXPECT_EQ(dialog.GetDlgItemText(107), L"123");  // digits only

    dialog.events.clear();
    seams::MoveFocusTo(dialog.GetDlgItem(106));
    ASSERT_EQ(dialog.events.size(), 1u);
    EXPECT_EQ(dialog.events[0].code, EN_KILLFOCUS);
    EXPECT_EQ(dialog.events[0].id, 107);
    EXPECT_EQ(dialog.events[0].focusId, 106);

    // A click on a push button moves the focus first, so the edit's kill-focus
    // work runs before the button's handler.
    dialog.events.clear();
    seams::Click(dialog.GetDlgItem(112));
    ASSERT_EQ(dialog.events.size(), 2u);
    EXPECT_EQ(dialog.events[0].code, EN_KILLFOCUS);
    EXPECT_EQ(dialog.events[0].focusId, 112);
    EXPECT_EQ(dialog.events[1].code, BN_CLICKED);

    seams::MoveFocusTo(dialog.GetDlgItem(106));
    dialog.events.clear();
    seams::FocusLeavesProgram();
    ASSERT_EQ(dialog.events.size(), 1u);
    EXPECT_EQ(dialog.events[0].focusId, 0);  // GetFocus names nothing
}

// What a paste or a drop puts into a single-line edit ends at its first line
// break, as in a Windows edit; a multi-line edit and the program's own text
// keep their breaks.
TEST_F(ControlsTest, APasteOrADropIntoOneLineKeepsItsFirstLine) {
    const auto line = [this](int id) { return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id).GetSafeHwnd()); };
    const struct {
        const char* name;
        int id;
        QString before;
        int selectFrom, selectTo;  // the selection the paste replaces; equal: the cursor
        QString pasted, after;
    } cases[] = {
        {"whole text", 106, "old", 0, 3, "100\r\n200", "100"},
        {"LF alone", 106, "old", 0, 3, "100\n200", "100"},
        {"CR alone", 106, "old", 0, 3, "100\r200", "100"},
        {"break first", 106, "old", 0, 3, "\n200", ""},
        {"at the cursor", 106, "abcd", 2, 2, "b\nx", "abbcd"},
        {"over a selection", 106, "abc", 1, 2, "b\nx", "abc"},
        {"at the end", 106, "ab", 2, 2, "c\r\nd", "abc"},
        {"digits only", 107, "5", 0, 1, "12\n999", "12"},
        {"digits only, not a number", 107, "5", 0, 1, "1a\n2", "5"},
        {"combo box edit", 109, "x", 0, 1, "one\ntwo", "one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* edit = c.id == 109 ? qobject_cast<QComboBox*>(dialog.GetDlgItem(109).GetSafeHwnd())->lineEdit()
                                      : line(c.id);
        seams::TypeText(dialog.GetDlgItem(c.id), c.before.toStdWString());
        if (c.id == 109) seams::TypeIntoCombo(dialog.ComboAt(109), c.before.toStdWString());
        edit->setSelection(c.selectFrom, c.selectTo - c.selectFrom);
        QGuiApplication::clipboard()->setText(c.pasted);
        QTest::keySequence(edit, QKeySequence::Paste);
        EXPECT_EQ(edit->text(), c.after);
    }

    // The seam pastes over the whole text.
    seams::PasteText(dialog.GetDlgItem(106), L"0x0F\r\n#define EXTRA 1");
    EXPECT_EQ(dialog.GetDlgItemText(106), L"0x0F");

    // A drop: text dragged in from elsewhere.
    dialog.SetDlgItemText(106, L"ab");
    QMimeData dragged;
    dragged.setText("drop\nped");
    const QPoint end(line(106)->width() - 2, 5);
    QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line(106), &enter);
    QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line(106), &drop);
    EXPECT_EQ(dialog.GetDlgItemText(106), L"abdrop");

    // A multi-line edit keeps what it gets; so does a one-line edit the program sets.
    seams::PasteText(dialog.GetDlgItem(108), L"a\nb");
    EXPECT_EQ(dialog.GetDlgItemText(108), L"a\r\nb");
    dialog.SetDlgItemText(106, L"a\r\nb");
    EXPECT_EQ(dialog.GetDlgItemText(106), L"a\r\nb");
}

TEST_F(ControlsTest, TabNotifiesOnlyTheUsersChange) {
    const TabCtrl tab(dialog.GetDlgItem(111).GetSafeHwnd());
    tab.SetItemSize(40, 20);
    tab.InsertItem(0, L"a");
    tab.InsertItem(1, L"b");
    tab.SetCurSel(1);
    tab.SetCurSel(0);
    EXPECT_TRUE(dialog.events.empty());
    EXPECT_EQ(tab.GetItemRect(0).Width(), 40);
    EXPECT_EQ(tab.GetItemRect(0).Height(), 20);
    seams::SelectTab(tab, 1);
    ASSERT_EQ(dialog.events.size(), 1u);
    EXPECT_EQ(dialog.events[0].code, TCN_SELCHANGE);
    EXPECT_EQ(tab.GetCurSel(), 1);
}

// A click on a tab takes the focus first, so an edit's kill-focus work is done
// before the tab's selection change, as on Windows.
TEST_F(ControlsTest, ATabClickRunsTheEditsKillFocusFirst) {
    const TabCtrl tab(dialog.GetDlgItem(111).GetSafeHwnd());
    tab.InsertItem(0, L"a");
    tab.InsertItem(1, L"b");
    seams::MoveFocusTo(dialog.GetDlgItem(106));
    dialog.events.clear();
    seams::SelectTab(tab, 1);
    ASSERT_EQ(dialog.events.size(), 2u);
    EXPECT_EQ(dialog.events[0].code, EN_KILLFOCUS);
    EXPECT_EQ(dialog.events[0].id, 106);
    EXPECT_EQ(dialog.events[0].focusId, 111);
    EXPECT_EQ(dialog.events[1].code, TCN_SELCHANGE);
    EXPECT_EQ(dialog.events[1].focusId, 111);
}

TEST_F(ControlsTest, ChildPagesFindDirectChildrenOnlyAndIgnoreEsc) {
    ProbeDialog inner;
    inner.Create(9001, dialog.GetDlgItem(111));
    EXPECT_EQ(dialog.GetDlgItem(100).GetParent(), Wnd(dialog.GetSafeHwnd()));
    EXPECT_NE(dialog.GetDlgItem(100), inner.GetDlgItem(100));
    EXPECT_TRUE(dialog.GetDlgItem(-1).IsNull());

    seams::PressKey(dialog.GetDlgItem(106), Qt::Key_Escape);
    seams::PressKey(dialog.GetDlgItem(106), Qt::Key_Return);
    EXPECT_TRUE(dialog.IsWindowVisible());

    // Template sizes are dialog units of "MS Shell Dlg" 8.
    EXPECT_EQ(dialog.GetDlgItem(108).GetClientRect().Width(), 180);
    inner.ShowWindow(SW_HIDE);
    EXPECT_FALSE(inner.HasVisibleStyle());
    EXPECT_FALSE(inner.GetDlgItem(100).IsWindowVisible());
    EXPECT_TRUE(inner.GetDlgItem(100).HasVisibleStyle());
}

// Where Windows and Qt differ in small ways, the controls do as Windows does.
TEST_F(ControlsTest, EditChangeNotificationsFollowWindows) {
    class ChangeCounter : public Dialog {
    public:
        ChangeCounter() : Dialog(9001) {
            for (int id : {106, 108}) On(EN_CHANGE, id, [this, id] { ++changes[id]; });
        }
        std::map<int, int> changes;
    } counter;
    counter.Create(9001, seams::HostWindow());
    const struct {
        int id;
        const wchar_t* text;
        bool byUser;
        int changes;
    } cases[] = {
        {106, L"a", false, 1},   // single-line SetWindowText: EN_CHANGE...
        {106, L"a", false, 1},   // ...also when the text stays the same
        {106, L"", false, 1},
        {108, L"x\r\n", false, 0},  // multi-line SetWindowText: none
        {108, L"x\r\n", false, 0},
        {108, L"yz", true, 2},    // the user's typing: one per key
        {106, L"bc", true, 2},
    };
    for (const auto& c : cases) {
        counter.changes.clear();
        if (c.byUser)
            seams::TypeText(counter.GetDlgItem(c.id), c.text);
        else
            counter.SetDlgItemText(c.id, c.text);
        EXPECT_EQ(counter.changes[c.id], c.changes) << c.id;
        EXPECT_EQ(counter.GetDlgItemText(c.id), c.text);
    }
}

TEST_F(ControlsTest, DeletingTheSelectedComboItemLeavesNoSelection) {
    const struct {
        int combo;
        int selected, deleted;
        int selectedAfter;
    } cases[] = {
        {110, 1, 1, -1},  // the selected item: no selection (Qt picks a neighbour)
        {110, 2, 2, -1},  // also the last one
        {110, 2, 0, 1},   // an item before it: the selection stays on its item
        {110, 0, 2, 0},
        {109, 1, 1, -1},
    };
    for (const auto& c : cases) {
        const ComboBox combo = dialog.ComboAt(c.combo);
        combo.ResetContent();
        for (const wchar_t* item : {L"a", L"b", L"c"}) combo.AddString(item);
        combo.SetCurSel(c.selected);
        EXPECT_EQ(combo.DeleteString(c.deleted), 2);
        EXPECT_EQ(combo.GetCurSel(), c.selectedAfter) << c.combo << " " << c.selected << " " << c.deleted;
    }
    // A drop-down combo keeps the text of its edit field.
    EXPECT_EQ(dialog.ComboAt(109).GetWindowText(), L"b");
    EXPECT_TRUE(dialog.events.empty());
}

TEST_F(ControlsTest, AutomaticRadioClickPassesOverHiddenAndDisabledMates) {
    const struct {
        int mate;        // checked by program, then hidden or disabled
        bool hide;
        bool keepsCheck;
    } cases[] = {
        {103, true, true},
        {101, false, true},
        {103, false, true},
    };
    for (const auto& c : cases) {
        for (int id : {100, 101, 103}) {
            dialog.CheckDlgButton(id, BST_UNCHECKED);
            dialog.GetDlgItem(id).ShowWindow(SW_SHOW);
            dialog.GetDlgItem(id).EnableWindow(true);
        }
        dialog.CheckDlgButton(c.mate, BST_CHECKED);
        if (c.hide)
            dialog.GetDlgItem(c.mate).ShowWindow(SW_HIDE);
        else
            dialog.GetDlgItem(c.mate).EnableWindow(false);
        seams::Click(dialog.GetDlgItem(100));
        EXPECT_EQ(dialog.IsDlgButtonChecked(c.mate), c.keepsCheck ? BST_CHECKED : BST_UNCHECKED) << c.mate;
        EXPECT_EQ(dialog.IsDlgButtonChecked(100), BST_CHECKED);
    }
    // A shown, enabled mate is unchecked.
    for (int id : {101, 103}) dialog.GetDlgItem(id).EnableWindow(true), dialog.GetDlgItem(id).ShowWindow(SW_SHOW);
    dialog.CheckDlgButton(100, BST_UNCHECKED);
    dialog.CheckDlgButton(103, BST_CHECKED);
    seams::Click(dialog.GetDlgItem(101));
    EXPECT_EQ(Checked(), (std::vector<int>{101}));
}

namespace {

// Edit 106 checks its value on kill-focus and, out of range, shows a box and
// takes the focus back, as the range-checked fields of the pages do. Edit 107
// only records. Everything lands in one log.
class RangeCheckProbe : public Dialog {
public:
    RangeCheckProbe() : Dialog(9001) {
        for (int id : {106, 107}) {
            On(EN_SETFOCUS, id, [this, id] { Log(L"set", id); });
            On(EN_KILLFOCUS, id, [this, id] {
                Log(L"kill", id);
                if (id != 106 || m_inBox) return;
                m_inBox = true;
                MessageBox(L"out of range", L"Tip", MB_OK);
                Log(L"box closed", id);
                GetDlgItem(106).SetFocus();
                m_inBox = false;
            });
        }
    }
    void Log(const wchar_t* what, int id) {
        log.push_back(std::wstring(what) + L" " + std::to_wstring(id) + L" focus " +
                      std::to_wstring(GetFocus().GetDlgCtrlID()));
    }
    std::vector<std::wstring> log;

private:
    bool m_inBox = false;
};

class ModalProbeForBox : public Dialog {
public:
    ModalProbeForBox() : Dialog(9002) {}
    int focusAfterBox = -1;
};

std::vector<std::wstring> RangeCheckLog(bool realBox) {
    seams::Reset();
    RangeCheckProbe dialog;
    dialog.Create(9001, seams::HostWindow());
    QWidget* first = dialog.GetDlgItem(106).GetSafeHwnd();
    QWidget* second = dialog.GetDlgItem(107).GetSafeHwnd();
    first->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    dialog.log.clear();
    if (realBox) {
        seams::detail::Get().active = false;  // a real box, closed by the user
        QTimer::singleShot(50, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        });
    }
    second->setFocus(Qt::MouseFocusReason);  // the user clicks into 107
    QApplication::processEvents();
    seams::detail::Get().active = true;
    return dialog.log;
}

}  // namespace

// A box shown from a kill-focus handler takes the focus while it is open and
// gives it back when it closes; the seam for boxes does the same.
TEST(MessageBoxSeam, MovesTheFocusAsARealBoxDoes) {
    const std::vector<std::wstring> real = RangeCheckLog(true);
    const std::vector<std::wstring> seam = RangeCheckLog(false);
    EXPECT_EQ(seam, real);
    // While the box is open 107 loses the focus too, and gets it back after.
    EXPECT_EQ(seam, (std::vector<std::wstring>{L"kill 106 focus 107", L"kill 107 focus 0", L"set 107 focus 107",
                                               L"box closed 106 focus 107", L"kill 107 focus 106",
                                               L"set 106 focus 106"}));

    // Inside a modal dialog the focus comes back to it as well.
    seams::Reset();
    ModalProbeForBox modal;
    seams::OnNextModal([&modal](Dialog& d) {
        seams::MoveFocusTo(d.GetDlgItem(200));
        d.MessageBox(L"text");
        modal.focusAfterBox = GetFocus().GetDlgCtrlID();
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_EQ(modal.focusAfterBox, 200);
}

namespace {

// Edit 106 shows a box on kill-focus; with focusBack its check then gives the
// focus back to it, as the range-checked fields of the pages do.
class BoxOnLeaving : public Dialog {
public:
    explicit BoxOnLeaving(bool focusBack) : Dialog(9001) {
        On(EN_KILLFOCUS, 106, [this, focusBack] {
            if (m_inBox) return;
            m_inBox = true;
            MessageBox(L"out of range", L"Tip", MB_OK);
            if (focusBack) GetDlgItem(106).SetFocus();
            m_inBox = false;
        });
        On(BN_CLICKED, 112, [this] { ++clicks; });
    }
    int clicks = 0;

private:
    bool m_inBox = false;
};

}  // namespace

// A press on a button first moves the focus; when that runs a box, the press
// is dropped as on Windows: the button is neither clicked nor left drawn
// pressed. Only when the focus stays on the button and the mouse is still
// down (a box answered from the keyboard) does the press go on.
TEST(ButtonPress, APressWhoseFocusChangeOpensABoxIsDroppedWhole) {
    const struct {
        const char* name;
        bool realBox, focusBack;
        bool downAfterPress;
        int clicks;
    } cases[] = {
        {"real box, focus given back", true, true, false, 0},
        {"real box, released on the box", true, false, false, 0},
        {"seam box, focus given back", false, true, false, 0},
        {"seam box, mouse still down", false, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seams::Reset();
        BoxOnLeaving dialog(c.focusBack);
        dialog.Create(9001, seams::HostWindow());
        auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(112).GetSafeHwnd());
        const QPoint centre = button->rect().center();
        seams::MoveFocusTo(dialog.GetDlgItem(106));
        if (c.realBox) {
            seams::detail::Get().active = false;
            // The user lets go of the mouse while the box is open, then closes it.
            QTimer::singleShot(50, [button, centre] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QTest::mouseRelease(button->window()->windowHandle(), Qt::LeftButton, {}, button->mapTo(button->window(), centre));
                if (box) box->accept();
            });
        }
        QTest::mousePress(button, Qt::LeftButton, {}, centre);
        seams::detail::Get().active = true;
        EXPECT_EQ(button->isDown(), c.downAfterPress);
        if (!c.realBox) QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
        QApplication::processEvents();
        EXPECT_FALSE(button->isDown());
        EXPECT_EQ(dialog.clicks, c.clicks);
    }
}

// Bindings and handlers on ids the template lacks bind nothing and never run:
// the dialog names them so a page test can insist there are none.
TEST_F(ControlsTest, DialogsNameTheIdsTheirTemplateLacks) {
    EXPECT_EQ(seams::MissingControlIds(dialog), std::vector<int>{});

    class Careless : public Dialog {
    public:
        Careless() : Dialog(9001) {
            On(BN_CLICKED, 100, [] {});
            On(BN_CLICKED, 998, [] {});
        }
        void DoDataExchange(DataExchange& dx) override {
            DDX_Control(dx, 106, m_edit);
            DDX_Control(dx, 999, m_missing);
            DDX_Control(dx, 997, m_missing);
        }
        Wnd m_edit, m_missing;
    } careless;
    careless.Create(9001, seams::HostWindow());
    EXPECT_EQ(seams::MissingControlIds(careless), (std::vector<int>{997, 998, 999}));
}

// A modal dialog whose button opens another modal dialog from its handler,
// after ending itself, as the start window opens the main window.
class ModalProbe : public Dialog {
public:
    ModalProbe() : Dialog(9002) {
        On(BN_CLICKED, 200, [this] {
            EndDialog(7);
            hiddenBeforeNested = !IsWindowVisible();
            ModalProbe nested;
            nestedResult = nested.DoModal();
        });
    }
    void OnOK() override { EndDialog(IDOK); }
    bool hiddenBeforeNested = false;
    int nestedResult = 0;
};

TEST(ModalLoop, RunsNestedModalDialogsAndEndsThemAtOnce) {
    seams::Reset();
    ModalProbe outer;
    seams::OnNextModal([](Dialog& d) { seams::Click(d.GetDlgItem(200)); });
    seams::OnNextModal([](Dialog& d) { seams::PressKey(d.GetDlgItem(200), Qt::Key_Escape); });
    EXPECT_EQ(outer.DoModal(), 7);
    EXPECT_TRUE(outer.hiddenBeforeNested);
    EXPECT_EQ(outer.nestedResult, IDCANCEL);

    ModalProbe again;
    seams::OnNextModal([](Dialog& d) { seams::Click(d.GetDlgItem(IDOK)); });
    EXPECT_EQ(again.DoModal(), IDOK);
}

// Handles bound in a modal dialog outlive its windows: once the windows are
// gone every call on them does nothing (and touches no freed memory).
TEST(SafeHandles, HandlesOfClosedDialogsDoNothing) {
    seams::Reset();
    class Bound : public Dialog {
    public:
        Bound() : Dialog(9002) {}
        void DoDataExchange(DataExchange& dx) override {
            DDX_Control(dx, IDOK, ok);
            DDX_Control(dx, 200, nested);
        }
        Button ok, nested;
    } modal;
    seams::OnNextModal([](Dialog& d) { seams::Click(d.GetDlgItem(IDOK)); });
    ASSERT_EQ(modal.DoModal(), IDOK);

    ComboBox combo;
    TabCtrl tab;
    {
        ProbeDialog page;
        page.Create(9001, seams::HostWindow());
        combo = page.ComboAt(109);
        tab = TabCtrl(page.GetDlgItem(111).GetSafeHwnd());
        ASSERT_FALSE(combo.IsNull());
    }
    for (const Wnd* handle : std::initializer_list<const Wnd*>{&modal.ok, &modal.nested, &combo, &tab, &modal}) {
        EXPECT_TRUE(handle->IsNull());
        EXPECT_EQ(handle->GetSafeHwnd(), nullptr);
        handle->SetWindowText(L"x");
        EXPECT_EQ(handle->GetWindowText(), L"");
        handle->ShowWindow(SW_SHOW);
        handle->EnableWindow(true);
        handle->MoveWindow(1, 2, 3, 4);
        handle->SetFocus();
        handle->Invalidate();
        EXPECT_FALSE(handle->IsWindowVisible());
        EXPECT_FALSE(handle->IsWindowEnabled());
        EXPECT_EQ(handle->GetDlgCtrlID(), 0);
        EXPECT_TRUE(handle->GetDlgItem(1).IsNull());
        EXPECT_TRUE(handle->GetParent().IsNull());
        EXPECT_EQ(handle->GetClientRect().Width(), 0);
    }
    modal.ok.SetCheck(BST_CHECKED);
    EXPECT_EQ(modal.ok.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(combo.AddString(L"a"), -1);
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.DeleteString(0), -1);
    EXPECT_EQ(tab.InsertItem(0, L"a"), -1);
    EXPECT_EQ(tab.GetCurSel(), -1);
    // A window made later, maybe at the same address, is not reached either.
    ProbeDialog later;
    later.Create(9001, seams::HostWindow());
    EXPECT_TRUE(combo.IsNull());
    EXPECT_FALSE(later.ComboAt(109).IsNull());
}

// Group boxes and statics only draw: a click where they lie over a control
// reaches the control, as it would on the desktop whatever the template order.
TEST(HitTesting, GroupBoxesAndStaticsLetClicksThrough) {
    seams::Reset();
    class Overlapped : public Dialog {
    public:
        Overlapped() : Dialog(9003) { On(BN_CLICKED, 300, [this] { ++clicks; }); }
        int clicks = 0;
    } dialog;
    const Wnd host = seams::HostWindow();
    dialog.Create(9003, host);
    Rect button = dialog.GetDlgItem(300).GetWindowRect();
    host.ScreenToClient(button);
    QWindow* window = host.GetSafeHwnd()->windowHandle();
    const QPoint centre((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(dialog.clicks, 1);
}

TEST_F(ControlsTest, ButtonsTakeAClickAnywhereInTheirRectangle) {
    // Far right of the wide "A" and "E" buttons, well past their short captions.
    for (int id : {100, 105}) {
        QWidget* button = dialog.GetDlgItem(id).GetSafeHwnd();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(button->width() - 2, button->height() / 2));
        QApplication::processEvents();
    }
    EXPECT_EQ(Checked(), (std::vector<int>{100, 105}));
}

// A label eight dialog units high holds a line of mixed Latin and Chinese
// text whole, as on the desktop: the descenders of "p" are not cut off
// although the Chinese glyphs come from a font with a taller line.
TEST(StaticText, MixedScriptLineStaysInsideAnEightUnitLabel) {
    seams::Reset();
    Dialog dialog(9004);
    ASSERT_TRUE(dialog.Create(9004, seams::HostWindow()));
    for (int id : {400, 401}) {
        SCOPED_TRACE(id);
        QWidget* label = dialog.GetDlgItem(id).GetSafeHwnd();
        ASSERT_NE(label, nullptr);
        const int height = label->height();
        ASSERT_EQ(height, 13);
        // Drawn taller, the text shows what the eight units would cut off.
        auto inkRows = [label] {
            const QImage image = label->grab().toImage();
            std::vector<int> rows;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128) {
                        rows.push_back(y);
                        break;
                    }
            return rows;
        };
        const std::vector<int> asPlaced = inkRows();
        ASSERT_FALSE(asPlaced.empty());
        const int shift = id == 401 ? 20 : 0;  // a centred line moves with the height
        label->resize(label->width(), height + 40);
        const std::vector<int> tall = inkRows();
        ASSERT_FALSE(tall.empty());
        EXPECT_GE(tall.front(), shift);
        EXPECT_LT(tall.back(), shift + height);
        EXPECT_EQ(tall.back() - tall.front(), asPlaced.back() - asPlaced.front());
    }
}

// Assistive tools find a field by the label just before it in the template,
// as they do on the desktop; a field that follows another control has no name.
TEST(StaticText, NamesTheFieldThatFollowsIt) {
    seams::Reset();
    Dialog dialog(9004);
    ASSERT_TRUE(dialog.Create(9004, seams::HostWindow()));
    auto name = [&dialog](int id) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dialog.GetDlgItem(id).GetSafeHwnd());
        return field ? field->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    EXPECT_EQ(name(403), QStringLiteral("频率时间："));
    EXPECT_EQ(name(404), QString());
}

// Assistive tools see a radio button as a radio button, by its caption and
// check, and pressing it through them clicks it like the mouse.
TEST_F(ControlsTest, RadioButtonsShowAsRadioButtonsToAssistiveTools) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(dialog.GetDlgItem(100).GetSafeHwnd());
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(dialog.GetDlgItem(101).GetSafeHwnd());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->role(), QAccessible::RadioButton);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("A"));
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(b->state().checked);
    ASSERT_NE(b->actionInterface(), nullptr);
    b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(b->state().checked);
    ASSERT_FALSE(dialog.events.empty());
    EXPECT_EQ(dialog.events.back().code, BN_CLICKED);
    EXPECT_EQ(dialog.events.back().id, 101);
    // The automatic check box beside them stays a check box.
    QAccessibleInterface* check = QAccessible::queryAccessibleInterface(dialog.GetDlgItem(105).GetSafeHwnd());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->role(), QAccessible::CheckBox);
}
