/*
 * Drops each CR that is directly followed by LF, and keeps a lone or final CR.
 */
#include "generated_text.h"

std::wstring GeneratedText::FileText() const {
    std::wstring file;
    file.reserve(m_text.size());
    for (size_t i = 0; i < m_text.size(); ++i) {
        if (m_text[i] == L'\r' && i + 1 < m_text.size() && m_text[i + 1] == L'\n') continue;
        file += m_text[i];
    }
    return file;
}
