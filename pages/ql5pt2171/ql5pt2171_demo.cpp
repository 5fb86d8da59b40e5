/*
 * Builds the touch-application skeleton for QL5PT2171 from the state that the IO, PWM and TCC
 * pages left behind. It keeps the file form of the last skeleton and its language, so that Save As
 * writes the matching file into the matching template folder.
 */
#include "ql5pt2171_demo.h"

#include "program_state.h"
#include "ql5pt2171_io.h"
#include "ql5pt2171_pwm.h"
#include "shared_state.h"

std::wstring g_strDemo2171FileText;
int g_bDemo2171LangC = 0;
PROGRAM_STATE(g_strDemo2171FileText);
PROGRAM_STATE(g_bDemo2171LangC);

// The register images are copied as integers; the two TCC values are taken as the hex texts that
// are already stored.
TouchSkeletonInput CurrentTouchSkeletonInput() {
    TouchSkeletonInput input;
    input.port6 = g_n2171Port6;
    input.p6cr = g_n2171P6cr;
    input.p6hcr = g_n2171P6hcr;
    input.p6dcr = g_n2171P6dcr;
    input.pwmcon = g_n2171Pwmcon;
    input.prd = g_n2171Prd;
    input.pdc1 = g_n2171Pdc1;
    input.pdc2 = g_n2171Pdc2;
    input.pdc3 = g_n2171Pdc3;
    input.tccPrescaleHex = g_strTccPrescaleHex;
    input.tccValueHex = g_strTccValueHex;
    return input;
}

QL5PT2171DEMO::QL5PT2171DEMO() : ConfigurationPage(161, 1011) {
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5PT2171DEMO::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, 1011, m_editProgram);
}

void QL5PT2171DEMO::Show(const CompleteProgramText& program, bool c) {
    ShowProgram(program, g_strDemo2171FileText);
    // The language flag is set after the program is shown; OnSaveAs reads it later to choose the
    // folder and the file name.
    g_bDemo2171LangC = c ? 1 : 0;
}

void QL5PT2171DEMO::OnGenerateC() { Show(TouchSkeletonC(CurrentTouchSkeletonInput()), true); }
void QL5PT2171DEMO::OnGenerateAsm() { Show(TouchSkeletonAsm(CurrentTouchSkeletonInput()), false); }

void QL5PT2171DEMO::OnSaveAs() {
    // The skeleton's main file is "MAIN" in either folder.
    Download(ProgramTemplateFolder(L"QL5PT2171", g_bDemo2171LangC != 0), g_bDemo2171LangC ? L"MAIN.C" : L"MAIN.asm",
             g_strDemo2171FileText);
}
