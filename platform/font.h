#pragma once
// A font created by face name and point size, as the pages create theirs.
// "宋体" maps to an installed CJK serif face and "MS Shell Dlg" to the
// desktop's user-interface font.

#include <memory>
#include <string>

class QFont;

class Font {
public:
    Font();
    ~Font();
    Font(const Font&);
    Font& operator=(const Font&);

    // pointSizeTenths: 110 is 11 points.
    bool CreatePointFont(int pointSizeTenths, const std::wstring& faceName);
    bool IsCreated() const { return m_font != nullptr; }
    const QFont* GetQFont() const { return m_font.get(); }

private:
    std::unique_ptr<QFont> m_font;
};

// The platform face that stands in for a face name of the templates and pages.
std::wstring MapFaceName(const std::wstring& faceName);
