/*
 * Drives the start window and the main window through the test seams. Each OnNextModal callback
 * runs while its dialog is modal, checks that dialog, and then ends it so that DoModal or
 * InitInstance returns. Callbacks are registered in the order the dialogs appear: first the start
 * window, then the main window it leads to. Every test calls seams::Reset first.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <QSize>

#include "main_window.h"
#include "shell.h"
#include "start_window.h"
#include "test_seams.h"
#include "velmora_app.h"

TEST(StartWindow, OpensCentredWithTheTitleAndOpensTheManual) {
    seams::Reset();
    Cvelmora220315Dlg start;
    bool checked = false;
    // The expected left and top centre the 949 × 594 window on the available area. On a 1920 ×
    // 1040 area at 0,0 that gives 485, 223, since (1920 - 949) / 2 truncates to 485.
    seams::OnNextModal([&](Dialog& d) {
        const Rect window = d.GetWindowRect();
        EXPECT_EQ(window.Width(), 949);
        EXPECT_EQ(window.Height(), 594);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_EQ(window.left, screen.x() + (screen.width() - 949) / 2);
        EXPECT_EQ(window.top, screen.y() + (screen.height() - 594) / 2);
        EXPECT_EQ(d.GetWindowText(), L"velmoraV1.2.2.231121");
        const Wnd title = d.GetDlgItem(1005);
        EXPECT_EQ(title.GetWindowText(), L"Velmora");
        const QFontInfo font(title.GetSafeHwnd()->font());
        EXPECT_EQ(font.family(), QStringLiteral("Noto Serif CJK SC"));
        EXPECT_EQ(font.pixelSize(), 40);  // 30 points at 96 dpi

        // Clicking 1000 must record exactly one shell request, for the manual in the program
        // folder, and must leave the window open.
        seams::Click(d.GetDlgItem(1000));
        ASSERT_EQ(seams::ShellOpenRequests().size(), 1u);
        EXPECT_EQ(seams::ShellOpenRequests()[0].file, L"velmora使用说明.pdf");
        EXPECT_EQ(seams::ShellOpenRequests()[0].directory, FromPath(ProgramFolder()));
        EXPECT_TRUE(d.IsWindowVisible());
        checked = true;
        // Escape on the button ends the modal loop; DoModal is then expected to return IDCANCEL.
        seams::PressKey(d.GetDlgItem(1000), Qt::Key_Escape);
    });
    EXPECT_EQ(start.DoModal(), IDCANCEL);
    EXPECT_TRUE(checked);
}

TEST(Program, LeadsFromTheStartWindowToTheMainWindowAndEndsWithIt) {
    seams::Reset();
    Dialog* startWindow = nullptr;
    bool mainWindowChecked = false;
    seams::OnNextModal([&](Dialog& start) {
        startWindow = &start;
        // Clicking 1133 in the start window leads to the main window, which the second callback
        // checks.
        seams::Click(start.GetDlgItem(1133));
    });
    seams::OnNextModal([&](Dialog& d) {
        // A dynamic_cast to a reference throws std::bad_cast if the second modal dialog is not a
        // DIALOG8, which fails the test.
        auto& main = dynamic_cast<DIALOG8&>(d);
        EXPECT_FALSE(startWindow->IsWindowVisible());
        EXPECT_EQ(main.GetWindowText(), L"Velmora");
        EXPECT_EQ(main.m_tab.GetItemCount(), 3);
        for (int item = 0; item < 3; ++item) {
            EXPECT_EQ(main.m_tab.GetItemRect(item).Width(), 160);
            EXPECT_EQ(main.m_tab.GetItemRect(item).Height(), 50);
        }
        // Every tab page starts 50 pixels down, 1 pixel inside the other edges.
        const Rect client = main.m_tab.GetClientRect();
        for (Dialog* page : std::initializer_list<Dialog*>{&main.m_examplesTab, &main.m_generationTab, &main.m_catalogueTab}) {
            Rect place = page->GetWindowRect();
            main.m_tab.ScreenToClient(place);
            EXPECT_EQ(place, (Rect{1, 50, client.right - 1, client.bottom - 1}));
        }
        // The pages are listed in tab order: examples, generation, catalogue, matching items 0, 1
        // and 2.
        auto shown = [&] {
            return std::vector<bool>{main.m_examplesTab.HasVisibleStyle(), main.m_generationTab.HasVisibleStyle(),
                                     main.m_catalogueTab.HasVisibleStyle()};
        };
        EXPECT_EQ(main.m_tab.GetCurSel(), 0);
        EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
        seams::SelectTab(main.m_tab, 1);
        EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
        // Selecting tab 1 also shows the generation tab's inner page m_dialog3.
        EXPECT_TRUE(main.m_generationTab.m_dialog3.IsWindowVisible());
        seams::SelectTab(main.m_tab, 2);
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
        mainWindowChecked = true;
        main.OnCancel();  // the close box
    });
    Cvelmora220315App app;
    // InitInstance returns false once the main window has closed, so the program ends here.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(mainWindowChecked);
}

// The start and main windows keep their size: the user cannot drag their edges
// (their templates have no sizing border), only move them.
void ExpectFixedSize(const Dialog& window, QSize size) {
    QWidget* widget = window.GetSafeHwnd();
    EXPECT_EQ(widget->size(), size);
    EXPECT_EQ(widget->minimumSize(), size);
    EXPECT_EQ(widget->maximumSize(), size);
    // One request larger and one smaller than the fixed size; after events are processed, each
    // must leave the size unchanged.
    for (const QSize tried : {QSize(size.width() + 300, size.height() + 200), QSize(200, 100)}) {
        widget->resize(tried);  // as a window manager's resize asks
        seams::ProcessEvents();
        EXPECT_EQ(widget->size(), size);
    }
    const QPoint moved(50, 40);
    widget->move(moved);
    seams::ProcessEvents();
    // Moving must still work: the window takes the new position.
    EXPECT_EQ(widget->pos(), moved);
}

TEST(Program, StartAndMainWindowsHaveTheirFixedSize) {
    seams::Reset();
    bool checked = false;
    seams::OnNextModal([&](Dialog& start) {
        ExpectFixedSize(start, QSize(949, 594));
        seams::Click(start.GetDlgItem(1133));
    });
    seams::OnNextModal([&](Dialog& main) {
        // 904 x 441 dialog units of the 8-point dialog font, rounded to pixels.
        ExpectFixedSize(main, QSize(1356, 717));
        checked = true;
        main.OnCancel();
    });
    Cvelmora220315App app;
    // The return value is not checked here; this test checks only the sizes.
    app.InitInstance();
    EXPECT_TRUE(checked);
}
