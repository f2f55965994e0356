#include "transfer/analysis.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stop_token>
#include <unordered_set>
#include <vector>

#include "platform/dir_listing.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/translation.h"
#include "transfer/message.h"
#include "transfer/text.h"

namespace transfer {

namespace {

std::size_t Utf8Length(const std::string& text) {
  std::string utf8 = text;
  AnsiToUtf8(utf8);
  return utf8.size();
}

// Why a folder cannot be sent: everything below it carries its path as its "Directory", so a
// folder whose path the protocol cannot carry is left out with all it holds.
std::optional<SkipReason> FolderRefusal(const std::string& relative) {
  if (relative.find_first_of("\n\r") != std::string::npos) return SkipReason::kLineBreakInName;
  if (Utf8Length(relative) > kMessageValueLimit) return SkipReason::kPathTooLong;
  return std::nullopt;
}

// The walk of one selection into one plan; stops before the next entry once `stop` is set.
struct Planner {
  SendPlan& plan;
  std::stop_token stop;

  void Skip(std::string nativePath, SkipReason reason) {
    plan.skippedList.push_back(SkippedEntry{std::move(nativePath), reason});
  }

  // Adds a file's size to the total, unless the total would then pass the largest 64-bit number
  // (three sparse files of 2^62 bytes do that): the total on the wire is always the exact sum.
  bool AddToTotal(std::int64_t size) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(plan.totalBytes, size, &sum)) return false;
    plan.totalBytes = sum;
    return true;
  }

  // Takes a file into the total from one look at it (`known`: the look succeeded), or says why
  // it cannot be sent. A path that cannot be read is sent as the entry it is: its -1 in the total
  // says it is short.
  std::optional<SkipReason> Measure(bool known, const platform::FileAttributes& attributes) {
    // What the walk took for a file and turns out to be a folder is a link to one: the send
    // would only pass it over, so it is named here instead.
    if (known && attributes.directory) return SkipReason::kLinkToFolder;
    if (known && !attributes.regularFile) return SkipReason::kNotRegularFile;
    if (!AddToTotal(known ? attributes.size : -1)) return SkipReason::kTotalTooLarge;
    return std::nullopt;
  }

  // Walks the folder that `search` lists (base + relative, which FolderRefusal lets through),
  // see WalkFolder. Subfolders are opened relative to their parent and files measured relative
  // to their folder, so no entry costs a walk along its full path.
  void Walk(platform::DirectorySearch& search, const std::string& base,
            const std::string& relative) {
    // Sent as an empty folder, a folder that could not be read would look complete at both ends.
    if (!search.ok()) {
      Skip(platform::DeviceToNativePath(base + relative), SkipReason::kUnlistable);
      return;
    }
    plan.directoryList.push_back(relative);
    const SendList::Folder folder = plan.sendList.AddFolder(base + relative, relative);
    platform::DirectoryEntry entry;
    platform::FileAttributes attributes;
    while (!stop.stop_requested() && search.Next(entry)) {
      // A "\" in a name read from the file system would split it into levels once it is part of
      // a backslash path, so the name is looked at before it becomes one.
      if (const std::optional<SkipReason> bad = NameRefusal(entry.name)) {
        Skip(platform::DeviceToNativePath(base + relative) + entry.name, *bad);
      } else if (entry.directory) {
        const std::string inner = relative + entry.name + "\\";
        if (const std::optional<SkipReason> refused = FolderRefusal(inner)) {
          Skip(platform::DeviceToNativePath(base + inner), *refused);
          continue;
        }
        platform::DirectorySearch below(search, entry.name);
        Walk(below, base, inner);
      } else if (const std::optional<SkipReason> refused =
                     Measure(search.Attributes(entry.name, attributes), attributes)) {
        Skip(platform::DeviceToNativePath(base + relative) + entry.name, *refused);
      } else {
        plan.sendList.Add(folder, entry.name);
      }
    }
  }

  // A file chosen by itself, from one look at its path.
  void AddChosen(const std::string& path, bool known, const platform::FileAttributes& attributes) {
    std::optional<SkipReason> refused = NameRefusal(FileNamePart(path));
    if (!refused) refused = Measure(known, attributes);
    if (refused) {
      Skip(platform::DeviceToNativePath(path), *refused);
      return;
    }
    plan.sendList.AddChosen(path);
  }

  void WalkFolder(std::string base, std::string relative) {
    if (base.empty() || base.back() != '\\') base += '\\';
    if (relative.empty() || relative.back() != '\\') relative += '\\';
    if (const std::optional<SkipReason> refused = FolderRefusal(relative)) {
      Skip(platform::DeviceToNativePath(base + relative), *refused);
      return;
    }
    platform::DirectorySearch search(base + relative);
    Walk(search, base, relative);
  }
};

}  // namespace


std::optional<SkipReason> NameRefusal(const std::string& name) {
  if (name.find_first_of("\n\r") != std::string::npos) return SkipReason::kLineBreakInName;
  if (name.find('\\') != std::string::npos) return SkipReason::kBackslashInName;
  if (Utf8Length(name) > kMessageValueLimit) return SkipReason::kNameTooLong;
  return std::nullopt;
}

const char* SkipReasonText(SkipReason reason) {
  switch (reason) {
    case SkipReason::kLineBreakInName:
      return QT_TRANSLATE_NOOP("Transfer",
                               "its name holds a line feed or carriage return, which the transfer "
                               "protocol cannot carry");
    case SkipReason::kBackslashInName:
      return QT_TRANSLATE_NOOP("Transfer",
                               "its name holds \"\\\", which the transfer protocol reads as a "
                               "folder separator");
    case SkipReason::kNameTooLong:
      return QT_TRANSLATE_NOOP("Transfer",
                               "its name is longer than the 260 bytes the transfer protocol "
                               "carries");
    case SkipReason::kPathTooLong:
      return QT_TRANSLATE_NOOP("Transfer",
                               "its folder path is longer than the 260 bytes the transfer "
                               "protocol carries");
    case SkipReason::kNotRegularFile:
      return QT_TRANSLATE_NOOP("Transfer", "not a regular file (a FIFO, device or socket)");
    case SkipReason::kUnlistable:
      return QT_TRANSLATE_NOOP("Transfer", "the folder cannot be listed");
    case SkipReason::kTotalTooLarge:
      return QT_TRANSLATE_NOOP("Transfer", "the total size of the send would pass 2^63 - 1 bytes");
    case SkipReason::kLinkToFolder:
      return QT_TRANSLATE_NOOP("Transfer", "a link to a folder, which a send does not follow");
    case SkipReason::kSameName:
      return QT_TRANSLATE_NOOP("Transfer", "another entry has the same name");
    case SkipReason::kUnreadable:
      return QT_TRANSLATE_NOOP("Transfer", "it could not be read when its turn came");
  }
  return "";
}

void PlanSend(const std::vector<std::string>& selection, SendPlan& plan, std::stop_token stop,
              const std::function<void(std::size_t done)>& progress) {
  Planner planner{plan, stop};
  // Every entry of the selection lands in the store under its own name (a file as that file, a
  // folder as the folder holding its tree), so two entries of one name would meet there: the
  // later file would replace the earlier one, or the two folders would become one. The names
  // the send already carries, as the receiver sees them.
  std::unordered_set<std::string> taken;
  for (std::size_t i = 0; i < selection.size() && !stop.stop_requested(); ++i) {
    const std::string& path = selection[i];
    std::string name = FileNamePart(path);
    AnsiToUtf8(name);
    // One look at the path tells a folder from a file and gives the file's size.
    platform::FileAttributes attributes;
    const bool known = platform::ReadFileAttributes(path, attributes);
    const std::size_t folders = plan.directoryList.size();
    const std::size_t files = plan.sendList.size();
    if (taken.contains(name)) {
      planner.Skip(platform::DeviceToNativePath(path), SkipReason::kSameName);
    } else if (known && attributes.directory) {
      planner.WalkFolder(DirectoryPart(path), FileNamePart(path));
    } else {
      planner.AddChosen(path, known, attributes);
    }
    // An entry that was left out altogether takes no name.
    if (plan.directoryList.size() != folders || plan.sendList.size() != files) taken.insert(name);
    if (progress) progress(i);
  }
}

void WalkFolder(SendPlan& plan, std::stop_token stop, std::string base, std::string relative) {
  Planner{plan, stop}.WalkFolder(std::move(base), std::move(relative));
}

}  // namespace transfer
