#pragma once
// Complete-program page of QL5E216E: the whole program from the images of
// the chip's IO, TCC and PWM pages, shown read-only and downloaded as the
// main file of the chip's project template folder.

#include <string>

#include "configuration_page.h"
#include "font.h"
#include "ql5e216e_program.h"

extern std::wstring g_strDemo216EFileText;  // the last program with LF line ends
extern int g_bDemo216ELangC;                // language of the last program: 1 C, 0 assembler

// The generator's input as the chip's pages hold it now.
QL5E216EProgramInput CurrentQL5E216EProgramInput(bool languageC);

class QL5E216EDEMO : public ConfigurationPage {
public:
    QL5E216EDEMO();

    void OnSaveAs() override;

protected:
    bool OnInitDialog() override;

private:
    void Generate(bool languageC) override;

    Font m_fontProgram;  // created by the first generation
};
