#pragma once
// Folders of their own for one test, removed afterwards.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell.h"

inline std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // Writes bytes as they are to a path relative to the folder
    // ("程序展示/4731/C-QL5P4731-PWM.txt"), creating its folders.
    std::filesystem::path Write(const std::wstring& relative, const std::string& bytes) const {
        const std::filesystem::path file = m_path / ToPath(relative);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    std::string Read(const std::wstring& relative) const { return ReadFileBytes(m_path / ToPath(relative)); }

private:
    std::filesystem::path m_path;
};

// A temporary folder that is also the working directory while it lives, so
// that ".\" paths land in it.
class TempWorkingFolder : public TempFolder {
public:
    TempWorkingFolder() : m_previous(std::filesystem::current_path()) { std::filesystem::current_path(Path()); }
    ~TempWorkingFolder() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};
