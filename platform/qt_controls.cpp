#include "qt_controls.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

#include <algorithm>
#include <map>

#include "dialog.h"
#include "qt_list_view.h"
#include "qt_chart.h"
#include "qt_serial_port.h"
#include "qt_spin_button.h"

namespace platform {
namespace {

const char* const kIdProperty = "velmoraControlId";
const char* const kOwnerProperty = "velmoraOwner";

QString ToQ(const std::wstring& text) { return QString::fromStdWString(text); }

// A press pushes a Windows button only while the button still holds the
// focus the press gave it and the mouse is still down. When that focus change
// ran a box (an edit's range check), the box took the release, or the check
// gave the focus back to the edit: the click is dropped, and the button is
// neither clicked nor left drawn pressed.
class PressAfterFocusChange : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
        auto* button = static_cast<QWidget*>(watched);
        const bool focusKept = !(button->focusPolicy() & Qt::ClickFocus) || button->window()->focusWidget() == button;
        const bool stillDown = QGuiApplication::mouseButtons() & static_cast<QMouseEvent*>(event)->button();
        return !(focusKept && stillDown);
    }
};

// What every kind of button does as a Windows button: a click notifies the
// owner, and a press the focus change has overtaken is dropped.
void ActAsWindowsButton(QAbstractButton* button) {
    button->installEventFilter(new PressAfterFocusChange(button));
    QObject::connect(button, &QAbstractButton::clicked, button, [button] { Notify(button, BN_CLICKED); });
}

QWidget* MakeButton(const ControlTemplate& c, QWidget* parent) {
    const QString text = ToQ(c.caption);
    if (c.Has("autoradio") || c.Has("radio")) return new RadioButton(text, c.Has("autoradio"), parent);
    if (c.Has("autocheck") || c.Has("check")) return new CheckBox(text, c.Has("autocheck"), parent);
    if (c.Has("groupbox")) {
        // A group box only frames its neighbours: clicks pass through it to
        // the controls it lies over, whatever the template order.
        auto* group = new QGroupBox(text, parent);
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        return group;
    }
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setDefault(c.Has("defpush"));
    // Windows buttons take the focus on a press, so that an edit's kill-focus
    // work is done before the button's own handler runs.
    button->setFocusPolicy(Qt::StrongFocus);
    ActAsWindowsButton(button);
    return button;
}

QWidget* MakeEdit(const ControlTemplate& c, QWidget* parent) {
    if (c.Has("multiline")) {
        auto* edit = new TextEdit(parent);
        edit->setReadOnly(c.Has("readonly"));
        edit->setLineWrapMode(c.Has("autohscroll") || c.Has("hscroll") ? QPlainTextEdit::NoWrap
                                                                      : QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy(c.Has("vscroll") ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(c.Has("hscroll") ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (!c.Has("border")) edit->setFrameShape(QFrame::NoFrame);
        return edit;
    }
    auto* edit = new LineEdit(c.Has("number"), parent);
    edit->setReadOnly(c.Has("readonly"));
    edit->setFrame(c.Has("border"));
    if (c.Has("center")) edit->setAlignment(Qt::AlignHCenter);
    if (c.Has("right")) edit->setAlignment(Qt::AlignRight);
    if (c.Has("password")) edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QWidget* MakeStaticWidget(const ControlTemplate& c, QWidget* parent);

QWidget* MakeStatic(const ControlTemplate& c, QWidget* parent) {
    QWidget* widget = MakeStaticWidget(c, parent);
    // Statics take no clicks: they pass to whatever lies under them.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

QWidget* MakeStaticWidget(const ControlTemplate& c, QWidget* parent) {
    if (c.Has("blackframe") || c.Has("blackrect")) return new BlackFrame(c.Has("blackrect"), parent);
    auto* label = new StaticText(ToQ(c.caption), parent);
    Qt::Alignment align = Qt::AlignLeft;
    if (c.Has("center")) align = Qt::AlignHCenter;
    if (c.Has("right")) align = Qt::AlignRight;
    align |= c.Has("vcenter") ? Qt::AlignVCenter : Qt::AlignTop;
    label->setAlignment(align);
    label->setWordWrap(!c.Has("vcenter"));
    if (c.Has("sunken") || c.Has("border")) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

QWidget* MakeCombo(const ControlTemplate& c, QWidget* parent) {
    auto* combo = new Combo(c.Has("dropdown") || c.Has("simple"), c.Has("sort"), parent);
    QObject::connect(combo, &QComboBox::activated, combo, [combo](int index) {
        combo->SetCurSel(index);
        Notify(combo, CBN_SELCHANGE);
    });
    if (combo->lineEdit())
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [combo] { Notify(combo, CBN_EDITCHANGE); });
    return combo;
}

QWidget* MakeTab(const ControlTemplate&, QWidget* parent) { return new TabControl(parent); }

std::map<std::string, ControlFactory>& Factories() {
    static std::map<std::string, ControlFactory> factories{
        {"button", MakeButton}, {"edit", MakeEdit}, {"static", MakeStatic},
        {"combobox", MakeCombo}, {"tab", MakeTab},
        {"listview", MakeListView},
        {"serial", MakeSerialControl},
        {"chart", MakeChart},
        {"updown", MakeUpDown}};
    return factories;
}

}  // namespace

void TagControl(QWidget* widget, int id, Dialog* owner) {
    widget->setProperty(kIdProperty, id);
    widget->setProperty(kOwnerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(owner)));
}

int ControlId(const QWidget* widget) {
    const QVariant id = widget ? widget->property(kIdProperty) : QVariant();
    return id.isValid() ? id.toInt() : 0;
}

void Notify(const QWidget* widget, Notification code) {
    const QVariant owner = widget->property(kOwnerProperty);
    if (!owner.isValid()) return;
    if (auto* dialog = reinterpret_cast<Dialog*>(owner.value<quintptr>())) dialog->Dispatch(code, ControlId(widget));
}

QWidget* ControlOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (w->property(kIdProperty).isValid()) return w;
    return nullptr;
}

void RegisterControlClass(const std::string& cls, ControlFactory factory) {
    Factories()[cls] = std::move(factory);
}

QWidget* CreateControl(const ControlTemplate& control, QWidget* parent) {
    const auto found = Factories().find(control.cls);
    if (found == Factories().end()) return nullptr;
    return found->second(control, parent);
}

namespace {

// Qt names a checkable button without automatic exclusivity a check box for
// assistive tools; these buttons are radio buttons on the desktop and say so,
// with their caption, their check and the press that clicks them.
class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            QString caption = Button()->text();
            caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
            return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            if (widget()->isEnabled()) Button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* RadioButtonAccessibleFactory(const QString&, QObject* object) {
    // Asked while the button is still being built, so by its Qt class: every
    // radio button of the program is one of ours.
    if (auto* radio = qobject_cast<QRadioButton*>(object)) return new RadioButtonAccessible(radio);
    return nullptr;
}

void InstallRadioButtonAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(RadioButtonAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace

RadioButton::RadioButton(const QString& text, bool automatic, QWidget* parent)
    : QRadioButton((InstallRadioButtonAccessible(), text), parent), m_automatic(automatic) {
    setAutoExclusive(false);
    ActAsWindowsButton(this);
}

void RadioButton::nextCheckState() {
    if (!m_automatic) return;
    setChecked(true);  // a click on a checked automatic radio button keeps it checked
    // The click walks the group as Windows does: hidden and disabled mates
    // are passed over and keep their check.
    for (QAbstractButton* mate : m_mates)
        if (!mate->isHidden() && mate->isEnabledTo(mate->parentWidget())) mate->setChecked(false);
}

CheckBox::CheckBox(const QString& text, bool automatic, QWidget* parent)
    : QCheckBox(text, parent), m_automatic(automatic) {
    ActAsWindowsButton(this);
}

void CheckBox::nextCheckState() {
    if (m_automatic) QCheckBox::nextCheckState();
}

SingleLineInput::SingleLineInput(QLineEdit* edit, bool digitsOnly)
    : QValidator(edit), m_before(edit->text()), m_digitsOnly(digitsOnly) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
}

QValidator::State SingleLineInput::validate(QString& input, int& pos) const {
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    if (!m_programText && std::any_of(input.cbegin(), input.cend(), isBreak)) {
        // Whatever was put in ends at the cursor and replaced a part of the old
        // text: the old text's end follows the cursor unchanged.
        const qsizetype kept = input.size() - pos;
        if (pos >= 0 && kept >= 0 && kept <= m_before.size() && input.endsWith(m_before.right(kept))) {
            const qsizetype limit = std::min<qsizetype>(pos, m_before.size() - kept);
            qsizetype start = 0;
            while (start < limit && input[start] == m_before[start]) ++start;
            const auto inserted = QStringView(input).mid(start, pos - start);
            const auto cut = std::find_if(inserted.cbegin(), inserted.cend(), isBreak) - inserted.cbegin();
            if (cut < inserted.size()) {
                input.remove(start + cut, pos - start - cut);
                pos = static_cast<int>(start + cut);
            }
        } else {
            // The change cannot be told apart: the first line is what is kept.
            input.truncate(std::find_if(input.cbegin(), input.cend(), isBreak) - input.cbegin());
            pos = std::min(pos, static_cast<int>(input.size()));
        }
    }
    if (m_digitsOnly && !std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return Invalid;
    return Acceptable;
}

LineEdit::LineEdit(bool digitsOnly, QWidget* parent)
    : QLineEdit(parent), m_input(new SingleLineInput(this, digitsOnly)) {
    setValidator(m_input);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_settingText) Notify(this, EN_CHANGE);
    });
}

void LineEdit::SetTextByProgram(const QString& text) {
    m_settingText = true;
    m_input->SetProgramText(true);
    setText(text);
    m_input->SetProgramText(false);
    m_settingText = false;
    Notify(this, EN_CHANGE);
}

void LineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    Notify(this, EN_SETFOCUS);
}

void LineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A popup (a combo's list, a menu) takes no focus from the edit.
    if (event->reason() != Qt::PopupFocusReason) Notify(this, EN_KILLFOCUS);
}

TextEdit::TextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    // A Windows edit sets a tab stop every 32 dialog units (48 pixels).
    setTabStopDistance(48);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingText) return;
        m_exact = toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdWString();
        Notify(this, EN_CHANGE);
    });
}

void TextEdit::SetExactText(const std::wstring& text) {
    m_exact = text;
    QString shown = QString::fromStdWString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_settingText = true;
    setPlainText(shown);
    m_settingText = false;
}

void TextEdit::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    Notify(this, EN_SETFOCUS);
}

void TextEdit::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) Notify(this, EN_KILLFOCUS);
}

Combo::Combo(bool editable, bool sorted, QWidget* parent) : QComboBox(parent), m_sorted(sorted) {
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);  // typed text never becomes an item
    if (editable) {
        // Typed text selects nothing: no completion, and no item chosen when
        // the editing ends on a text that happens to match one.
        setCompleter(nullptr);
        setValidator(new SingleLineInput(lineEdit(), false));
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_typed = true; });
    }
}

int Combo::AddItem(const QString& text) {
    int index = count();
    if (m_sorted) {
        index = 0;
        while (index < count() && itemText(index).compare(text, Qt::CaseInsensitive) <= 0) ++index;
    }
    const QString shown = currentText();
    const int selected = CurSel();
    insertItem(index, text);
    // Qt selects the first item put into an empty box; Windows selects nothing.
    if (selected < 0) ClearSelection(shown);
    return index;
}

void Combo::RemoveItem(int index) {
    const int selected = CurSel();
    const QString shown = currentText();
    removeItem(index);
    if (selected == index) ClearSelection(shown);
}

void Combo::ClearSelection(const QString& shown) {
    setCurrentIndex(-1);
    if (isEditable()) setEditText(shown);
}

void Combo::SetCurSel(int index) {
    m_typed = false;
    setCurrentIndex(index);
}

void StaticText::paintEvent(QPaintEvent* event) {
    const QString shown = text();
    if (shown.isEmpty() || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    // How far the first line's box, laid out with every font the text needs,
    // reaches above and below the box of the control's own font.
    QTextLayout layout(shown, font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const QFontMetricsF own(font());
    const int above = std::max(0, qCeil(line.ascent() - own.ascent()));
    const int below = std::max(0, qCeil(line.descent() - own.descent()));
    if (above == 0 && below == 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(0, -above, 0, below);
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap()) flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), shown, foregroundRole());
}

void BlackFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_filled) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FixedTabBar::SetItemSize(QSize size) {
    m_itemSize = size;
    updateGeometry();
    adjustSize();
}

QSize FixedTabBar::tabSizeHint(int index) const {
    return m_itemSize.isValid() ? m_itemSize : QTabBar::tabSizeHint(index);
}

TabControl::TabControl(QWidget* parent) : QWidget(parent), m_bar(new FixedTabBar(this)) {
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    // A Windows tab control takes the focus on a click, so the kill-focus of
    // the control that had it runs before the selection change.
    m_bar->setFocusPolicy(Qt::ClickFocus);
    m_bar->hide();
    connect(m_bar, &QTabBar::currentChanged, this, [this] {
        if (!m_programmatic) Notify(this, TCN_SELCHANGE);
    });
}

int TabControl::InsertItem(int index, const QString& text) {
    m_programmatic = true;
    const int at = m_bar->insertTab(index, text);
    m_programmatic = false;
    m_bar->adjustSize();
    m_bar->show();
    return at;
}

int TabControl::SetCurSel(int index) {
    const int previous = CurSel();
    m_programmatic = true;
    m_bar->setCurrentIndex(index);
    m_programmatic = false;
    return previous;
}

void TabControl::SetItemSize(QSize size) { m_bar->SetItemSize(size); }

void TabControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    const int top = m_bar->isVisible() ? m_bar->height() - 1 : 0;
    option.rect = rect().adjusted(0, top, 0, 0);
    option.tabBarSize = m_bar->isVisible() ? m_bar->size() : QSize();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

}  // namespace platform
