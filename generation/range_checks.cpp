/*
 * Checks an edit's number each time the edit loses focus. When the number is out of range, the
 * edit shows its tip, takes the focus back and gets a text put back.
 */
#include "range_checks.h"

#include "dialog.h"
#include "text.h"

bool InRange(const RangeCheck& check, const std::wstring& text) {
    const int value = WToI(text);
    // A set upperBound takes the place of upper. An empty text reads as 0, so it passes only when
    // lower is 0 or below and the upper bound is 0 or above.
    const int upper = check.upperBound ? check.upperBound() : check.upper;
    return value >= check.lower && value <= upper;
}

RangeChecks::RangeChecks(Dialog& page, std::span<const RangeCheck> checks) : m_page(page), m_checks(checks) {}

void RangeChecks::Bind(const KillFocusBinder& on) {
    for (const RangeCheck& check : m_checks) on(check.id, [this, id = check.id] { Check(id); });
}

void RangeChecks::Check(int id) {
    if (m_busy) return;
    for (const RangeCheck& check : m_checks) {
        // Only the first check with this id runs. An id that is not in the table does nothing.
        if (check.id != id) continue;
        if (InRange(check, m_page.GetDlgItemText(id))) return;
        m_busy = true;
        m_page.MessageBox(check.tip, L"Tip", MB_OK);
        m_page.GetDlgItem(id).SetFocus();
        m_page.SetDlgItemText(id, check.putBackNow ? check.putBackNow() : check.putBack);
        m_busy = false;
        return;
    }
}
