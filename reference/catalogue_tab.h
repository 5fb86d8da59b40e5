#pragma once
// The tab "基础资料": the chip catalogue. A double-click on a model opens its
// data sheet, a right-click saves a copy of its demo archive where the user
// says; four buttons open the compiler's and the programmer's folders and
// manuals. All these files are kept beside the program.

#include "dialog.h"
#include "list_view.h"

class DIALOG7 : public Dialog {
public:
    DIALOG7();

    void OnDblclkChipList();
    void OnRclickChipList();
    void OnOpenCompilerFolder();
    void OnOpenCompilerManual();
    void OnOpenProgrammerFolder();
    void OnOpenProgrammerManual();

    ListCtrl m_listChips;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    // The catalogue row under the click just notified; -1 beside the rows.
    int ClickedRow() const;
};
