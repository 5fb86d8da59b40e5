#pragma once
// Expected texts written as their lines.

#include <initializer_list>
#include <string>
#include <vector>

// The lines joined by lineEnd, with a line end after the last when asked.
inline std::wstring Join(const std::vector<std::wstring>& lines, const std::wstring& lineEnd,
                         bool endsWithLineEnd = false) {
    std::wstring text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) text += lineEnd;
        text += lines[i];
    }
    if (endsWithLineEnd) text += lineEnd;
    return text;
}

// The lines joined with CR LF, as a page's edit shows them; a line end after
// the last only when asked.
inline std::wstring CrLfLines(std::initializer_list<std::wstring> lines, bool endsWithLineEnd = false) {
    return Join(lines, L"\r\n", endsWithLineEnd);
}
