#include "transfer/analysis.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/dir_listing.h"
#include "platform/files.h"
#include "platform/paths.h"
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

// One folder of a walk as it was listed: its entries in the order the file system delivered
// them, each file measured, each subfolder listed in turn (the same way).
struct ListedFolder {
  enum class State { kNotListed, kListed, kUnlistable };
  enum class Kind : std::uint8_t { kFile, kSkipped, kFolder };
  // 16 bytes an entry: a name the file system gives is at most 255 bytes.
  struct Entry {
    std::int64_t size;  // a file's, or SendList::kUnknownSize
    std::uint32_t nameAt;
    std::uint16_t nameLength;
    Kind kind;
  };

  State state = State::kNotListed;
  std::string relative;  // e.g. "Photos\2010\"
  // Open until the folder is listed.
  std::unique_ptr<platform::DirectorySearch> search;
  std::vector<Entry> entries;
  std::string names;                      // the files' names, one after another
  std::vector<SkippedEntry> skipped;      // the kSkipped entries in order
  std::vector<std::unique_ptr<ListedFolder>> children;  // the kFolder entries in order
};

// Lists a folder and everything below it on several threads, each folder by one thread, the
// entries of each in the order the file system delivers them; the plan is made from the result
// in that order afterwards, so it is the one a walk on one thread makes. Subfolders are opened
// relative to their parent (never through a link) and files measured relative to their folder,
// so no entry costs a walk along its full path. Stops before the next entry once `stop` is
// requested; what is not listed by then is left out.
class FolderWalk {
 public:
  FolderWalk(const std::string& base, std::stop_token stop) : base_(base), stop_(std::move(stop)) {}

  void Walk(ListedFolder& root) {
    List(root);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (waiting_.empty()) return;
    }
    // Only a tree with subfolders to list gets threads of its own.
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads) - 1;
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (unsigned t = 0; t < helpers; ++t) threads.emplace_back([this] { Work(); });
    Work();
  }

 private:
  // Threads that list folders at once, the calling one included.
  static constexpr unsigned kMostThreads = 8;
  // Folders held open while they wait for a thread; past this many a folder is listed at once
  // by the thread that met it, so a wide tree never runs out of descriptors.
  static constexpr std::size_t kMostWaiting = 64;

  void Work() {
    for (;;) {
      ListedFolder* next = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return !waiting_.empty() || busy_ == 0; });
        if (waiting_.empty()) return;
        next = waiting_.back();
        waiting_.pop_back();
        ++busy_;
      }
      // A folder that waited while the walk was stopped is left out, as if never met.
      if (stop_.stop_requested()) {
        next->search.reset();
      } else {
        List(*next);
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        --busy_;
        if (busy_ == 0 && waiting_.empty()) changed_.notify_all();
      }
    }
  }

  void List(ListedFolder& folder) {
    const std::unique_ptr<platform::DirectorySearch> search = std::move(folder.search);
    if (!search || !search->ok()) {
      folder.state = ListedFolder::State::kUnlistable;
      return;
    }
    folder.state = ListedFolder::State::kListed;
    const std::string native = platform::DeviceToNativePath(base_ + folder.relative);
    const auto skip = [&folder](std::string path, SkipReason reason) {
      folder.skipped.push_back(SkippedEntry{std::move(path), reason});
      folder.entries.push_back({0, 0, 0, ListedFolder::Kind::kSkipped});
    };
    platform::DirectoryEntry entry;
    platform::FileAttributes attributes;
    while (!stop_.stop_requested() && search->Next(entry)) {
      // A "\" in a name read from the file system would split it into levels once it is part of
      // a backslash path, so the name is looked at before it becomes one.
      if (const std::optional<SkipReason> bad = NameRefusal(entry.name)) {
        skip(native + entry.name, *bad);
      } else if (entry.directory) {
        std::string inner = folder.relative + entry.name + "\\";
        if (const std::optional<SkipReason> refused = FolderRefusal(inner)) {
          skip(platform::DeviceToNativePath(base_ + inner), *refused);
          continue;
        }
        auto child = std::make_unique<ListedFolder>();
        child->relative = std::move(inner);
        child->search = std::make_unique<platform::DirectorySearch>(*search, entry.name);
        ListedFolder* below = child.get();
        folder.children.push_back(std::move(child));
        folder.entries.push_back({0, 0, 0, ListedFolder::Kind::kFolder});
        bool queued = false;
        {
          std::lock_guard<std::mutex> lock(mutex_);
          if (waiting_.size() < kMostWaiting) {
            waiting_.push_back(below);
            queued = true;
          }
        }
        if (queued) {
          changed_.notify_one();
        } else {
          List(*below);
        }
      } else {
        const bool known = search->Attributes(entry.name, attributes);
        // What the walk took for a file and turns out to be a folder is a link to one: the send
        // would only pass it over, so it is named here instead.
        if (known && attributes.directory) {
          skip(native + entry.name, SkipReason::kLinkToFolder);
        } else if (known && !attributes.regularFile) {
          skip(native + entry.name, SkipReason::kNotRegularFile);
        } else {
          // A path that cannot be read is sent as the entry it is: its -1 in the total says it
          // is short.
          folder.entries.push_back({known ? attributes.size : SendList::kUnknownSize,
                                    static_cast<std::uint32_t>(folder.names.size()),
                                    static_cast<std::uint16_t>(entry.name.size()),
                                    ListedFolder::Kind::kFile});
          folder.names += entry.name;
        }
      }
    }
    // The folder waits as it is until the plan takes it: no room held beyond what it has.
    folder.entries.shrink_to_fit();
    folder.names.shrink_to_fit();
  }

  const std::string& base_;
  const std::stop_token stop_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<ListedFolder*> waiting_;
  int busy_ = 0;  // folders being listed by a thread of the walk other than by the calling one
};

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

  // Takes a folder as the walk listed it into the plan, and all below it, in the walk's order,
  // giving back its memory as it goes.
  void Take(const std::string& base, ListedFolder& listed) {
    if (listed.state == ListedFolder::State::kNotListed) return;
    // Sent as an empty folder, a folder that could not be read would look complete at both ends.
    if (listed.state == ListedFolder::State::kUnlistable) {
      Skip(platform::DeviceToNativePath(base + listed.relative), SkipReason::kUnlistable);
      return;
    }
    plan.directoryList.push_back(listed.relative);
    const SendList::Folder folder =
        plan.sendList.AddFolder(base + listed.relative, listed.relative);
    std::size_t skipped = 0;
    std::size_t child = 0;
    for (const ListedFolder::Entry& entry : listed.entries) {
      const std::string_view name(listed.names.data() + entry.nameAt, entry.nameLength);
      switch (entry.kind) {
        case ListedFolder::Kind::kFile:
          if (!AddToTotal(entry.size)) {
            Skip(platform::DeviceToNativePath(base + listed.relative) + std::string(name),
                 SkipReason::kTotalTooLarge);
          } else {
            plan.sendList.Add(folder, name, entry.size);
          }
          break;
        case ListedFolder::Kind::kSkipped:
          plan.skippedList.push_back(std::move(listed.skipped[skipped++]));
          break;
        case ListedFolder::Kind::kFolder:
          Take(base, *listed.children[child]);
          listed.children[child++].reset();
          break;
      }
    }
    listed = ListedFolder{};
  }

  // A file chosen by itself, from one look at its path.
  void AddChosen(const std::string& path, bool known, const platform::FileAttributes& attributes) {
    std::optional<SkipReason> refused = NameRefusal(FileNamePart(path));
    if (!refused) refused = Measure(known, attributes);
    if (refused) {
      Skip(platform::DeviceToNativePath(path), *refused);
      return;
    }
    plan.sendList.AddChosen(path, known ? attributes.size : SendList::kUnknownSize);
  }

  void WalkFolder(std::string base, std::string relative) {
    if (base.empty() || base.back() != '\\') base += '\\';
    if (relative.empty() || relative.back() != '\\') relative += '\\';
    if (const std::optional<SkipReason> refused = FolderRefusal(relative)) {
      Skip(platform::DeviceToNativePath(base + relative), *refused);
      return;
    }
    ListedFolder root;
    root.relative = relative;
    root.search = std::make_unique<platform::DirectorySearch>(base + relative);
    FolderWalk(base, stop).Walk(root);
    Take(base, root);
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
      return "its name holds a line feed or carriage return, which the transfer protocol cannot "
             "carry";
    case SkipReason::kBackslashInName:
      return "its name holds \"\\\", which the transfer protocol reads as a folder separator";
    case SkipReason::kNameTooLong:
      return "its name is longer than the 260 bytes the transfer protocol carries";
    case SkipReason::kPathTooLong:
      return "its folder path is longer than the 260 bytes the transfer protocol carries";
    case SkipReason::kNotRegularFile:
      return "not a regular file (a FIFO, device or socket)";
    case SkipReason::kUnlistable:
      return "the folder cannot be listed";
    case SkipReason::kTotalTooLarge:
      return "the total size of the send would pass 2^63 - 1 bytes";
    case SkipReason::kLinkToFolder:
      return "a link to a folder, which a send does not follow";
    case SkipReason::kSameName:
      return "another entry has the same name";
    case SkipReason::kUnreadable:
      return "it could not be read when its turn came";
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
