#pragma once
// Text conversions the pages rely on: numbers read the way the C runtime's
// _wtoi reads them, printf-style formatting into wide strings, and files in
// the Chinese code page (936, GBK) without byte-order mark.

#include <filesystem>
#include <cstdarg>
#include <optional>
#include <string>

// Leading blanks, optional sign, decimal digits up to the first other
// character; 0 when there are none. Out-of-range values saturate instead of
// wrapping.
int WToI(const std::wstring& text);

// The C runtime's _wtof: leading blanks, optional sign, digits with at most
// one point, an optional exponent (counted only with a digit); 0 when there
// is no number. Always with a point, whatever the locale.
double WToF(const std::wstring& text);

// swprintf into a wide string ("%d", "%X", "%.2f", ...) with the Windows
// runtime's rules: "%s" takes a wide string, "%S" a narrow one (code page
// 936); numbers always with a point, whatever the locale.
std::wstring Format(const wchar_t* format, ...);
std::wstring FormatV(const wchar_t* format, va_list args);

std::string EncodeCp936(const std::wstring& text);
std::wstring DecodeCp936(const std::string& bytes);

enum class LineEnds {
    AsIs,     // write the text's own line ends ("\r\n" stays one CR LF)
    LfToCrLf  // every "\n" becomes CR LF, as a text-mode stream writes
};

// Writes the bytes into a new file beside path and puts it in path's place
// only once every byte is written, so a failed write (disk full, a folder
// that is gone) leaves the old file as it was. A write-protected file is not
// replaced. False, with the reason, when the file cannot be written.
bool WriteFileReplacing(const std::filesystem::path& path, const std::string& bytes, std::wstring* reason = nullptr);

// A character the code page cannot hold (no byte for it, or one that reads
// back as another character), and the line it stands on (from 1).
struct UnwritableCharacter {
    std::wstring character;  // one character; two UTF-16 units beyond the basic plane
    int line;
    // Names the character and its line, in the words of a failed save.
    std::wstring Reason() const;
};
std::optional<UnwritableCharacter> FirstUnwritableCp936(const std::wstring& text);

// The whole file afresh in code page 936, replaced as WriteFileReplacing does.
// False, with the reason, when the file cannot be written, also when the text
// holds a character the code page cannot hold: nothing is written then.
bool WriteCp936File(const std::filesystem::path& path, const std::wstring& text, LineEnds lineEnds,
                    std::wstring* reason = nullptr);

// The whole file decoded from code page 936; nothing when it cannot be read.
std::optional<std::wstring> ReadCp936File(const std::filesystem::path& path);
