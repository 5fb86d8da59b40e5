// The faults a real display can show and the headless platform cannot: the
// clipboard and the primary selection served by another program, and a press
// whose focus change opens a box while the X server holds the pointer grab.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <string>

#include "generation_tab_fixture.h"
#include "line_texts.h"
#include "temp_folder.h"
#include "seam_state.h"
#include "x_user.h"

namespace {

QWidget* Widget(const Wnd& wnd) { return wnd.GetSafeHwnd(); }

}  // namespace

class RealDisplayTest : public GenerationTabTest {
protected:
    void SetUp() override {
        GenerationTabTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(user.Connected());
        ChooseChip(kQL5PT2171);
        // From here on the user acts through the X server and boxes are real.
        QWidget* window = Widget(tab)->window();
        window->activateWindow();
        ASSERT_TRUE(seams::WaitUntil([window] { return window->isActiveWindow(); }));
        seams::detail::Get().active = false;
    }
    void TearDown() override { seams::detail::Get().active = true; }

    // Events of the X server reach the program in their own time.
    static bool Until(const std::function<bool()>& condition) { return seams::WaitUntil(condition, 5000); }
    static void Settle() { seams::WaitUntil([] { return false; }, 200); }

    XUser user;
};

// Ctrl+V with the clipboard another program owns, and a middle click with
// the primary selection: the field keeps the first line, the code gets it.
TEST_F(RealDisplayTest, APasteFromAnotherProgramKeepsItsFirstLine) {
    ClickTab(kPwm);
    seams::detail::Get().active = false;
    QWidget* duty = Widget(tab.m_ql5pt2171Pwm.GetDlgItem(1084));

    ASSERT_TRUE(XUser::OfferByAnotherProgram("clipboard", "100\n200"));
    ASSERT_TRUE(Until([] { return QGuiApplication::clipboard()->text() == QStringLiteral("100\n200"); }));
    user.Click(duty);
    ASSERT_TRUE(Until([duty] { return duty->hasFocus(); }));
    user.Key(XK_a, true);
    user.Key(XK_v, true);
    EXPECT_TRUE(Until([this] { return tab.m_ql5pt2171Pwm.GetDlgItemText(1084) == L"100"; }))
        << QString::fromStdWString(tab.m_ql5pt2171Pwm.GetDlgItemText(1084)).toStdString();

    // Emptied first: selecting the text makes the program the primary selection's owner.
    user.Key(XK_a, true);
    user.Key(XK_BackSpace);
    ASSERT_TRUE(Until([this] { return tab.m_ql5pt2171Pwm.GetDlgItemText(1084).empty(); }));
    ASSERT_TRUE(XUser::OfferByAnotherProgram("primary", "7\n8"));
    ASSERT_TRUE(Until([] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == QStringLiteral("7\n8"); }));
    user.Click(duty, 2);
    EXPECT_TRUE(Until([this] { return tab.m_ql5pt2171Pwm.GetDlgItemText(1084) == L"7"; }))
        << QString::fromStdWString(tab.m_ql5pt2171Pwm.GetDlgItemText(1084)).toStdString();

    user.Click(duty);
    user.Key(XK_a, true);
    user.Key(XK_v, true);
    ASSERT_TRUE(Until([this] { return tab.m_ql5pt2171Pwm.GetDlgItemText(1084) == L"100"; }));
    user.Click(Widget(tab.GetDlgItem(kGenerate)));
    ASSERT_TRUE(Until([this] { return !tab.m_ql5pt2171Pwm.GetText().empty(); }));
    EXPECT_EQ(tab.m_ql5pt2171Pwm.GetText(),
              CrLfLines({L"//PWM初始化", L"PWM_Init:", L"\tMOV\tA,@0x00", L"\tMOV\tPWMCON,A\t//PWM0使能、分频",
                         L"\tMOV\tA,@0x00", L"\tMOV\tPRD,A\t\t//PWM周期", L"\tMOV\tA,@100",
                         L"\tMOV\tPDC1,A\t\t//PWM1占空比", L"\tMOV\tA,@0", L"\tMOV\tPDC2,A\t\t//PWM2占空比",
                         L"\tMOV\tA,@0", L"\tMOV\tPDC3,A\t\t//PWM3占空比"}));
}

// Out of range, then "生成程序": the range box opens inside the focus change
// of the press, the user lets go of the mouse and answers the box. The value
// is put back, the click is dropped, and the button is not left pressed: the
// next click generates.
TEST_F(RealDisplayTest, AButtonIsNotLeftPressedAfterARangeBox) {
    TempWorkingFolder folder;  // generating writes the library's settings into the template folders
    for (const char* language : {"C", "ASM"}) std::filesystem::create_directories(std::string("程序生成/QL5PT2171_") + language);
    ClickTab(kTouch);
    seams::detail::Get().active = false;
    QL5PT2171TOUCH& touch = tab.m_ql5pt2171Touch;
    QWidget* threshold = Widget(touch.GetDlgItem(1097));
    auto* generate = qobject_cast<QAbstractButton*>(Widget(tab.GetDlgItem(kGenerate)));

    user.Click(threshold);
    ASSERT_TRUE(Until([threshold] { return threshold->hasFocus(); }));
    user.Key(XK_a, true);
    user.Type("999");
    ASSERT_TRUE(Until([&touch] { return touch.GetDlgItemText(1097) == L"999"; }));

    // The user's hands while the box is open: let go, then click OK.
    bool boxSeen = false;
    QTimer hands;
    hands.setInterval(20);
    QObject::connect(&hands, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || boxSeen) return;
        boxSeen = true;
        user.Release();
        QTimer::singleShot(200, box, [this, box] { user.Click(box->button(QMessageBox::Ok)); });
    });
    hands.start();
    user.MoveTo(generate);
    user.Press();
    ASSERT_TRUE(Until([&] { return boxSeen && !QApplication::activeModalWidget(); }));
    hands.stop();
    Settle();

    EXPECT_FALSE(generate->isDown());
    EXPECT_EQ(touch.GetDlgItemText(1097), L"15");
    EXPECT_TRUE(touch.GetText().empty());

    user.Click(generate);
    EXPECT_TRUE(Until([&touch] { return !touch.GetText().empty(); }));
    EXPECT_FALSE(generate->isDown());
}
