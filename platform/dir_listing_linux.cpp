#include "platform/dir_listing.h"

#include "platform/codepage.h"
#include "platform/directory_search.h"

namespace platform {

bool ForEachDirEntry(const std::wstring& deviceDir,
                     const std::function<bool(const DirEntry&)>& each) {
  if (deviceDir.find(L'\0') != std::wstring::npos) return false;
  DirectorySearch search(WideToMultiByte(deviceDir), Links::kFollow);
  if (!search.ok()) return false;
  DirectoryEntry entry;
  while (search.Next(entry)) {
    DirEntry found;
    if (!MultiByteToWide(entry.name, found.name)) continue;
    found.directory = entry.directory;
    if (!each(found)) break;
  }
  return true;
}

}  // namespace platform
