#pragma once
// Touch-library settings page of QL5PT2171: the six touch channels, the
// numbered library settings with their range checks, and the configuration
// header or include generated from them, written into the chip's template
// folders at every generation.

#include <string>

#include "configuration_page.h"
#include "range_checks.h"
#include "touch_config.h"

// The option buttons, 1 while the button shows its mark.
extern int g_bTouchEnTk0, g_bTouchEnTk1, g_bTouchEnTk2, g_bTouchEnTk3, g_bTouchEnTk4, g_bTouchEnTk5;
extern int g_bTouchMultiRst;
extern int g_bTouchLpGroup0, g_bTouchLpGroup1;
extern int g_bTouchLangC;                   // language of the last file: 1 header, 0 include
extern std::wstring g_strTouchCfgFileText;  // the last file's text with LF line ends

// The edit of each setting, by TouchSetting.
extern const int kTouchSettingEditIds[kTouchSettingCount];

// The range checks of the setting edits (the others take any text).
extern const RangeCheck kTouchRangeChecks[19];

class QL5PT2171TOUCH : public ConfigurationPage {
public:
    QL5PT2171TOUCH();

    void OnSaveAs() override;

    void OnRestoreDefaults();
    // One rule for the nine option buttons: a click flips the flag, the mark follows.
    void OnOptionButton(TouchFlag flag);
    // The range check of one setting edit, run when it loses the focus.
    void OnKillFocusSetting(int editId) { m_rangeChecks.Check(editId); }

    // The settings as the edits and flags hold them now.
    TouchSettings ReadSettings() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void Generate(bool c) override;
    void ShowSettings(const TouchSettings& settings);

    Edit m_editText;
    RangeChecks m_rangeChecks;
};
