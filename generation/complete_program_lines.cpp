#include "complete_program_lines.h"

namespace {

void AddLine(std::wstring& text, bool& started, std::wstring_view line, const wchar_t* lineEnd) {
    if (started) text += lineEnd;
    started = true;
    text += line;
}

}  // namespace

CompleteProgramLines& CompleteProgramLines::operator()(std::wstring_view edit, std::wstring_view file) {
    AddLine(m_texts.editText, m_editStarted, edit, L"\r\n");
    AddLine(m_texts.fileText, m_fileStarted, file, L"\n");
    return *this;
}

CompleteProgramLines& CompleteProgramLines::EditOnly(std::wstring_view line) {
    AddLine(m_texts.editText, m_editStarted, line, L"\r\n");
    return *this;
}

CompleteProgramText CompleteProgramLines::Texts(bool endsWithLineEnd) const {
    CompleteProgramText texts = m_texts;
    if (endsWithLineEnd) {
        texts.editText += L"\r\n";
        texts.fileText += L"\n";
    }
    return texts;
}
