#pragma once
// The user's chosen files and folders (app::State().selection), with the two counts that the main
// window shows. An entry's kind is never stored: it is asked of the file system when the entry is
// added and again when it is removed, so the counts follow what the path was at those moments.
#include <string>

namespace selection {

// Appends a copy of the path ("\" between levels, a folder without trailing "\"); a directory
// counts as a folder, anything else (a path that cannot be read included) as a file. Duplicates
// are kept.
void AddSelection(const std::string& path);

// Removes the first entry equal to the path, byte for byte; then a directory counts one folder
// less, anything else one file less. Nothing changes when no entry matches.
void RemoveSelection(const std::string& path);

}  // namespace selection
