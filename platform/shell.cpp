#include "shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

#include "seam_state.h"

namespace fs = std::filesystem;

namespace {

// Windows filter strings ("Zip (*.zip)|*.zip|All (*.*)|*.*||") as Qt filters.
QStringList QtFilters(const std::wstring& filter) {
    QStringList parts = QString::fromStdWString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << (parts[i].contains(QLatin1Char('(')) ? parts[i] : parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

std::wstring WithDefaultExtension(const std::wstring& path, const std::wstring& extension) {
    if (extension.empty()) return path;
    return NativePath(path).has_extension() ? path : path + L"." + extension;
}

int FirstButtonResult(unsigned type) {
    return (type & 0xF) == MB_YESNO ? IDYES : IDOK;
}

}  // namespace

std::optional<std::wstring> ShowSaveFileDialog(const SaveFileRequest& request) {
    auto& seam = seams::detail::Get();
    if (seam.active) {
        seam.saveDialogs.push_back(request);
        if (seam.saveAnswers.empty()) return std::nullopt;
        std::optional<std::wstring> answer = seam.saveAnswers.front();
        seam.saveAnswers.pop_front();
        if (answer) return WithDefaultExtension(*answer, request.defaultExtension);
        return std::nullopt;
    }
    QFileDialog dialog(request.owner.GetSafeHwnd() ? request.owner.GetSafeHwnd()->window() : nullptr);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(QDir::current());
    if (!request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = QtFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromStdWString(request.defaultExtension));
    dialog.selectFile(QString::fromStdWString(request.defaultName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().first()).toStdWString();
}

namespace {

// A box holds the focus while it is open; when it closes, the window that was
// active gets it back, with the focus on the control that last had it, as on
// Windows. Done here rather than left to the window manager so it happens the
// same way everywhere, also headless.
class FocusReturns {
public:
    // underTest: no box was shown; when no window of the program was active
    // before, none is afterwards.
    explicit FocusReturns(bool underTest = false)
        : m_window(QApplication::activeWindow()), m_underTest(underTest) {}
    ~FocusReturns() {
        if (!m_window || !m_window->isVisible()) {
            if (m_underTest) QApplication::setActiveWindow(nullptr);
            return;
        }
        QApplication::setActiveWindow(m_window);
        m_window->activateWindow();
    }
    FocusReturns(const FocusReturns&) = delete;
    FocusReturns& operator=(const FocusReturns&) = delete;

private:
    QPointer<QWidget> m_window;
    bool m_underTest;
};

// Under test, where no box is shown: a window that takes the focus in the
// box's place while it is "open", so the focused control's kill-focus runs
// as it would for the user.
void FocusStandInBox() {
    static QWidget* standIn = [] {
        auto* window = new QWidget(nullptr, Qt::Dialog);
        window->setWindowTitle(QStringLiteral("message box"));
        window->resize(120, 40);
        auto* button = new QPushButton(QStringLiteral("OK"), window);
        button->setFocusPolicy(Qt::StrongFocus);
        window->setFocusProxy(button);
        return window;
    }();
    // Activated at once, never shown: nothing queued can activate it later.
    QApplication::setActiveWindow(standIn);
}

}  // namespace

int ShowMessageBox(const Wnd& owner, const std::wstring& text, const std::wstring& caption, unsigned type) {
    auto& seam = seams::detail::Get();
    if (seam.active) {
        seam.messageBoxes.push_back({text, caption, type});
        int answer = FirstButtonResult(type);
        if (!seam.messageBoxAnswers.empty()) {
            answer = seam.messageBoxAnswers.front();
            seam.messageBoxAnswers.pop_front();
        }
        FocusReturns focusReturns(true);
        FocusStandInBox();
        return answer;
    }
    FocusReturns focusReturns;
    QMessageBox box(owner.GetSafeHwnd() ? owner.GetSafeHwnd()->window() : nullptr);
    box.setWindowTitle(QString::fromStdWString(caption));
    box.setText(QString::fromStdWString(text));
    switch (type & 0xF0) {
        case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    switch (type & 0xF) {
        case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        case QMessageBox::Cancel: return IDCANCEL;
        default: return IDOK;
    }
}

void ShellOpen(const std::wstring& file, const std::wstring& directory) {
    fs::path target = ToPath(file);
    if (target.is_relative() && !directory.empty()) target = ToPath(directory) / target;
    // The desktop's launcher runs as another process and reads a relative file
    // URL as no file at all: resolve against the working directory here.
    std::error_code error;
    if (const fs::path absolute = fs::absolute(target, error); !error) target = absolute.lexically_normal();
    auto& seam = seams::detail::Get();
    if (seam.active) {
        seam.shellOpens.push_back({file, directory, FromPath(target)});
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdWString(FromPath(target))));
}

bool CopyFolder(const fs::path& from, const fs::path& to, std::wstring* reason) {
    auto fail = [reason](const std::wstring& why) {
        if (reason) *reason = why;
        return false;
    };
    std::error_code error;
    const fs::path source = from.lexically_normal();
    if (!fs::is_directory(source, error)) return fail(L"源文件夹不存在: " + FromPath(source));
    fs::path target = to.lexically_normal();
    if (fs::exists(target, error)) {
        if (!fs::is_directory(target, error)) return fail(L"目标已存在且不是文件夹: " + FromPath(target));
        target /= source.has_filename() ? source.filename() : source.parent_path().filename();
    }
    // A copy into the folder itself would never end.
    const fs::path sourceAbs = fs::weakly_canonical(source, error);
    const fs::path targetAbs = fs::weakly_canonical(target, error);
    const auto mismatch = std::mismatch(sourceAbs.begin(), sourceAbs.end(), targetAbs.begin(), targetAbs.end());
    if (mismatch.first == sourceAbs.end()) return fail(L"不能把文件夹复制到它自身之中: " + FromPath(target));
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error) return fail(QString::fromStdString(error.message()).toStdWString() + L": " + FromPath(target));
    return true;
}

bool CopyFileOverwrite(const fs::path& from, const fs::path& to, std::wstring* reason) {
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error && reason) *reason = QString::fromStdString(error.message()).toStdWString();
    return !error;
}

fs::path ProgramFolder() {
    if (QCoreApplication::instance())
        return fs::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

fs::path ToPath(const std::wstring& windowsPath) {
    std::wstring path = windowsPath;
    std::replace(path.begin(), path.end(), L'\\', L'/');
    return NativePath(path);
}

fs::path NativePath(const std::wstring& path) {
    return fs::path(QFile::encodeName(QString::fromStdWString(path)).toStdString());
}

std::wstring FromPath(const fs::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.string())).toStdWString(); }
