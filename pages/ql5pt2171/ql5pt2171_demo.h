#pragma once
// Touch-application skeleton of QL5PT2171: the whole program from the chip's
// IO and PWM images and the TCC texts, downloaded as the main file of the
// chip's template folder.

#include <string>

#include "configuration_page.h"
#include "ql5pt2171_skeleton.h"

extern std::wstring g_strDemo2171FileText;  // the last skeleton with LF line ends
extern int g_bDemo2171LangC;                // 1 after C, 0 after assembler (and at start)

// The skeleton's inputs as the chip's pages left them.
TouchSkeletonInput CurrentTouchSkeletonInput();

class QL5PT2171DEMO : public ConfigurationPage {
public:
    QL5PT2171DEMO();

    void OnGenerateC() override;
    void OnGenerateAsm() override;
    void OnSaveAs() override;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    void Show(const CompleteProgramText& program, bool c);

    Edit m_editProgram;
};
