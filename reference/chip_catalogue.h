#pragma once
// The chip catalogue of the tab "基础资料": the list's columns, one row per
// model, and the files beside the program that belong to each row. The file
// names are those of the files as they are kept, also where they differ from
// the row's model.

#include <array>

inline constexpr int kCatalogueColumnCount = 11;
inline constexpr int kCatalogueRowCount = 14;

struct CatalogueColumn {
    const wchar_t* heading;
    int width;  // pixels; every column is centred
};

struct CatalogueRow {
    std::array<const wchar_t*, kCatalogueColumnCount> cells;  // the model first
    const wchar_t* dataSheet;         // opened on a double-click
    const wchar_t* archiveName;       // proposed by the save dialog on a right-click
    const wchar_t* archiveExtension;  // the save dialog's default extension
    const wchar_t* archiveSource;     // the demo archive copied to the chosen place
};

extern const std::array<CatalogueColumn, kCatalogueColumnCount> kCatalogueColumns;
extern const std::array<CatalogueRow, kCatalogueRowCount> kCatalogueRows;
