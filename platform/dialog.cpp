/*
 * Builds dialogs from their templates as Qt widgets and runs them. Build lays out a window's font,
 * size and controls from the template. Create puts them in a child PageWindow, and DoModal puts
 * them in a ModalWindow whose exec() runs the modal loop. Both windows pass resizes to OnSize, and
 * the modal one sends Esc, Enter and the close box through the dialog's handlers. Control
 * notifications reach Dispatch, which looks them up in the message map that On fills. Timers,
 * bound ids and the result live in Impl, which these calls share.
 */
#include "dialog.h"

#include <QApplication>
#include <QDialog>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "dialog_keyboard.h"
#include "dialog_template.h"
#include "font.h"
#include "qt_controls.h"
#include "seam_state.h"
#include "shell.h"

namespace {

// A child page: a plain child window, so Enter and Esc never close or hide it.
class PageWindow : public QWidget {
public:
    PageWindow(QWidget* parent, Dialog* dialog) : QWidget(parent), m_dialog(dialog) {}

protected:
    // Passes the new width and height; the size type is always 0.
    void resizeEvent(QResizeEvent*) override { m_dialog->OnSize(0, width(), height()); }

private:
    Dialog* m_dialog;
};

class ModalWindow : public QDialog {
public:
    ModalWindow(QWidget* owner, Dialog* dialog) : QDialog(owner), m_dialog(dialog) {
        // Only these hints are set, so no maximize button is requested.
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    }

    // Ends the modal loop with a result; the window disappears at once.
    void End(int result) {
        // m_ending lets closeEvent accept a close that done() brings about, instead of passing it
        // to OnCancel again.
        m_ending = true;
        done(result);
        m_ending = false;
    }

protected:
    // The close box works like Esc: the dialog's OnCancel decides.
    void closeEvent(QCloseEvent* event) override {
        if (m_ending) {
            event->accept();
            return;
        }
        // Ignoring the close keeps the window open; OnCancel decides, by default through
        // EndDialog, which comes back here via End.
        event->ignore();
        m_dialog->OnCancel();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            m_dialog->OnCancel();
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // Enter presses the focused push button, else the default one;
            // it never ends the dialog by itself, so a number typed into a
            // field and confirmed with Enter loses no settings.
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            // Only a push button inside this window counts, so a focused button of another window
            // is never pressed.
            if (focused && isAncestorOf(focused)) {
                focused->click();
                return;
            }
            for (auto* button : findChildren<QPushButton*>())
                if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                    button->click();
                    return;
                }
            // With no usable default button, Enter does nothing.
            return;
        }
        // Every other key gets QDialog's handling.
        QDialog::keyPressEvent(event);
    }
    void resizeEvent(QResizeEvent*) override { m_dialog->OnSize(0, width(), height()); }

private:
    Dialog* m_dialog;
    bool m_ending = false;
};

// Example: 8 points are 80 tenths, so (7680 + 360) / 720 gives 11 pixels.
int PixelHeight(int pointSizeTenths) {
    // Windows' point-font height: MulDiv(tenths, 96 dpi, 720), rounded.
    return (pointSizeTenths * 96 + 360) / 720;
}

}  // namespace

struct Dialog::Impl {
    // A QPointer, so it reads null once the widget has been deleted, for instance together with
    // its parent.
    QPointer<QWidget> window;
    bool modal = false;
    // Starts as IDCANCEL, so a dialog that ends without EndDialog reports cancel.
    int result = IDCANCEL;
    struct Entry {
        Notification code;
        int id;
        std::function<void()> handler;
    };
    std::vector<Entry> messageMap;
    // May hold the same id more than once; MissingControlIds removes the duplicates.
    std::vector<int> boundIds;  // by DDX_Control
    // Owned here; each timer is deleted by KillTimer, when DoModal ends, or in the destructor.
    std::map<int, QTimer*> timers;
};

void DDX_Control(DataExchange& dx, int id, Wnd& control) {
    // The id is recorded before the lookup, so MissingControlIds reports it even when GetDlgItem
    // finds no control.
    dx.GetDialog().m_impl->boundIds.push_back(id);
    control.Attach(dx.GetDialog().GetDlgItem(id));
}

Dialog::Dialog(int templateId) : m_templateId(templateId), m_impl(std::make_unique<Impl>()) {}

Dialog::~Dialog() {
    for (auto& [id, timer] : m_impl->timers) delete timer;
    // Deletes the window only if it still exists; the QPointer is null if a parent already deleted
    // it.
    if (m_impl->window) delete m_impl->window.data();
}

void Dialog::Build(int templateId, QWidget* window) {
    m_templateId = templateId;
    m_hWnd = window;
    m_impl->window = window;
    const DialogTemplate* tpl = FindDialogTemplate(templateId);
    // Without a template the window stays empty and untitled.
    if (!tpl) {
        qWarning("dialog template %d is missing", templateId);
        return;
    }
    QFont font(QString::fromStdWString(MapFaceName(tpl->fontFace)));
    // The template gives whole points. 9 points become 90 tenths, which rounds to 12 pixels.
    font.setPixelSize(PixelHeight(tpl->fontPoints * 10));
    window->setFont(font);
    window->setWindowTitle(QString::fromStdWString(tpl->caption));
    const DialogUnits du = DialogUnits::ForFont(tpl->fontFace, tpl->fontPoints);
    window->resize(du.X(tpl->cx), du.Y(tpl->cy));

    // Collects the automatic radio buttons met since the last "group" control. closeGroup gives
    // each one all the others as mates: for A, B and C, A gets {B, C}.
    std::vector<platform::RadioButton*> group;
    auto closeGroup = [&group] {
        for (auto* radio : group) {
            std::vector<QAbstractButton*> mates;
            for (auto* other : group)
                if (other != radio) mates.push_back(other);
            radio->SetGroupMates(std::move(mates));
        }
        group.clear();
    };
    platform::InstallDialogKeyboard();
    int templateIndex = 0;
    QLabel* previousLabel = nullptr;
    for (const ControlTemplate& c : tpl->controls) {
        // A "group" control closes the previous group before it is created, so it becomes the
        // first of the new group.
        if (c.Has("group")) closeGroup();
        QWidget* widget = platform::CreateControl(c, window);
        if (!widget) {
            qWarning("dialog %d: unknown control class %s", templateId, c.cls.c_str());
            // Skipped controls use no template index, so the indices the keyboard sorts by stay
            // without gaps.
            continue;
        }
        platform::TagControl(widget, c.id, this);
        platform::MarkForKeyboard(widget, c, templateIndex++);
        int height = du.Y(c.cy);
        // A combo box is never taller than its size hint, even when the template gives it more
        // height.
        if (c.cls == "combobox") height = std::min(height, widget->sizeHint().height());
        widget->setGeometry(du.X(c.x), du.Y(c.y), du.X(c.cx), height);
        if (c.Has("disabled")) widget->setEnabled(false);
        if (c.Has("hidden"))
            widget->hide();
        else
            widget->show();
        // Only automatic radio buttons join a group.
        if (auto* radio = dynamic_cast<platform::RadioButton*>(widget); radio && radio->IsAutomatic())
            group.push_back(radio);
        // As on the desktop, a field without a caption of its own is named for
        // assistive tools by the label just before it in template order.
        if (previousLabel && (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)))
            previousLabel->setBuddy(widget);
        previousLabel = qobject_cast<QLabel*>(widget);
        // A label with no text names no field.
        if (previousLabel && previousLabel->text().isEmpty()) previousLabel = nullptr;
    }
    // Closes the last group, which no later "group" control ended.
    closeGroup();
}

bool Dialog::Create(int templateId, const Wnd& parent) {
    auto* window = new PageWindow(parent.GetSafeHwnd(), this);
    Build(templateId, window);
    const DialogTemplate* tpl = FindDialogTemplate(templateId);
    if (tpl) {
        const DialogUnits du = DialogUnits::ForFont(tpl->fontFace, tpl->fontPoints);
        // A page is placed at the template's x and y within its parent.
        window->move(du.X(tpl->x), du.Y(tpl->y));
    }
    OnInitDialog();
    // Children are shown with their parent unless hidden explicitly.
    window->setVisible(tpl && tpl->Has("visible"));
    // Returns false for a missing template, although the window was made and OnInitDialog ran.
    return tpl != nullptr;
}

int Dialog::DoModal() {
    const DialogTemplate* tpl = FindDialogTemplate(m_templateId);
    QWidget* owner = QApplication::activeModalWidget();
    // The owner is the modal window active now, so a DoModal called from another dialog's handler
    // sits over that dialog. With "appwindow" there is no owner.
    auto* window = new ModalWindow(tpl && tpl->Has("appwindow") ? nullptr : owner, this);
    window->setModal(true);
    m_impl->modal = true;
    m_impl->result = IDCANCEL;
    Build(m_templateId, window);
    // Without a sizing border only the program sizes the window; the user can move it.
    if (tpl && !tpl->Has("thickframe")) window->setFixedSize(window->size());
    if (owner && tpl) {
        const DialogUnits du = DialogUnits::ForFont(tpl->fontFace, tpl->fontPoints);
        // The template's x and y are an offset from the owner's position.
        window->move(owner->pos() + QPoint(du.X(tpl->x), du.Y(tpl->y)));
    }
    OnInitDialog();
    if (auto action = seams::detail::TakeModalAction())
        QTimer::singleShot(0, window, [this, action] { action(*this); });
    window->exec();
    // The timers are deleted after the loop so none fires for a dialog without a window; a later
    // SetTimer creates a new one.
    for (auto& [id, timer] : m_impl->timers) delete timer;
    m_impl->timers.clear();
    delete window;
    m_hWnd = nullptr;
    m_impl->modal = false;
    return m_impl->result;
}

// The result is stored even when no window exists, and DoModal returns it.
void Dialog::EndDialog(int result) {
    m_impl->result = result;
    if (!m_impl->window) return;
    if (auto* modal = dynamic_cast<ModalWindow*>(m_impl->window.data()); modal && m_impl->modal)
        modal->End(result);
    else
        m_impl->window->hide();
}

bool Dialog::OnInitDialog() {
    DataExchange dx(*this);
    DoDataExchange(dx);
    return true;
}

void Dialog::DoDataExchange(DataExchange&) {}
void Dialog::OnOK() { EndDialog(IDOK); }
void Dialog::OnCancel() { EndDialog(IDCANCEL); }
void Dialog::OnTimer(int) {}
void Dialog::OnSize(int, int, int) {}

// Wraps whatever GetDlgItem finds; Button's own checks decide what happens when it is not a
// button.
void Dialog::CheckDlgButton(int id, int state) const { Button(GetDlgItem(id).GetSafeHwnd()).SetCheck(state); }
int Dialog::IsDlgButtonChecked(int id) const { return Button(GetDlgItem(id).GetSafeHwnd()).GetCheck(); }
void Dialog::SetDlgItemText(int id, const std::wstring& text) const { GetDlgItem(id).SetWindowText(text); }
std::wstring Dialog::GetDlgItemText(int id) const { return GetDlgItem(id).GetWindowText(); }

int Dialog::MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) const {
    return ShowMessageBox(*this, text, caption, type);
}

void Dialog::SetTimer(int timerId, int milliseconds) {
    // operator[] adds a null entry for a new id. Only the first call creates the timer; later
    // calls restart it with the new interval.
    QTimer*& timer = m_impl->timers[timerId];
    if (!timer) {
        timer = new QTimer();
        // The timer itself is the connection's context, so the connection ends when the timer is
        // deleted.
        QObject::connect(timer, &QTimer::timeout, timer, [this, timerId] { OnTimer(timerId); });
    }
    timer->start(milliseconds);
}

void Dialog::KillTimer(int timerId) {
    const auto found = m_impl->timers.find(timerId);
    // An unknown id is ignored.
    if (found == m_impl->timers.end()) return;
    delete found->second;
    m_impl->timers.erase(found);
}

void Dialog::On(Notification code, int controlId, std::function<void()> handler) {
    // Entries are appended; if one code and id are bound twice, Dispatch runs only the earlier
    // handler.
    m_impl->messageMap.push_back({code, controlId, std::move(handler)});
}

void Dialog::Dispatch(Notification code, int controlId) {
    // Only the first matching entry runs. The default OK and Cancel behaviour applies only when
    // nothing matched.
    for (const auto& entry : m_impl->messageMap)
        if (entry.code == code && entry.id == controlId) {
            entry.handler();
            return;
        }
    // Unmapped OK and Cancel buttons end the dialog as a dialog's defaults do.
    if (code == BN_CLICKED && controlId == IDOK) OnOK();
    if (code == BN_CLICKED && controlId == IDCANCEL) OnCancel();
}

std::vector<int> Dialog::MissingControlIds() const {
    // Without a template nothing is present, so every used id counts as missing.
    std::set<int> present;
    if (const DialogTemplate* tpl = FindDialogTemplate(m_templateId))
        for (const ControlTemplate& c : tpl->controls) present.insert(c.id);
    std::set<int> missing;
    auto check = [&](int id) {
        if (!present.count(id)) missing.insert(id);
    };
    for (int id : m_impl->boundIds) check(id);
    for (const auto& entry : m_impl->messageMap) check(entry.id);
    // Sorted and free of duplicates through the set. Example: bound {1001, 1001}, map id 1005,
    // template has 1001: the result is {1005}.
    return {missing.begin(), missing.end()};
}
