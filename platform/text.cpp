#include "text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <fstream>
#include <vector>

int WToI(const std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && std::iswspace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

namespace {

// Wide printf of the Windows runtime reads "%s" and "%c" as wide; the C
// library here needs "%ls" and "%lc" for that.
std::wstring WideConversions(const wchar_t* format) {
    std::wstring out;
    for (const wchar_t* p = format; *p; ++p) {
        out += *p;
        if (*p != L'%') continue;
        if (p[1] == L'%') {
            out += *++p;
            continue;
        }
        while (p[1] && std::wcschr(L"-+ #0123456789.*", p[1])) out += *++p;
        if ((p[1] == L's' || p[1] == L'c')) out += L'l';
    }
    return out;
}

}  // namespace

std::wstring Format(const wchar_t* formatText, ...) {
    const std::wstring converted = WideConversions(formatText);
    const wchar_t* format = converted.c_str();
    std::vector<wchar_t> buffer(64);
    for (;;) {
        va_list args;
        va_start(args, formatText);
        const int written = std::vswprintf(buffer.data(), buffer.size(), format, args);
        va_end(args);
        if (written >= 0 && static_cast<size_t>(written) < buffer.size()) return std::wstring(buffer.data(), written);
        buffer.resize(buffer.size() * 4);
        if (buffer.size() > (1u << 20)) return {};
    }
}

std::string EncodeCp936(const std::wstring& text) {
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(QString::fromStdWString(text));
    return bytes.toStdString();
}

std::wstring DecodeCp936(const std::string& bytes) {
    QStringDecoder decoder("GBK");
    const QString text = decoder.decode(QByteArray::fromStdString(bytes));
    return text.toStdWString();
}

bool WriteCp936File(const std::filesystem::path& path, const std::wstring& text, LineEnds lineEnds,
                    std::wstring* reason) {
    std::wstring converted;
    const std::wstring* source = &text;
    if (lineEnds == LineEnds::LfToCrLf) {
        converted.reserve(text.size() + text.size() / 16);
        for (wchar_t c : text) {
            if (c == L'\n') converted += L'\r';
            converted += c;
        }
        source = &converted;
    }
    const std::string bytes = EncodeCp936(*source);
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file) file.close();
    if (!file) {
        if (reason) *reason = QString::fromLocal8Bit(std::strerror(errno ? errno : EIO)).toStdWString();
        return false;
    }
    return true;
}

std::optional<std::wstring> ReadCp936File(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // Read through the stream, not straight from its buffer: a read error (a
    // folder of that name opens but cannot be read) then sets badbit instead
    // of throwing out of the caller's handler.
    std::string bytes;
    char chunk[4096];
    do {
        file.read(chunk, sizeof chunk);
        bytes.append(chunk, static_cast<size_t>(file.gcount()));
    } while (file);
    if (file.bad()) return std::nullopt;
    return DecodeCp936(bytes);
}
