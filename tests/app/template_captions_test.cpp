#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include <string>

#include "dialog.h"
#include "dialog_template.h"
#include "qt_controls.h"
#include "test_seams.h"

// Every caption of every template the program carries is readable whole in
// the font the program draws it with: a radio button's or check box's text
// beside its mark, a one-line label's text and a push button's text end
// inside their control (one pixel of a glyph's side bearing aside).
TEST(ProgramTemplates, EveryVisibleCaptionFitsItsControl) {
    seams::Reset();
    int templates = 0;
    for (int id = 100; id < 300; ++id) {
        if (!FindDialogTemplate(id)) continue;
        ++templates;
        Dialog dialog(id);
        ASSERT_TRUE(dialog.Create(id, seams::HostWindow()));
        for (QObject* child : dialog.GetSafeHwnd()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || control->isHidden()) continue;
            const QFontMetrics metrics(control->font());
            QString text;
            int needed = 0;
            if (auto* label = qobject_cast<QLabel*>(control)) {
                if (label->wordWrap()) continue;  // wraps within its rectangle
                text = label->text();
                needed = metrics.horizontalAdvance(text);
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                text = button->text();
                if (qobject_cast<QPushButton*>(button)) {
                    needed = metrics.horizontalAdvance(text);
                } else {
                    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
                    const QStyle* style = button->style();
                    needed = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                                nullptr, button) +
                             style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                      : QStyle::PM_CheckBoxLabelSpacing,
                                                nullptr, button) +
                             metrics.horizontalAdvance(text);
                }
            }
            if (text.isEmpty()) continue;
            EXPECT_LE(needed, control->width() + 1)
                << "template " << id << ": \"" << text.toStdString() << "\" at " << control->x() << ","
                << control->y();
        }
    }
    EXPECT_GT(templates, 30);
}

// The tab places every configuration page in its frame, 1 pixel inside the
// frame's left, top and right edges and 25 pixels above its bottom edge, and
// a page larger than that is cut off there: every control the user needs
// lies inside that place.
TEST(ProgramTemplates, EveryVisibleControlOfAPageLiesInsideThePlaceTheTabGivesIt) {
    seams::Reset();
    const DialogTemplate* tab = FindDialogTemplate(150);
    ASSERT_NE(tab, nullptr);
    const DialogUnits units = DialogUnits::ForFont(tab->fontFace, tab->fontPoints);
    const QRect place(0, 0, units.X(810) - 2, units.Y(414) - 26);
    int pages = 0;
    for (int id = 129; id < 300; ++id) {
        if (id == 142 || id == 149 || id == 150 || id == 151 || id == 152) continue;  // windows and tabs
        if (!FindDialogTemplate(id)) continue;
        ++pages;
        Dialog page(id);
        ASSERT_TRUE(page.Create(id, seams::HostWindow()));
        for (QObject* child : page.GetSafeHwnd()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || control->isHidden()) continue;
            EXPECT_TRUE(place.contains(control->geometry()))
                << "template " << id << ": control " << platform::ControlId(control) << " at " << control->x() << ","
                << control->y() << " " << control->width() << "x" << control->height();
        }
    }
    EXPECT_EQ(pages, 35);
}
