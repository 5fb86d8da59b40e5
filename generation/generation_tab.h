#pragma once
// The tab "程序生成": chip and language lists, the page buttons, and every
// configuration page of the program, created once and shown one at a time.
// "生成程序" and "另存为" reach the page of the recorded page kind and the
// chosen chip.

#include "dialog.h"

#include "first_series_adc.h"
#include "ql5p2157_io.h"
#include "first_series_io.h"
#include "first_series_tcc.h"
#include "first_series_pwm.h"
#include "first_series_complete.h"
#include "ql5e216e_demo.h"
#include "ql5e216e_io.h"
#include "ql5e216e_pwm.h"
#include "ql5e216e_tcc.h"
#include "ql5p2157_pwm.h"
#include "ql5p2363_ad.h"
#include "ql5p2363_demo.h"
#include "ql5p2363_io.h"
#include "ql5p2363_pwm.h"
#include "ql5p2363_tcc.h"
#include "ql5p2365_ad.h"
#include "ql5p2365_demo.h"
#include "ql5p2365_io.h"
#include "ql5p2365_pwm.h"
#include "ql5p2365_tcc.h"
#include "ql5p4724_demo.h"
#include "ql5p4724_io.h"
#include "ql5p4724_pwm.h"
#include "ql5p4724_tcc.h"
#include "ql5p4741_bjq.h"
#include "ql5p4741_demo.h"
#include "ql5p4741_io.h"
#include "ql5p4741_pwm.h"
#include "ql5p4741_tcc.h"
#include "ql5pt2171_demo.h"
#include "ql5pt2171_io.h"
#include "ql5pt2171_pwm.h"
#include "ql5pt2171_tcc.h"
#include "ql5pt2171_touch.h"

#include <array>

class DIALOG9 : public Dialog {
public:
    DIALOG9();

    // The pages, in member order.
    DIALOG3 m_dialog3;
    DIALOG4 m_dialog4;
    DIALOG5 m_dialog5;
    DIALOG6 m_dialog6;
    DIALOG1 m_dialog1;
    DIALOG2 m_dialog2;
    QL5P2157PWM m_ql5p2157Pwm;
    QL5PT2171DEMO m_ql5pt2171Demo;
    QL5PT2171IO m_ql5pt2171Io;
    QL5PT2171PWM m_ql5pt2171Pwm;
    QL5PT2171TCC m_ql5pt2171Tcc;
    QL5PT2171TOUCH m_ql5pt2171Touch;
    QL5P4724IO m_ql5p4724Io;
    QL5P4724PWM m_ql5p4724Pwm;
    QL5P4724TCC m_ql5p4724Tcc;
    QL5P4724DEMO m_ql5p4724Demo;
    QL5P2365IO m_ql5p2365Io;
    QL5P2365PWM m_ql5p2365Pwm;
    QL5P2365TCC m_ql5p2365Tcc;
    QL5P2365DEMO m_ql5p2365Demo;
    QL5P2365AD m_ql5p2365Ad;
    QL5P2363IO m_ql5p2363Io;
    QL5P2363PWM m_ql5p2363Pwm;
    QL5P2363TCC m_ql5p2363Tcc;
    QL5P2363DEMO m_ql5p2363Demo;
    QL5P2363AD m_ql5p2363Ad;
    QL5E216EIO m_ql5e216eIo;
    QL5E216ETCC m_ql5e216eTcc;
    QL5E216EPWM m_ql5e216ePwm;
    QL5E216EDEMO m_ql5e216eDemo;
    QL5P4741IO m_ql5p4741Io;
    QL5P4741TCC m_ql5p4741Tcc;
    QL5P4741PWM m_ql5p4741Pwm;
    QL5P4741BJQ m_ql5p4741Bjq;
    QL5P4741DEMO m_ql5p4741Demo;

    TabCtrl m_frame;
    ComboBox m_languageCombo;
    ComboBox m_chipCombo;

    void OnShowIoPage();
    void OnShowTccPage();
    void OnShowPwmPage();
    void OnShowCompleteProgram();
    void OnShowAdPage();
    void OnShowTouchPage();
    void OnShowComparatorPage();
    void OnGenerate();
    void OnSaveAs();
    void OnSelChangeChip();
    void OnSelChangeLanguage();

    // The page of a kind for a chip index; null when there is none.
    ConfigurationPage* PageFor(int pageKind, int chip);
    // Every page, in member order.
    std::array<ConfigurationPage*, 35> Pages();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void ShowPageButton(int pageKind);
    void ShowOnly(ConfigurationPage* page);
    void Generate(ConfigurationPage* page, int chip);
    void FillChipList(bool withAssemblerOnlyChips);
};
