#pragma once
// Register rows: the lines of a generated routine that print a register
// image as two hex digits between a fixed prefix and suffix. A routine is a
// head, a table of rows and a tail, instead of a call per line.

#include <span>
#include <string_view>

#include "generated_text.h"

struct RegisterRow {
    const int* image;        // the register image; its low byte is printed
    const wchar_t* prefix;   // text before the two hex digits
    const wchar_t* suffix;   // text after them (may hold "\r\n" and a second line)
    bool ownLine = true;     // false: the row continues the text without a "\r\n" of its own
};

// Appends per row "\r\n" (unless the row has no line of its own), prefix,
// the image's two hex digits (through ByteToHexDigits) and suffix.
void AppendRegisterRows(GeneratedText& text, std::span<const RegisterRow> rows);

// head, then the rows, then tail appended as it stands (a tail starts with its own "\r\n").
GeneratedText RegisterRoutine(std::wstring_view head, std::span<const RegisterRow> rows,
                              std::wstring_view tail = {});
