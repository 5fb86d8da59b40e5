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
