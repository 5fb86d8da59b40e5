/*
 * Maps the typed control handles onto the Qt widgets behind them. Each call casts the handle's
 * widget to the kind it expects; when the cast fails it does nothing or returns a neutral value
 * (-1, 0, an empty string or an empty rect). Combo and tab calls go through the platform's own
 * Combo and TabControl classes rather than the plain Qt widgets.
 */
#include "controls.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "qt_controls.h"

int Button::GetCheck() const {
    auto* button = qobject_cast<QAbstractButton*>(m_hWnd);
    // A handle whose widget is not a button reads as unchecked.
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void Button::SetCheck(int state) const {
    if (auto* button = qobject_cast<QAbstractButton*>(m_hWnd)) button->setChecked(state == BST_CHECKED);
}

void Edit::SetReadOnly(bool readOnly) const {
    if (auto* line = qobject_cast<QLineEdit*>(m_hWnd)) line->setReadOnly(readOnly);
    // An edit handle may stand for a single-line QLineEdit or a multi-line platform::TextEdit;
    // whichever cast succeeds gets the flag.
    if (auto* text = dynamic_cast<platform::TextEdit*>(m_hWnd.get())) text->setReadOnly(readOnly);
}

namespace {
platform::Combo* AsCombo(QWidget* widget) { return dynamic_cast<platform::Combo*>(widget); }
platform::TabControl* AsTab(QWidget* widget) { return dynamic_cast<platform::TabControl*>(widget); }
}  // namespace

int ComboBox::AddString(const std::wstring& text) const {
    auto* combo = AsCombo(m_hWnd);
    return combo ? combo->AddItem(QString::fromStdWString(text)) : -1;
}

int ComboBox::DeleteString(int index) const {
    auto* combo = AsCombo(m_hWnd);
    // An index out of range leaves the list untouched and returns -1. Otherwise the count left is
    // returned: removing index 1 of 3 items returns 2.
    if (!combo || index < 0 || index >= combo->count()) return -1;
    combo->RemoveItem(index);
    return combo->count();
}

void ComboBox::ResetContent() const {
    if (auto* combo = AsCombo(m_hWnd)) {
        combo->clear();
        // Clears the selection through the Combo as well, once the items are gone.
        combo->SetCurSel(-1);
    }
}

int ComboBox::GetCount() const {
    auto* combo = AsCombo(m_hWnd);
    return combo ? combo->count() : 0;
}

int ComboBox::GetCurSel() const {
    auto* combo = AsCombo(m_hWnd);
    return combo ? combo->CurSel() : -1;
}

int ComboBox::SetCurSel(int index) const {
    auto* combo = AsCombo(m_hWnd);
    if (!combo) return -1;
    // Any index below -1 or past the end clears the selection and reports -1: SetCurSel(5) on a
    // three-item combo leaves nothing selected.
    if (index < -1 || index >= combo->count()) {
        combo->SetCurSel(-1);
        return -1;
    }
    combo->SetCurSel(index);
    return index;
}

std::wstring ComboBox::GetLBText(int index) const {
    auto* combo = AsCombo(m_hWnd);
    // An index out of range gives an empty string.
    return combo && index >= 0 && index < combo->count() ? combo->itemText(index).toStdWString() : std::wstring();
}

int TabCtrl::InsertItem(int index, const std::wstring& text) const {
    auto* tab = AsTab(m_hWnd);
    return tab ? tab->InsertItem(index, QString::fromStdWString(text)) : -1;
}

int TabCtrl::GetItemCount() const {
    auto* tab = AsTab(m_hWnd);
    return tab ? tab->Count() : 0;
}

void TabCtrl::SetItemSize(int width, int height) const {
    if (auto* tab = AsTab(m_hWnd)) tab->SetItemSize(QSize(width, height));
}

int TabCtrl::GetCurSel() const {
    auto* tab = AsTab(m_hWnd);
    return tab ? tab->CurSel() : -1;
}

int TabCtrl::SetCurSel(int index) const {
    auto* tab = AsTab(m_hWnd);
    return tab ? tab->SetCurSel(index) : -1;
}

Rect TabCtrl::GetItemRect(int index) const {
    auto* tab = AsTab(m_hWnd);
    if (!tab) return {};
    const QRect r = tab->Bar()->tabRect(index);
    // Turns Qt's left, top, width and height into edges whose right and bottom lie just past the
    // tab: a tab at (10, 0), 40 by 20, gives {10, 0, 50, 20}.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
