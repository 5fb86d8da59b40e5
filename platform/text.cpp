/*
 * Implements the text helpers declared in text.h. WToI and WToF scan the wide text by hand. WToF
 * parses only in the C locale. FormatV walks a Windows-style format string and turns each
 * conversion into a glibc spec that AppendOne prints with swprintf, while InCLocale keeps the
 * thread in the C locale for the whole call. The code-page 936 routines go through Qt's GBK codec.
 * WriteCp936File checks the text with FirstUnwritableCp936 before anything touches the disk,
 * converts line ends, encodes the text, and hands the bytes to WriteFileReplacing, which writes a
 * temporary file and renames it over the target.
 */
#include "text.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <locale.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

int WToI(const std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && std::iswspace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    long long value = 0;
    // Digits are added one by one, and the running value is capped at INT_MAX + 1 so the long long
    // never overflows. "99999999999" stops at 2147483648 and returns INT_MAX, while "-2147483648"
    // negates to exactly INT_MIN.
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

// The C locale, whatever the process's locale says: the Windows program's
// numbers always use a point.
locale_t CLocale() {
    // Made once on first use and kept for the life of the process, so every call shares the same
    // locale object.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Switches only the calling thread to the C locale and restores the thread's previous locale when
// it goes out of scope. It cannot be copied, so the restore happens exactly once.
class InCLocale {
public:
    InCLocale() : m_previous(uselocale(CLocale())) {}
    ~InCLocale() { uselocale(m_previous); }
    InCLocale(const InCLocale&) = delete;
    InCLocale& operator=(const InCLocale&) = delete;

private:
    locale_t m_previous;
};

// One conversion with the C library's swprintf; spec is a complete
// conversion in glibc's terms.
template <typename T>
void AppendOne(std::wstring& out, const std::wstring& spec, T value) {
    // The wide swprintf returns a negative value when the result does not fit, so the buffer grows
    // fourfold and the print is retried: 64, 256, 1024 and so on up to 1048576 characters. If it
    // still fails at that size, or fails for any other reason, nothing is appended.
    std::vector<wchar_t> buffer(64);
    for (;;) {
        const int written = std::swprintf(buffer.data(), buffer.size(), spec.c_str(), value);
        if (written >= 0 && static_cast<size_t>(written) < buffer.size()) {
            out.append(buffer.data(), written);
            return;
        }
        if (buffer.size() >= (1u << 20)) return;
        buffer.resize(buffer.size() * 4);
    }
}

}  // namespace

double WToF(const std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && std::iswspace(text[i])) ++i;
    std::string number;
    // Only the ASCII sign, digits, point and exponent are copied into a narrow string for
    // strtod_l. As a result "inf", "nan" and hex forms never reach it and read as 0.
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) number += static_cast<char>(text[i++]);
    auto digits = [&] {
        size_t count = 0;
        for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i, ++count)
            number += static_cast<char>(text[i]);
        return count;
    };
    size_t mantissa = digits();
    if (i < text.size() && text[i] == L'.') {
        number += '.';
        ++i;
        mantissa += digits();
    }
    // No digit on either side of the point means no number, so ".", "-" and "e5" give 0.
    if (mantissa == 0) return 0.0;
    // An exponent counts only with at least one digit.
    if (i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == L'+' || text[j] == L'-')) ++j;
        if (j < text.size() && text[j] >= L'0' && text[j] <= L'9') {
            number += 'e';
            // Only a minus sign is carried over, since a plus changes nothing. "1.5e-3x" becomes
            // "1.5e-3" (0.0015), while "2e" and "2e+" stay "2" because the 'e' is dropped.
            if (text[i + 1] == L'-') number += '-';
            i = j;
            digits();
        }
    }
    return strtod_l(number.c_str(), nullptr, CLocale());
}

// The Windows runtime's wide printf: "%s" and "%c" take wide text, "%S" and
// "%C" (and "%hs", "%hc") narrow text, read here as code page 936; "%I64d"
// is "%lld". Numbers always in the C locale. "%n" writes nothing.
std::wstring FormatV(const wchar_t* format, va_list args) {
    // The C locale stays in place until the function returns, so every swprintf inside prints
    // numbers with a point.
    InCLocale cLocale;
    std::wstring out;
    for (const wchar_t* p = format; *p; ++p) {
        if (*p != L'%') {
            out += *p;
            continue;
        }
        const wchar_t* start = p;
        std::wstring spec = L"%";
        ++p;
        while (*p && std::wcschr(L"-+ #0", *p)) spec += *p++;
        auto number = [&] {
            if (*p == L'*') {
                // A '*' takes the next int argument in order, as printf does. A negative width
                // therefore becomes, for example, "-5", which glibc reads as left-justified.
                spec += std::to_wstring(va_arg(args, int));
                ++p;
                return;
            }
            while (*p >= L'0' && *p <= L'9') spec += *p++;
        };
        number();
        if (*p == L'.') {
            spec += *p++;
            number();
        }
        // The Windows length prefixes are mapped onto glibc's. "I64" means long long, "I32" adds
        // nothing, a bare "I" (like z, j and t) means size-sized, and "w" means long, which also
        // marks %c and %s as wide.
        enum { None, Short, Long, LongLong, LongDouble, Size } length = None;
        if (*p == L'h') {
            length = Short;
            ++p;
            if (*p == L'h') ++p;
        } else if (*p == L'l') {
            length = Long;
            ++p;
            if (*p == L'l') {
                length = LongLong;
                ++p;
            }
        } else if (*p == L'L') {
            length = LongDouble;
            ++p;
        } else if (*p == L'I' && p[1] == L'6' && p[2] == L'4') {
            length = LongLong;
            p += 3;
        } else if (*p == L'I' && p[1] == L'3' && p[2] == L'2') {
            p += 3;
        } else if (*p == L'z' || *p == L'I' || *p == L'j' || *p == L't') {
            length = Size;
            ++p;
        } else if (*p == L'w') {
            length = Long;
            ++p;
        }
        const wchar_t conversion = *p;
        switch (conversion) {
        case L'%':
            out += L'%';
            break;
        case L'd':
        case L'i':
            if (length == LongLong)
                AppendOne(out, spec + L"lld", va_arg(args, long long));
            else if (length == Long)
                AppendOne(out, spec + L"ld", va_arg(args, long));
            else if (length == Size)
                AppendOne(out, spec + L"zd", va_arg(args, ssize_t));
            else if (length == Short)
                AppendOne(out, spec + L"d", static_cast<int>(static_cast<short>(va_arg(args, int))));
            else
                AppendOne(out, spec + L"d", va_arg(args, int));
            break;
        case L'u':
        case L'o':
        case L'x':
        case L'X':
            if (length == LongLong)
                AppendOne(out, spec + L"ll" + conversion, va_arg(args, unsigned long long));
            else if (length == Long)
                AppendOne(out, spec + L"l" + conversion, va_arg(args, unsigned long));
            else if (length == Size)
                AppendOne(out, spec + L"z" + conversion, va_arg(args, size_t));
            else if (length == Short)
                AppendOne(out, spec + conversion, static_cast<unsigned>(static_cast<unsigned short>(va_arg(args, unsigned))));
            else
                AppendOne(out, spec + conversion, va_arg(args, unsigned));
            break;
        case L'f':
        case L'F':
        case L'e':
        case L'E':
        case L'g':
        case L'G':
        case L'a':
        case L'A':
            if (length == LongDouble)
                AppendOne(out, spec + L"L" + conversion, va_arg(args, long double));
            else
                AppendOne(out, spec + conversion, va_arg(args, double));
            break;
        case L'c':
        case L'C': {
            const int value = va_arg(args, int);
            // A character is narrow with "h", or with 'C' unless "l" or "w" was given. A narrow
            // byte is decoded from code page 936, and a byte that decodes to nothing shows as '?'.
            const bool narrow = length == Short || (conversion == L'C' && length != Long);
            wchar_t wide = static_cast<wchar_t>(value);
            if (narrow) {
                const std::wstring decoded = DecodeCp936(std::string(1, static_cast<char>(value)));
                wide = decoded.empty() ? L'?' : decoded[0];
            }
            AppendOne(out, spec + L"lc", static_cast<wint_t>(wide));
            break;
        }
        case L's':
        case L'S': {
            // The same narrow rule as for %c. A null pointer of either width prints "(null)"
            // instead of being read.
            const bool narrow = length == Short || (conversion == L'S' && length != Long);
            std::wstring text;
            if (narrow) {
                const char* value = va_arg(args, const char*);
                text = DecodeCp936(value ? value : "(null)");
            } else {
                const wchar_t* value = va_arg(args, const wchar_t*);
                text = value ? value : L"(null)";
            }
            AppendOne(out, spec + L"ls", text.c_str());
            break;
        }
        case L'p':
            AppendOne(out, spec + L"p", va_arg(args, void*));
            break;
        case L'n':
            (void)va_arg(args, void*);
            break;
        default:
            // Not a conversion: the text stands as it is.
            out.append(start, conversion ? p + 1 : p);
            if (!conversion) return out;
            break;
        }
    }
    return out;
}

std::wstring Format(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    std::wstring text = FormatV(format, args);
    va_end(args);
    return text;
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

namespace {

// strerror's text is in the process's locale encoding, so it is decoded as local 8-bit.
std::wstring ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)).toStdWString(); }

bool Fail(std::wstring* reason, int error) {
    // An error of 0 is reported as EIO, so a reason is always filled in. The function always
    // returns false so callers can write return Fail(...).
    if (reason) *reason = ErrorText(error ? error : EIO);
    return false;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may store only part of the bytes, so the loop continues from where the last write
        // stopped.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that stores nothing sets no errno, so EIO is supplied for the caller to
            // report.
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

mode_t NewFileMode() {
    // The umask can only be read by setting it, so it is set to 0 and put back at once. With a
    // umask of 022 a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool WriteFileReplacing(const std::filesystem::path& path, const std::string& bytes, std::wstring* reason) {
    namespace fs = std::filesystem;
    // Through a link, the file it names is replaced, not the link.
    std::error_code ec;
    fs::path target = path;
    if (fs::is_symlink(path, ec)) {
        // When the link cannot be resolved, target stays the link's own path.
        const fs::path real = fs::weakly_canonical(path, ec);
        if (!ec) target = real;
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) return Fail(reason, EISDIR);
        // A write-protected file stays as it is.
        if (::access(target.c_str(), W_OK) != 0) return Fail(reason, errno);
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // A short name of its own, not the target's name with a suffix: every
    // name the file system takes, up to its longest, can then be saved.
    std::string temp = (folder / ".velmora-save.XXXXXX").string();
    // The temporary file sits in the target's folder, so the rename stays on one file system,
    // where rename replaces the name in a single step. mkstemp fills in the X's and opens a file
    // nobody else has.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return Fail(reason, errno);
    int error = 0;
    // The old file's permission and special bits carry over, and a new file gets the umask-based
    // mode. fsync runs before the rename, so the name points at bytes that are already on disk.
    if (::fchmod(fd, exists ? (old.st_mode & 07777) : NewFileMode()) != 0 || !WriteAll(fd, bytes) ||
        ::fsync(fd) != 0)
        error = errno ? errno : EIO;
    // A failed close can be the first sign of a lost write, so it counts as an error too, unless
    // an earlier one is already recorded.
    if (::close(fd) != 0 && !error) error = errno ? errno : EIO;
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = errno ? errno : EIO;
    if (error) {
        ::unlink(temp.c_str());
        return Fail(reason, error);
    }
    return true;
}

std::optional<UnwritableCharacter> FirstUnwritableCp936(const std::wstring& text) {
    const QString whole = QString::fromStdWString(text);
    QStringEncoder encoder("GBK");
    QStringDecoder decoder("GBK");
    // A full round trip that gives back the same text means every character fits, and the
    // per-character scan is skipped.
    if (decoder.decode(encoder.encode(whole)) == whole) return std::nullopt;
    // Character by character only when something was lost: the code page has
    // no byte for it, or only one that reads back as another character.
    int line = 1;
    for (qsizetype i = 0; i < whole.size();) {
        // A high surrogate followed by another unit is taken as one character with it, so a
        // character beyond the basic plane is tested and reported whole.
        const qsizetype length = whole.at(i).isHighSurrogate() && i + 1 < whole.size() ? 2 : 1;
        const QString one = whole.mid(i, length);
        if (decoder.decode(encoder.encode(one)) != one) return UnwritableCharacter{one.toStdWString(), line};
        // Lines are counted from 1 by '\n' alone, and the check happens after testing, so a
        // character on the third line reports 3.
        if (one == QLatin1String("\n")) ++line;
        i += length;
    }
    return std::nullopt;
}

std::wstring UnwritableCharacter::Reason() const {
    // The code point of the first character, or 0 when the text is empty. "%04X" pads to at least
    // four hex digits, so a code point above FFFF prints with five.
    const char32_t code = QString::fromStdWString(character).toUcs4().value(0);
    // The message names the line, the character and its code point, and is formatted through
    // Format, so "%s" takes the wide string.
    return Format(L"第 %d 行的字符“%s”（U+%04X）无法以中文代码页（936）保存", line, character.c_str(),
                  static_cast<unsigned>(code));
}

bool WriteCp936File(const std::filesystem::path& path, const std::wstring& text, LineEnds lineEnds,
                    std::wstring* reason) {
    // The file holds exactly the text or stays as it was: never a "?" in
    // place of a character the code page lacks.
    if (const auto unwritable = FirstUnwritableCp936(text)) {
        if (reason) *reason = unwritable->Reason();
        return false;
    }
    std::wstring converted;
    const std::wstring* source = &text;
    if (lineEnds == LineEnds::LfToCrLf) {
        // The reserve adds room for one CR per 16 characters, which is only an estimate: the
        // string still grows if there are more line ends.
        converted.reserve(text.size() + text.size() / 16);
        for (wchar_t c : text) {
            // Every '\n' gets a CR in front, including one already preceded by CR, so "a\r\nb"
            // becomes "a\r\r\nb".
            if (c == L'\n') converted += L'\r';
            converted += c;
        }
        source = &converted;
    }
    return WriteFileReplacing(path, EncodeCp936(*source), reason);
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
        // gcount keeps the partial last chunk. The loop stops when a read fails, and reaching the
        // end sets failbit as well, so only badbit marks a real read error.
        bytes.append(chunk, static_cast<size_t>(file.gcount()));
    } while (file);
    if (file.bad()) return std::nullopt;
    return DecodeCp936(bytes);
}
