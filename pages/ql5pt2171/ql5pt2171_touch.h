#pragma once
// Touch-library settings page of QL5PT2171: the six touch channels, the
// numbered library settings with their range checks, and the configuration
// header or include generated from them, written into the chip's template
// folders at every generation.

#include <optional>
#include <string>
#include <vector>

#include "configuration_page.h"
#include "touch_config.h"

// The option buttons, 1 while the button shows its mark.
extern int g_bTouchEnTk0, g_bTouchEnTk1, g_bTouchEnTk2, g_bTouchEnTk3, g_bTouchEnTk4, g_bTouchEnTk5;
extern int g_bTouchMultiRst;
extern int g_bTouchLpGroup0, g_bTouchLpGroup1;
extern int g_bTouchLangC;                   // language of the last file: 1 header, 0 include
extern std::wstring g_strTouchCfgFileText;  // the last file's text with LF line ends

// The edit of each setting, by TouchSetting.
extern const int kTouchSettingEditIds[kTouchSettingCount];

// A setting's range check: the bounds, the tip shown when an entry falls
// outside them and the text put back.
struct TouchRangeCheck {
    int editId;
    int lower;
    int upper;  // for the touch-number setting: the enabled channels, at least 1
    const wchar_t* tip;
    const wchar_t* putBack;
};

class QL5PT2171TOUCH : public ConfigurationPage {
public:
    QL5PT2171TOUCH();

    void OnGenerateC() override;
    void OnGenerateAsm() override;
    void OnSaveAs() override;

    void OnRestoreDefaults();
    // One rule for the nine option buttons: a click flips the flag, the mark follows.
    void OnOptionButton(TouchFlag flag);
    // The range check of one setting edit, run when it loses the focus.
    void OnKillFocusSetting(int editId);

    // The settings as the edits and flags hold them now.
    TouchSettings ReadSettings() const;
    // The range check of an edit with the channels enabled now; none for
    // the edits that take any text.
    static std::optional<TouchRangeCheck> RangeCheckFor(int editId);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void Generate(bool c);
    void ShowSettings(const TouchSettings& settings);

    Edit m_editText;
    std::vector<int> m_openChecks;  // the edits whose range message is open
};
