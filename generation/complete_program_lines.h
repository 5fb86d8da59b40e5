#pragma once
// Complete programs as line tables: fixed lines, and lines that carry one
// register image as two upper-case hex digits between a fixed head and tail.
// The images come from a struct of plain values (the generator's input), so a
// program is a pure function of it. Each program is built twice side by side:
// the edit text (CR LF line ends) and the file text (LF line ends) that the
// download writes; a line may give the file text its own head or tail.

#include <span>
#include <string>

#include "generated_text.h"
#include "shared_state.h"

struct CompleteProgramText {
    std::wstring editText;  // CR LF line ends, as the page's edit shows it
    std::wstring fileText;  // LF line ends, as the download writes it
};

template <class Images>
struct ProgramLine {
    const wchar_t* head;                   // the whole line, or the text before the image's digits
    int Images::*image = nullptr;          // the image printed after head, if any
    const wchar_t* tail = L"";             // the text after the digits
    const wchar_t* fileHead = nullptr;     // the file text's own head, where it differs
    const wchar_t* fileTail = nullptr;     // the file text's own tail, where it differs
};

// Builds both texts from the table. endsWithLineEnd: the last line is
// followed by a line end too (the C programs), or the text stops right after
// it (the assembler programs).
template <class Images>
CompleteProgramText BuildCompleteProgram(std::span<const ProgramLine<Images>> lines, const Images& images,
                                         bool endsWithLineEnd) {
    GeneratedText edit;
    GeneratedText file;
    bool first = true;
    for (const ProgramLine<Images>& line : lines) {
        if (!first) {
            edit.Line();
            file.Line();
        }
        first = false;
        // Each image is converted right before its line, as every generator does.
        const std::wstring digits = line.image ? Hex2(images.*line.image) : std::wstring();
        edit.Append(line.head, digits, line.tail);
        file.Append(line.fileHead ? line.fileHead : line.head, digits, line.fileTail ? line.fileTail : line.tail);
    }
    if (endsWithLineEnd) {
        edit.Line();
        file.Line();
    }
    return {edit.EditText(), file.FileText()};
}
