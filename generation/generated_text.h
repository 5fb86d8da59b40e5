#pragma once
// Generated source text, built the way every generator builds it: a head,
// then for each further line "\r\n" and the line's pieces. The edit shows the
// CR LF text; files of complete programs take the same text with LF ends.

#include <string>
#include <string_view>

class GeneratedText {
public:
    explicit GeneratedText(std::wstring_view head = {}) : m_text(head) {}

    // Appends "\r\n" and the pieces (literal texts, Hex2(...), Format(...)).
    template <class... Pieces>
    GeneratedText& Line(const Pieces&... pieces) {
        m_text += L"\r\n";
        (m_text.append(pieces), ...);
        return *this;
    }
    // Appends the pieces to the current line.
    template <class... Pieces>
    GeneratedText& Append(const Pieces&... pieces) {
        (m_text.append(pieces), ...);
        return *this;
    }

    // The text as the page's edit shows it (CR LF line ends).
    const std::wstring& EditText() const { return m_text; }
    // The same text with LF line ends, as complete programs keep it for their files.
    std::wstring FileText() const;

private:
    std::wstring m_text;
};
