#pragma once
// Control numbers of the selection dialog (102), the file browser (109) and the store directory
// picker (126).
namespace ids {

// selection dialog
inline constexpr int kIdcSelectionView = 1017;
inline constexpr int kIdcDelete = 1018;
inline constexpr int kIdcAdd = 1020;
// the selection's total size, under the list
inline constexpr int kIdcSelectionTotal = 1021;

// file browser
inline constexpr int kIdcUp = 1018;
inline constexpr int kIdcBrowserList = 120;
// the folder on screen, as the user reads its path
inline constexpr int kIdcBrowserFolder = 1019;

// store directory picker: the folder tree it makes at run time
inline constexpr int kIdcFolderTree = 127;
// makes a folder below the selected one
inline constexpr int kIdcNewFolder = 1023;

}  // namespace ids
