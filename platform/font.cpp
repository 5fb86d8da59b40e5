/*
 * Holds a QFont owned through a unique pointer: copying duplicates it, and CreatePointFont
 * replaces it with a font of the face MapFaceName picks, sized in pixels from tenths of a point.
 */
#include "font.h"

#include <QApplication>
#include <QFont>

Font::Font() = default;
Font::~Font() = default;
Font::Font(const Font& other) : m_font(other.m_font ? std::make_unique<QFont>(*other.m_font) : nullptr) {}
Font& Font::operator=(const Font& other) {
    m_font = other.m_font ? std::make_unique<QFont>(*other.m_font) : nullptr;
    return *this;
}

bool Font::CreatePointFont(int pointSizeTenths, const std::wstring& faceName) {
    m_font = std::make_unique<QFont>(QString::fromStdWString(MapFaceName(faceName)));
    // Windows sizes a point font to MulDiv(tenths, 96, 720) pixels, rounded:
    // 110 tenths become 15 pixels.
    m_font->setPixelSize((pointSizeTenths * 96 + 360) / 720);
    return true;
}

// Names other than the listed ones pass through unchanged; an empty name also gets the application
// font's family.
std::wstring MapFaceName(const std::wstring& faceName) {
    if (faceName == L"宋体" || faceName == L"新宋体" || faceName == L"SimSun") return L"Noto Serif CJK SC";
    if (faceName == L"MS Shell Dlg" || faceName == L"MS Shell Dlg 2" || faceName.empty())
        return QApplication::font().family().toStdWString();
    return faceName;
}
