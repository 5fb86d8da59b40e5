/*
 * Builds a program's edit text and file text side by side, one line at a time. Texts joins them at
 * the end, with the file text converted through GeneratedText.
 */
#include "complete_program_lines.h"

#include "generated_text.h"

namespace {

void AddLine(std::wstring& text, bool& started, std::wstring_view line) {
    // The separator goes before every line but the first, so no line end trails unless Texts adds
    // one.
    if (started) text += L"\r\n";
    started = true;
    text += line;
}

}  // namespace

CompleteProgramLines& CompleteProgramLines::operator()(std::wstring_view edit, std::wstring_view file) {
    AddLine(m_edit, m_editStarted, edit);
    AddLine(m_file, m_fileStarted, file);
    return *this;
}

CompleteProgramLines& CompleteProgramLines::EditOnly(std::wstring_view line) {
    AddLine(m_edit, m_editStarted, line);
    return *this;
}

CompleteProgramText CompleteProgramLines::Texts(bool endsWithLineEnd) const {
    // Only the file text passes through GeneratedText::FileText, so the edit text keeps its CR LF
    // line ends.
    CompleteProgramText texts{m_edit, GeneratedText(m_file).FileText()};
    if (endsWithLineEnd) {
        texts.editText += L"\r\n";
        texts.fileText += L"\n";
    }
    return texts;
}
