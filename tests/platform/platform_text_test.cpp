#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "dialog_template.h"
#include "shell.h"
#include "temp_folder.h"
#include "test_seams.h"
#include "text.h"

namespace fs = std::filesystem;

TEST(WToI, ReadsNumbersTheWayTheRuntimeDoes) {
    const struct {
        const wchar_t* text;
        int value;
    } cases[] = {
        {L"", 0},          {L"abc", 0},     {L"42", 42},        {L"  42", 42},
        {L"\t-17x", -17},  {L"+8", 8},      {L"12.5", 12},      {L"- 3", 0},
        {L"007", 7},       {L"4294967299", 2147483647},  {L"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(WToI(c.text), c.value) << std::string(c.text, c.text + wcslen(c.text));
}

TEST(Format, FormatsLikePrintf) {
    EXPECT_EQ(Format(L"%X", 255), L"FF");
    EXPECT_EQ(Format(L"%d|%s|%-3s|%ls", -3, L"中文", L"a", L"b"), L"-3|中文|a  |b");  // %s takes a wide string
    EXPECT_EQ(Format(L"%ls", std::wstring(500, L'x').c_str()).size(), 500u);
}

// The Windows runtime's wide printf reads "%S" (and "%hs", "%C") as narrow
// text; the C library here would read a narrow string as wide.
TEST(Format, ReadsNarrowTextWhereWindowsDoes) {
    const struct {
        std::wstring text, expected;
    } cases[] = {
        {Format(L"%S", "abc"), L"abc"},
        {Format(L"[%5S|%-4hs]", "ab", "c"), L"[   ab|c   ]"},
        {Format(L"%S", "\xD6\xD0\xCE\xC4"), L"中文"},  // code page 936
        {Format(L"%C%c%hc", 'n', L'中', 'h'), L"n中h"},
        {Format(L"%s/%ls/%ws", L"w", L"l", L"x"), L"w/l/x"},
        {Format(L"%I64d|%lld|%hd", 1LL << 40, -5LL, 65537), L"1099511627776|-5|1"},
        {Format(L"%*d|%.*f|100%%", 4, 7, 1, 2.25), L"   7|2.2|100%"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(Cp936, EncodesAndDecodesTheChineseCodePage) {
    EXPECT_EQ(EncodeCp936(L"中文"), "\xD6\xD0\xCE\xC4");
    EXPECT_EQ(EncodeCp936(L"€"), "\x80");
    EXPECT_EQ(DecodeCp936("\xD6\xD0\xCE\xC4\r\nA"), L"中文\r\nA");
}

TEST(Cp936, WritesFilesWithExactLineEndsAndTruncates) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "out.txt";
    ASSERT_TRUE(WriteCp936File(file, std::wstring(100, L'x'), LineEnds::AsIs));
    ASSERT_TRUE(WriteCp936File(file, L"//注释\r\nA = 1;", LineEnds::AsIs));
    EXPECT_EQ(ReadFileBytes(file), "//\xD7\xA2\xCA\xCD\r\nA = 1;");
    ASSERT_TRUE(WriteCp936File(file, L"a\nb\n", LineEnds::LfToCrLf));
    EXPECT_EQ(ReadFileBytes(file), "a\r\nb\r\n");
    EXPECT_EQ(ReadCp936File(file).value(), L"a\r\nb\r\n");

    std::wstring reason;
    EXPECT_FALSE(WriteCp936File(folder.Path() / "missing" / "x.txt", L"x", LineEnds::AsIs, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(ReadCp936File(folder.Path() / "missing" / "x.txt").has_value());
}

// A file holds exactly the text or is not written: a character the code page
// lacks refuses the whole write, naming the first one and its line.
TEST(Cp936, RefusesTextTheCodePageCannotHold) {
    const struct {
        std::wstring text;
        std::optional<std::wstring> character;
        int line;
    } cases[] = {
        {L"//端口\r\nP6CR = 0xFF;\t€", std::nullopt, 0},
        {L"PDC1=1😀;\n", L"😀", 1},
        {L"a\r\nb\nc\u00e9\u0e01\u0e02", L"\u0e01", 3},  // é is in the code page, Thai is not
        {L"\n\n\u30fb", L"\u30fb", 3},                   // has a byte, which reads back as another character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(EncodeCp936(c.text)));
        const auto found = FirstUnwritableCp936(c.text);
        ASSERT_EQ(found.has_value(), c.character.has_value());
        if (!found) continue;
        EXPECT_EQ(found->character, *c.character);
        EXPECT_EQ(found->line, c.line);
    }
    EXPECT_EQ(FirstUnwritableCp936(L"x\n😀")->Reason(), L"第 2 行的字符“😀”（U+1F600）无法以中文代码页（936）保存");

    const TempFolder folder;
    const fs::path file = folder.Path() / "out.txt";
    std::ofstream(file) << "old";
    std::wstring reason;
    EXPECT_FALSE(WriteCp936File(file, L"a\n😀", LineEnds::LfToCrLf, &reason));
    EXPECT_EQ(reason, FirstUnwritableCp936(L"a\n😀")->Reason());
    EXPECT_EQ(ReadFileBytes(file), "old");
}

// The new text is written beside the file under a name of its own, so the
// longest name the file system takes can still be saved.
TEST(Cp936, WritesFilesWithTheLongestNames) {
    const TempFolder folder;
    for (size_t length : {248u, 255u}) {
        const fs::path file = folder.Path() / (std::string(length - 4, 'n') + ".txt");
        std::wstring reason;
        EXPECT_TRUE(WriteCp936File(file, L"x", LineEnds::AsIs, &reason)) << length << " " << testing::PrintToString(reason);
        EXPECT_TRUE(WriteCp936File(file, L"again", LineEnds::AsIs));
        EXPECT_EQ(ReadFileBytes(file), "again");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);  // nothing left beside them
}

TEST(Cp936, ReadsWholeFilesAndNothingFromAFolder) {
    const TempFolder temp;
    const fs::path file = temp.Path() / "long.txt";
    const std::wstring text = std::wstring(5000, L'中') + L"\r\nend";
    ASSERT_TRUE(WriteCp936File(file, text, LineEnds::AsIs));
    EXPECT_EQ(ReadCp936File(file).value(), text);
    // A folder opens but cannot be read: no text, and no exception.
    const fs::path folder = temp.Path() / "folder.txt";
    fs::create_directories(folder);
    EXPECT_FALSE(ReadCp936File(folder).has_value());
}

TEST(Paths, WindowsStylePathsBecomeRelativeSlashPaths) {
    EXPECT_EQ(ToPath(L".\\程序生成\\QL5P4731_C\\QL5P4731_C.c").string(), "./程序生成/QL5P4731_C/QL5P4731_C.c");
    EXPECT_EQ(FromPath(ToPath(L"a\\b")), L"a/b");
    // A path the user chose is this system's own: a backslash is part of a name.
    EXPECT_EQ(NativePath(L"/tmp/a\\b.txt").filename().string(), "a\\b.txt");
}

TEST(DialogTemplate, ParsesTemplatesAndNamesTheBadLine) {
    const DialogTemplate tpl = ParseDialogTemplate(
        "# comment\n"
        "dialog 7 1 2 300 200 popup visible\n"
        "font \"宋体\" 9\n"
        "caption \"A \\\"quoted\\\" title\"\n"
        "button 5 \"输出\" 10 20 30 40 autoradio group\n"
        "static -1 \"\" 0 0 1 1\n");
    EXPECT_EQ(tpl.id, 7);
    EXPECT_EQ(tpl.cx, 300);
    EXPECT_TRUE(tpl.Has("popup"));
    EXPECT_EQ(tpl.fontFace, L"宋体");
    EXPECT_EQ(tpl.fontPoints, 9);
    EXPECT_EQ(tpl.caption, L"A \"quoted\" title");
    ASSERT_EQ(tpl.controls.size(), 2u);
    EXPECT_EQ(tpl.controls[0].caption, L"输出");
    EXPECT_TRUE(tpl.controls[0].Has("group"));
    EXPECT_EQ(tpl.controls[1].id, -1);

    try {
        ParseDialogTemplate("dialog 1 0 0 10 10\nbutton 5 \"x\" 1 2 three 4\n");
        FAIL() << "a bad number must be refused";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos);
    }
}

TEST(DialogTemplate, RefusesStyleTokensItsClassDoesNotKnow) {
    struct Case {
        const char* text;
        const char* refusal;  // null: accepted
    };
    const Case cases[] = {
        {"dialog 1 0 0 10 10 child visible\nbutton 5 \"x\" 1 2 3 4 autoradio group tabstop\n", nullptr},
        // A misspelt radio style would have made a push button.
        {"dialog 1 0 0 10 10\nbutton 5 \"x\" 1 2 3 4 autordio\n", "unknown style for button: autordio"},
        // Known tokens, but not of this class.
        {"dialog 1 0 0 10 10\nstatic 5 \"x\" 1 2 3 4 autoradio\n", "unknown style for static: autoradio"},
        {"dialog 1 0 0 10 10\nedit 5 \"\" 1 2 3 4 dropdown\n", "unknown style for edit: dropdown"},
        {"dialog 1 0 0 10 10 visble\n", "unknown style for dialog: visble"},
        {"dialog 1 0 0 10 10\nbuton 5 \"x\" 1 2 3 4\n", "unknown control class: buton"},
        {"dialog 1 0 0 10 10\nlistview 5 \"\" 1 2 3 4 report singlesel hidden disabled\n", nullptr},
    };
    for (const Case& c : cases) {
        try {
            ParseDialogTemplate(c.text);
            EXPECT_EQ(c.refusal, nullptr) << c.text;
        } catch (const std::runtime_error& error) {
            ASSERT_NE(c.refusal, nullptr) << c.text << error.what();
            EXPECT_NE(std::string(error.what()).find(c.refusal), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(StyleTokenUseOf("button", "autoradio"), StyleTokenUse::Effective);
    EXPECT_EQ(StyleTokenUseOf("edit", "hidden"), StyleTokenUse::Effective);
    EXPECT_EQ(StyleTokenUseOf("edit", "wantreturn"), StyleTokenUse::WithoutEffect);
    EXPECT_EQ(StyleTokenUseOf("dialog", "group"), StyleTokenUse::Unknown);
    EXPECT_EQ(StyleTokenUseOf("dialog", "thickframe"), StyleTokenUse::Effective);  // sizable, else fixed
    EXPECT_EQ(StyleTokensWithoutEffect("combobox"),
              (std::vector<std::string>{"autohscroll", "dropdownlist", "hasstrings", "vscroll"}));
}

// Every template the program carries passes the check, and each file holds
// the template its name gives.
TEST(DialogTemplate, EveryProgramTemplateParses) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(VELMORA_DIALOGS_DIR)) {
        if (entry.path().extension() != ".dlg") continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        try {
            const DialogTemplate tpl = ParseDialogTemplate(ReadFileBytes(entry.path()));
            EXPECT_EQ(std::to_string(tpl.id), entry.path().stem().string());
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_GT(files, 0);
}

TEST(DialogUnits, UseWindowsBaseUnitsOfTheTemplateFont) {
    const DialogUnits shellDlg = DialogUnits::ForFont(L"MS Shell Dlg", 8);
    EXPECT_EQ(shellDlg.X(4), 6);
    EXPECT_EQ(shellDlg.Y(8), 13);
    EXPECT_EQ(shellDlg.X(810), 1215);
    EXPECT_EQ(shellDlg.Y(414), 673);
}

TEST(CopyFolder, CopiesLikeTheShellFolderCopy) {
    const TempFolder temp;
    const fs::path& root = temp.Path();
    fs::create_directories(root / "src" / "sub");
    std::ofstream(root / "src" / "a.txt") << "a";
    std::ofstream(root / "src" / "sub" / "b.txt") << "b";

    // Into a path that does not exist: the copy is created there.
    ASSERT_TRUE(CopyFolder(root / "src", root / "new"));
    EXPECT_EQ(ReadFileBytes(root / "new" / "sub" / "b.txt"), "b");
    // Into an existing folder: the copied folder goes inside it.
    fs::create_directories(root / "existing");
    ASSERT_TRUE(CopyFolder(root / "src", root / "existing"));
    EXPECT_EQ(ReadFileBytes(root / "existing" / "src" / "a.txt"), "a");
    // Again over the same copy: files are replaced.
    std::ofstream(root / "src" / "a.txt") << "a2";
    ASSERT_TRUE(CopyFolder(root / "src", root / "existing"));
    EXPECT_EQ(ReadFileBytes(root / "existing" / "src" / "a.txt"), "a2");

    std::wstring reason;
    EXPECT_FALSE(CopyFolder(root / "absent", root / "x", &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(CopyFolder(root / "src", root / "src" / "sub" / "deeper", &reason));
    EXPECT_FALSE(fs::exists(root / "src" / "sub" / "deeper"));
}
