#pragma once
// Test seams: tests drive the real controls as a user would (click, choose,
// type, move the focus) and answer the dialogs the program opens, headless.
// The program itself never calls these.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls.h"
#include "list_view.h"
#include "shell.h"

class Dialog;

namespace seams {

// Acting as the user.
void Click(const Wnd& control);            // press and release the mouse over it
void DoubleClick(const Wnd& control);
void ChooseComboItem(const ComboBox& combo, int index);
void TypeIntoCombo(const ComboBox& combo, const std::wstring& text);
void TypeText(const Wnd& edit, const std::wstring& text);  // replaces the whole text
void PressKey(const Wnd& control, int qtKey);
void MoveFocusTo(const Wnd& control);
void FocusLeavesProgram();
void SelectTab(const TabCtrl& tab, int index);
void ProcessEvents();

// A window to host child pages in tests, shown and active.
Wnd HostWindow();

// Runs action inside the next modal loop that starts (after its OnInitDialog).
void OnNextModal(std::function<void(Dialog&)> action);

// Dialogs the program opens.
void AnswerNextSaveDialog(const std::wstring& path);
void CancelNextSaveDialog();
std::vector<SaveFileRequest> SaveDialogsShown();

struct MessageBoxShown {
    std::wstring text;
    std::wstring caption;
    unsigned type;
};
void AnswerNextMessageBox(int result);
std::vector<MessageBoxShown> MessageBoxesShown();

struct ShellOpenRequest {
    std::wstring file;
    std::wstring directory;
};
std::vector<ShellOpenRequest> ShellOpenRequests();

// Clears every record and pending answer.
void Reset();

// A report list: a double-click or a right-click on an item; item -1 clicks
// the empty space below the last item.
void DoubleClickListItem(const ListCtrl& list, int item);
void RightClickListItem(const ListCtrl& list, int item);

}  // namespace seams
