#pragma once
// Internal to the platform layer: the Qt widget behind SpinButtonCtrl.

#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include "dialog_template.h"

namespace platform {

// Two arrow buttons, one above the other. Template styles: "autobuddy" takes
// the control created just before as the buddy, "alignright" places the pair
// inside the buddy's right edge (the buddy gets narrower), "arrowkeys" lets
// the Up and Down keys step it while the buddy has the focus.
class UpDown : public QWidget {
public:
    UpDown(QWidget* buddy, bool alignRight, bool arrowKeys, QWidget* parent);

    void SetRange(int lower, int upper);
    void SetPos(int position);
    int Pos() const;
    // One step toward the upper end of the range (up) or the lower end.
    void Step(bool up);
    QToolButton* Arrow(bool up) const { return up ? m_up : m_down; }

    // The dialog places a control before it shows or hides it; the buddy has
    // its place by then, so the alignment happens here, once.
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Within the range, whichever way round it was given.
    int Clamped(int position) const;

    QPointer<QWidget> m_buddy;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
    bool m_alignPending;
};

QWidget* MakeUpDown(const ControlTemplate& control, QWidget* parent);

}  // namespace platform
