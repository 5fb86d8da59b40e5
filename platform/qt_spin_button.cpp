/*
 * Implements the up-down control behind SpinButtonCtrl as two stacked arrow buttons, and builds it
 * from a dialog template. The position comes from the buddy edit's text whenever that text parses
 * as an integer; m_position is only the fallback, and SetPos writes both. Arrow clicks, and
 * Up/Down presses in the buddy when arrow keys are enabled, all go through Step. Step reads Pos,
 * moves one unit toward the upper bound, clamps and writes back. The SpinButtonCtrl methods
 * forward to the UpDown behind m_hWnd and do nothing, or return 0, when that widget is not one.
 */
#include "qt_spin_button.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

#include "qt_controls.h"
#include "spin_button.h"

namespace platform {

// Alignment is pending only when a buddy exists. The arrows auto-repeat while held and take no
// focus, so clicking them leaves the focus, and the caret, in the buddy.
UpDown::UpDown(QWidget* buddy, bool alignRight, bool arrowKeys, QWidget* parent)
    : QWidget(parent), m_buddy(buddy), m_up(new QToolButton(this)), m_down(new QToolButton(this)),
      m_alignPending(alignRight && buddy) {
    for (auto* arrow : {m_up, m_down}) {
        arrow->setArrowType(arrow == m_up ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        connect(arrow, &QToolButton::clicked, this, [this, arrow] { Step(arrow == m_up); });
    }
    // Without a buddy or arrowKeys no filter is installed, so eventFilter never sees the buddy's
    // keys.
    if (arrowKeys && buddy) buddy->installEventFilter(this);
}

void UpDown::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
    // Re-reading Pos clamps the old position to the new range, but leaves the buddy's text as it
    // was: with "50" in the buddy, SetRange(0, 10) stores 10 while the buddy still shows 50.
    m_position = Pos();
}

int UpDown::Pos() const {
    int position = m_position;
    if (auto* edit = qobject_cast<QLineEdit*>(m_buddy.data())) {
        bool isNumber = false;
        // Surrounding blanks are ignored, so " 42 " gives 42. Empty or non-numeric text leaves the
        // stored position in force.
        const int typed = edit->text().trimmed().toInt(&isNumber);
        if (isNumber) position = typed;
    }
    return Clamped(position);
}

void UpDown::SetPos(int position) {
    m_position = Clamped(position);
    // A plain decimal number, without group separators.
    if (auto* edit = qobject_cast<QLineEdit*>(m_buddy.data())) edit->setText(QString::number(m_position));
}

int UpDown::Clamped(int position) const {
    // The bounds are ordered first because std::clamp needs low <= high, so a range given as (10,
    // 0) still clamps into 0..10.
    return std::clamp(position, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
}

void UpDown::Step(bool up) {
    const int current = Pos();
    // With a reversed range such as (10, 0), up means -1: from 5, up gives 4.
    const int direction = m_upper >= m_lower ? 1 : -1;
    const int next = Clamped(current + (up ? direction : -direction));
    // If the buddy holds "150" in range 0..100, Pos is 100, so up changes nothing and the text
    // stays 150, while down writes 99.
    if (next != current) SetPos(next);  // at an end of the range nothing changes
}

void UpDown::setVisible(bool visible) {
    if (m_alignPending && m_buddy) {
        m_alignPending = false;
        const QRect buddy = m_buddy->geometry();
        // Example: with a buddy at x 10, width 100 and a spin 20 wide, the buddy shrinks to 80 and
        // the spin goes to x 90, width 20. QRect::right() is x + width - 1, hence the + 1.
        const int spinWidth = std::min(width(), buddy.width());
        m_buddy->setGeometry(buddy.x(), buddy.y(), buddy.width() - spinWidth, buddy.height());
        setGeometry(buddy.right() + 1 - spinWidth, buddy.y(), spinWidth, buddy.height());
    }
    QWidget::setVisible(visible);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up);
            // Returning true consumes the key, so the buddy does not also act on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent*) {
    // With an odd height such as 21, the up arrow gets 10 pixels and the down arrow gets 11.
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}

QWidget* MakeUpDown(const ControlTemplate& control, QWidget* parent) {
    QWidget* buddy = nullptr;
    if (control.Has("autobuddy")) {
        // The control created just before this one.
        const QList<QWidget*> siblings = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // The UpDown does not exist yet, so it cannot pick itself. This takes the last direct
        // child in findChildren's list for which ControlOf returns the widget itself. Without a
        // match the buddy stays null, and there is no alignment and no arrow-key filter.
        for (auto it = siblings.rbegin(); it != siblings.rend() && !buddy; ++it)
            if (ControlOf(*it) == *it) buddy = *it;
    }
    return new UpDown(buddy, control.Has("alignright"), control.Has("arrowkeys"), parent);
}

}  // namespace platform

namespace {
platform::UpDown* AsUpDown(QWidget* widget) { return dynamic_cast<platform::UpDown*>(widget); }
}  // namespace

void SpinButtonCtrl::SetRange(int lower, int upper) const {
    if (auto* spin = AsUpDown(m_hWnd)) spin->SetRange(lower, upper);
}

void SpinButtonCtrl::SetPos(int position) const {
    if (auto* spin = AsUpDown(m_hWnd)) spin->SetPos(position);
}

int SpinButtonCtrl::GetPos() const {
    auto* spin = AsUpDown(m_hWnd);
    return spin ? spin->Pos() : 0;
}
