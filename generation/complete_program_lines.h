#pragma once
// Complete programs (and the other whole files the pages write) as line
// tables: fixed lines, and lines that print one value between a fixed head
// and tail. The values come from a struct of plain values (the generator's
// input), so a program is a pure function of it. Each program is built twice
// side by side: the edit text (CR LF line ends) and the file text (LF line
// ends) that the download writes; a line may give the file text its own head
// or tail, be shown by the edit only, or be there only under a condition.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "shared_state.h"

struct CompleteProgramText {
    std::wstring editText;  // CR LF line ends, as the page's edit shows it
    std::wstring fileText;  // LF line ends, as the download writes it
};

// Both texts of a program, line by line: the one builder behind every table,
// also used directly where a program is written as code. A line end goes
// before each line but the first; a line's text may hold line ends of its own
// (CR LF, made LF in the file text).
class CompleteProgramLines {
public:
    // head: the start of the first line, as GeneratedText takes it.
    CompleteProgramLines() = default;
    explicit CompleteProgramLines(std::wstring_view head) { Append(head); }

    // A line both texts hold.
    CompleteProgramLines& operator()(std::wstring_view line) { return (*this)(line, line); }
    // A line the file holds in another form.
    CompleteProgramLines& operator()(std::wstring_view edit, std::wstring_view file);
    // A line only the edit shows.
    CompleteProgramLines& EditOnly(std::wstring_view line);

    // A line made of pieces (literal texts, Hex2(...), ...), as GeneratedText::Line.
    template <class... Pieces>
    CompleteProgramLines& Line(const Pieces&... pieces) {
        std::wstring line;
        (line.append(pieces), ...);
        return (*this)(line);
    }
    // Pieces appended to the current line of both texts.
    template <class... Pieces>
    CompleteProgramLines& Append(const Pieces&... pieces) {
        (m_edit.append(pieces), ...);
        (m_file.append(pieces), ...);
        m_editStarted = m_fileStarted = true;
        return *this;
    }

    // The texts; endsWithLineEnd: the last line is followed by a line end too
    // (the C programs), or the text stops right after it (the assembler programs).
    CompleteProgramText Texts(bool endsWithLineEnd) const;

private:
    std::wstring m_edit;
    std::wstring m_file;  // CR LF line ends until Texts()
    bool m_editStarted = false;
    bool m_fileStarted = false;
};

// What a line prints between its head and its tail: nothing, a register
// image as two upper-case hex digits, a text as it stands, or what a function
// of the input gives.
template <class Images>
class LineValue {
public:
    constexpr LineValue() = default;
    constexpr LineValue(std::nullptr_t) {}  // no value
    constexpr LineValue(int Images::*image) : m_image(image) {}
    constexpr LineValue(std::wstring Images::*text) : m_text(text) {}
    constexpr LineValue(std::wstring (*compute)(const Images&)) : m_compute(compute) {}

    std::wstring Text(const Images& images) const {
        if (m_image) return Hex2(images.*m_image);
        if (m_text) return images.*m_text;
        if (m_compute) return m_compute(images);
        return {};
    }

private:
    int Images::*m_image = nullptr;
    std::wstring Images::*m_text = nullptr;
    std::wstring (*m_compute)(const Images&) = nullptr;
};

template <class Images>
struct ProgramLine {
    const wchar_t* head = L"";             // the whole line, or the text before the value
    LineValue<Images> value{};             // printed after head, if any
    const wchar_t* tail = L"";             // the text after the value
    const wchar_t* fileHead = nullptr;     // the file text's own head, where it differs
    const wchar_t* fileTail = nullptr;     // the file text's own tail, where it differs
    bool editOnly = false;                 // a line the file does not hold
    bool (*when)(const Images&) = nullptr; // the line is there only when this holds
};

// Builds both texts from the table (see CompleteProgramLines::Texts).
template <class Images>
CompleteProgramText BuildCompleteProgram(std::span<const ProgramLine<Images>> lines, const Images& images,
                                         bool endsWithLineEnd) {
    CompleteProgramLines program;
    for (const ProgramLine<Images>& line : lines) {
        if (line.when && !line.when(images)) continue;
        // Each value is converted right before its line, as every generator does.
        const std::wstring value = line.value.Text(images);
        const std::wstring edit = line.head + value + line.tail;
        if (line.editOnly) {
            program.EditOnly(edit);
        } else if (line.fileHead || line.fileTail) {
            program(edit, (line.fileHead ? line.fileHead : line.head) + value +
                              (line.fileTail ? line.fileTail : line.tail));
        } else {
            program(edit);
        }
    }
    return program.Texts(endsWithLineEnd);
}
