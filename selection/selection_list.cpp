#include "selection/selection_list.h"

#include <algorithm>

#include "app/state.h"
#include "transfer/text.h"

namespace selection {

using app::AppState;
using transfer::IsDirectory;

void AddSelection(const std::string& path) {
  AppState& s = app::State();
  s.selection.push_back(path);
  if (IsDirectory(path)) {
    ++s.selectedFolders;
  } else {
    ++s.selectedFiles;
  }
}

void RemoveSelection(const std::string& path) {
  AppState& s = app::State();
  const auto found = std::find(s.selection.begin(), s.selection.end(), path);
  if (found == s.selection.end()) return;
  s.selection.erase(found);
  // Asked again now: a folder deleted since it was added counts as a file, and a count may go
  // below zero.
  if (IsDirectory(path)) {
    --s.selectedFolders;
  } else {
    --s.selectedFiles;
  }
}

}  // namespace selection
