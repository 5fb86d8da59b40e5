/*
 * Binds the catalogue tab's list and its four buttons to handlers, and fills the list from the
 * constant tables of chip_catalogue.h. The constructor registers every notification. OnInitDialog
 * then adds the columns and one item per catalogue row. Both list handlers go through ClickedRow,
 * so a click that lands beside the rows does nothing. A double-click hands the row's data sheet to
 * the shell; a right-click asks where to save, copies the row's demo archive there and reports the
 * outcome in a message box.
 */
#include "catalogue_tab.h"

#include "chip_catalogue.h"
#include "shell.h"

namespace {

// Identifiers of the controls in the dialog's template that the constructor binds handlers to.
enum ControlId {
    kChipList = 1140,
    kCompilerManualButton = 1003,
    kProgrammerManualButton = 1004,
    kCompilerFolderButton = 1006,
    kProgrammerFolderButton = 1007,
};

// The tool folders are found beside the program; their manuals, like the
// data sheets and archives, relative to the working directory.
const wchar_t* const kCompilerFolder = L"编译器";
const wchar_t* const kProgrammerFolder = L"烧录器";
const wchar_t* const kCompilerManual = L".\\编译器\\ZEROR使用说明.pdf";
const wchar_t* const kProgrammerManual = L".\\烧录器\\QV烧写器帮助手册.pdf";

// Handed to the save dialog as it stands.
const wchar_t* const kArchiveFilter = L"*.zip||*.rar";

}  // namespace

// Handlers are registered before the window exists. Each lambda captures this, so the dialog must
// outlive the notifications it receives.
DIALOG7::DIALOG7() : Dialog(142) {
    On(NM_DBLCLK, kChipList, [this] { OnDblclkChipList(); });
    On(NM_RCLICK, kChipList, [this] { OnRclickChipList(); });
    On(BN_CLICKED, kCompilerFolderButton, [this] { OnOpenCompilerFolder(); });
    On(BN_CLICKED, kCompilerManualButton, [this] { OnOpenCompilerManual(); });
    On(BN_CLICKED, kProgrammerFolderButton, [this] { OnOpenProgrammerFolder(); });
    On(BN_CLICKED, kProgrammerManualButton, [this] { OnOpenProgrammerManual(); });
}

void DIALOG7::DoDataExchange(DataExchange& dx) { DDX_Control(dx, kChipList, m_listChips); }

bool DIALOG7::OnInitDialog() {
    // The base setup runs first; m_listChips is used only after it.
    Dialog::OnInitDialog();
    for (int column = 0; column < kCatalogueColumnCount; ++column)
        m_listChips.InsertColumn(column, kCatalogueColumns[column].heading, LVCFMT_CENTER,
                                 kCatalogueColumns[column].width);
    for (int row = 0; row < kCatalogueRowCount; ++row) {
        const auto& cells = kCatalogueRows[row].cells;
        // InsertItem creates the row with the model, cells[0]. SetItemText then fills columns 1 to
        // 10 of that same row, so the row has to exist before its subitems are set.
        m_listChips.InsertItem(row, cells[0]);
        for (int column = 1; column < kCatalogueColumnCount; ++column)
            m_listChips.SetItemText(row, column, cells[column]);
    }
    m_listChips.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    return true;
}

int DIALOG7::ClickedRow() const {
    const int row = m_listChips.GetClickedItem();
    // Any index outside 0 to kCatalogueRowCount - 1 (13) becomes -1, so a caller needs one sign
    // check before indexing kCatalogueRows.
    return row >= 0 && row < kCatalogueRowCount ? row : -1;
}

void DIALOG7::OnDblclkChipList() {
    const int row = ClickedRow();
    if (row < 0) return;
    ShellOpen(kCatalogueRows[row].dataSheet);
}

void DIALOG7::OnRclickChipList() {
    const int row = ClickedRow();
    if (row < 0) return;
    const CatalogueRow& chip = kCatalogueRows[row];
    // The dialog proposes the row's archive name and extension, uses the zip/rar filter as
    // written, asks before overwriting, and is owned by this tab.
    SaveFileRequest request;
    request.defaultName = chip.archiveName;
    request.defaultExtension = chip.archiveExtension;
    request.filter = kArchiveFilter;
    request.overwritePrompt = true;
    request.owner = *this;
    const std::optional<std::wstring> target = ShowSaveFileDialog(request);
    // Cancelling the dialog copies nothing and shows no message.
    if (!target) return;
    // The source goes through ToPath and the chosen target through NativePath. The copy
    // overwrites, since the dialog has already asked about it.
    const bool copied = CopyFileOverwrite(ToPath(chip.archiveSource), NativePath(*target));
    // Exactly one message either way: the first text when the copy succeeded, the second when it
    // failed.
    MessageBox(copied ? L"下载成功！" : L"下载失败！", L"Tip", MB_OK);
}

// The program folder is passed as the directory argument here. The two manual handlers pass none.
void DIALOG7::OnOpenCompilerFolder() { ShellOpen(kCompilerFolder, FromPath(ProgramFolder())); }
void DIALOG7::OnOpenCompilerManual() { ShellOpen(kCompilerManual); }
void DIALOG7::OnOpenProgrammerFolder() { ShellOpen(kProgrammerFolder, FromPath(ProgramFolder())); }
void DIALOG7::OnOpenProgrammerManual() { ShellOpen(kProgrammerManual); }
