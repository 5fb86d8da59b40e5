/*
 * Prints a table of register images as two-digit hex between fixed texts. Each row either starts
 * its own line or continues the text before it.
 */
#include "register_rows.h"

#include "shared_state.h"

void AppendRegisterRows(GeneratedText& text, std::span<const RegisterRow> rows) {
    for (const RegisterRow& row : rows) {
        // Hex2 also leaves the two digits in g_strHexHigh and g_strHexLow.
        if (row.ownLine)
            text.Line(row.prefix, Hex2(*row.image), row.suffix);
        else
            text.Append(row.prefix, Hex2(*row.image), row.suffix);
    }
}

GeneratedText RegisterRoutine(std::wstring_view head, std::span<const RegisterRow> rows, std::wstring_view tail) {
    GeneratedText text(head);
    AppendRegisterRows(text, rows);
    text.Append(tail);
    return text;
}
