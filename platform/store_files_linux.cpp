#include "platform/store_files.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <dirent.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/numbered_name.h"

namespace platform {
namespace {

constexpr const char* kPartSuffix = ".part";
// NAME_MAX: a temporary name for a long NAME keeps only the start of it.
constexpr std::size_t kNameMax = 255;
constexpr std::size_t kTemporaryExtra = 16;  // "." + ".hp-" + 8 hex digits + room

// The folder part and the last level of a relative path.
void Split(const std::string& relative, std::string& folder, std::string& leaf) {
  const std::size_t slash = relative.rfind('/');
  if (slash == std::string::npos) {
    folder.clear();
    leaf = relative;
  } else {
    folder = relative.substr(0, slash);
    leaf = relative.substr(slash + 1);
  }
}

bool UsableLeaf(const std::string& leaf) {
  return !leaf.empty() && leaf != "." && leaf != ".." && leaf.size() <= kNameMax;
}

// ".NAME.hp-XXXXXXXX": hidden, in the same folder (so the rename stays within it), and
// recognisable by its user. A NAME too long for that is cut at a character boundary. `number`
// makes it unlikely to be taken already; the caller tries another when it is.
std::string TemporaryName(const std::string& leaf, unsigned number) {
  std::string stem = leaf;
  if (stem.size() > kNameMax - kTemporaryExtra) {
    std::size_t cut = kNameMax - kTemporaryExtra;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
    stem.resize(cut);
  }
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".hp-%08x", number);
  return "." + stem + suffix;
}

// Where the numbers of one store's temporary names start: random, drawn once per store rather
// than once per file.
unsigned FirstTemporaryNumber() {
  unsigned random = 0;
  if (getrandom(&random, sizeof random, GRND_NONBLOCK) != sizeof random) {
    static std::atomic<unsigned> counter{0};
    random = static_cast<unsigned>(getpid()) * 2654435761u + counter.fetch_add(1);
  }
  return random;
}

// Whether `leaf` in the folder `dir` is a symbolic link (dangling or not).
bool IsLink(int dir, const std::string& leaf) {
  struct stat entry;
  return ::fstatat(dir, leaf.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(entry.st_mode);
}

// Renames `from` to `to` in the folder `dir` only when nothing stands under `to`; false with
// errno EEXIST when something does.
bool RenameWithoutReplacing(int dir, const char* from, const char* to) {
  if (::renameat2(dir, from, dir, to, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link is never made over an existing entry.
  if (::linkat(dir, from, dir, to, 0) == 0) {
    ::unlinkat(dir, from, 0);
    return true;
  }
  if (errno == EEXIST) return false;
  // Nor with hard links (FAT, some network file systems): a look first, then the rename.
  struct stat entry;
  if (::fstatat(dir, to, &entry, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return errno == ENOENT && ::renameat(dir, from, dir, to) == 0;
}

// Moves the temporary file `temporary` of the folder `dir` to NAME.part, else the first of
// NAME.part.1, NAME.part.2, ... that nothing holds; the name it now has, or empty when it stays
// (a NAME too long to take the suffix, every number taken, a failed rename).
std::string KeepAsPart(int dir, const std::string& temporary, const std::string& leaf) {
  constexpr int kPartNumbers = 999;
  for (int number = 0; number <= kPartNumbers; ++number) {
    std::string part = leaf + kPartSuffix;
    if (number > 0) part += "." + std::to_string(number);
    if (part.size() > kNameMax) return {};
    if (RenameWithoutReplacing(dir, temporary.c_str(), part.c_str())) return part;
    if (errno != EEXIST) return {};
  }
  return {};
}

// Puts the whole temporary file `temporary` of the folder `dir` in place without replacing
// anything: under `leaf` when nothing holds it, else under the first numbered name nothing holds.
bool PutBeside(int dir, const std::string& temporary, const std::string& leaf) {
  constexpr int kNumbers = 9999;
  for (int number = 0; number <= kNumbers; ++number) {
    const std::string name = number == 0 ? leaf : NumberedName(leaf, number);
    if (name.empty()) return false;
    if (RenameWithoutReplacing(dir, temporary.c_str(), name.c_str())) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// Where the files of the folder `held` (open as `folder`) go now: `folder` itself while the
// folder still stands at its path below the store, else a descriptor of whatever folder stands
// there now (the caller closes it), or -1 when none does (moved away, a link put in its place).
constexpr int kFolderUnmoved = -2;
int FolderStandingNow(const StoreDirectory::Folder& held) {
  // The store directory itself is the user's choice, wherever it has gone.
  if (held.relative.empty()) return kFolderUnmoved;
  const int now = held.root->OpenFolder(held.relative);
  struct stat seen;
  if (now >= 0 && ::fstat(now, &seen) == 0 && seen.st_dev == held.device &&
      seen.st_ino == held.inode) {
    ::close(now);
    return kFolderUnmoved;
  }
  held.moved.store(true);
  return now;
}

// Writes all `size` bytes unless the file fails (or `fd` is none); how many went.
std::size_t WriteOut(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (fd >= 0 && done < size) {
    const ssize_t written = ::write(fd, data + done, size - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  return done;
}

class StoreFile final : public OutputFile {
 public:
  StoreFile(std::shared_ptr<const StoreDirectory::Folder> folder, int fd, std::string temporary,
            std::string leaf, bool keepBoth)
      : folderHeld_(std::move(folder)),
        folder_(folderHeld_->fd),
        fd_(fd),
        temporary_(std::move(temporary)),
        leaf_(std::move(leaf)),
        keepBoth_(keepBoth) {}
  ~StoreFile() override { Close(false); }

  int Descriptor() const override { return fd_; }

  void Reserve(std::int64_t size) override {
    // FALLOC_FL_KEEP_SIZE: the size stays what was written, so NAME.part shows what arrived.
    if (fd_ >= 0 && size > 0 && ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, size) == 0)
      reserved_ = true;
  }

  std::size_t Write(const char* data, std::size_t size) override {
    return WriteOut(fd_, data, size);
  }

  bool Close(bool whole) override {
    if (fd_ < 0) return stored_;
    const int fd = fd_;
    fd_ = -1;
    // What was set aside beyond the bytes that arrived goes back (truncating to the size the
    // file has frees the room past its end).
    struct stat written;
    if (reserved_ && !whole && ::fstat(fd, &written) == 0 &&
        ::ftruncate(fd, written.st_size) != 0) {
      // Nothing more to do: the room then goes back when the file is deleted.
    }
    const bool closed = ::close(fd) == 0;
    const int here = FolderNow();
    if (here < 0) return false;  // no folder below the store to put it in: deleted
    // Kept beside: the name is chosen only now, by renames that never replace, so a name taken
    // meanwhile (by another file of the same transfer, too) is passed over.
    if (whole && closed && keepBoth_ && PutBeside(here, temporary_, leaf_)) {
      stored_ = true;
      Release(here);
      return true;
    }
    // renameat replaces the entry NAME whatever it is and fails on a folder; a symbolic link
    // put there while the file arrived stays. The file then stays as NAME.part like any other
    // that could not be put in place.
    if (whole && closed && !keepBoth_ && !IsLink(here, leaf_) &&
        ::renameat(here, temporary_.c_str(), here, leaf_.c_str()) == 0) {
      stored_ = true;
      Release(here);
      return true;
    }
    KeepPart(here);
    Release(here);
    return false;
  }

 private:
  // The folder the file goes into: the one that now stands where its folder stood below the
  // store, with the temporary file moved there when that is no longer the folder it was made
  // in. -1 when there is none (moved away, a link put in its place): the temporary file is then
  // deleted.
  int FolderNow() {
    const int now = FolderStandingNow(*folderHeld_);
    if (now == kFolderUnmoved) return folder_;
    if (now >= 0 && ::renameat(folder_, temporary_.c_str(), now, temporary_.c_str()) == 0)
      return now;
    // Another file system, or no folder at all: nothing of this file may stay where it is.
    ::unlinkat(folder_, temporary_.c_str(), 0);
    if (now >= 0) ::close(now);
    return -1;
  }
  void Release(int here) {
    if (here != folder_) ::close(here);
  }

  void KeepPart(int here) { KeepAsPart(here, temporary_, leaf_); }

  // The folder's descriptor, shared with the store's cache and the other files of the folder.
  const std::shared_ptr<const StoreDirectory::Folder> folderHeld_;
  const int folder_;
  int fd_;
  const std::string temporary_;
  const std::string leaf_;
  const bool keepBoth_;
  bool reserved_ = false;
  bool stored_ = false;
};

// How a file made without a name (O_TMPFILE) is given one: by its descriptor (linkat with
// AT_EMPTY_PATH, which older kernels grant only with CAP_DAC_READ_SEARCH), or through its
// entry in /proc/self/fd.
enum class UnnamedLink { kUntried, kByDescriptor, kThroughProc, kNone };

// Gives the unnamed open file `fd` the name `name` in the folder `dir`, never replacing what
// stands there (errno EEXIST then).
bool LinkUnnamed(int fd, UnnamedLink how, int dir, const char* name) {
  if (how == UnnamedLink::kByDescriptor) return ::linkat(fd, "", dir, name, AT_EMPTY_PATH) == 0;
  char path[40];
  std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
  return ::linkat(AT_FDCWD, path, dir, name, AT_SYMLINK_FOLLOW) == 0;
}

// A file made without a name in its folder and named only once it is closed: whole, it takes
// its name by one link (one change to the folder instead of a create and a rename); cut short,
// NAME.part. No file ever carries a name before it is whole, and one that its process leaves
// behind when killed is gone, not kept as a leftover: meant for bodies written in one go.
class UnnamedStoreFile final : public OutputFile {
 public:
  UnnamedStoreFile(std::shared_ptr<const StoreDirectory::Folder> folder, int fd,
                   UnnamedLink how, std::string leaf, bool keepBoth)
      : folderHeld_(std::move(folder)),
        folder_(folderHeld_->fd),
        fd_(fd),
        how_(how),
        leaf_(std::move(leaf)),
        keepBoth_(keepBoth) {}
  ~UnnamedStoreFile() override { Close(false); }

  int Descriptor() const override { return fd_; }

  std::size_t Write(const char* data, std::size_t size) override {
    return WriteOut(fd_, data, size);
  }

  bool Close(bool whole) override {
    if (fd_ < 0) return stored_;
    int here = FolderStandingNow(*folderHeld_);
    if (here == kFolderUnmoved) here = folder_;
    // No folder below the store to put it in: closed without a name, it is gone.
    if (here >= 0) stored_ = Name(here, whole);
    if (here >= 0 && here != folder_) ::close(here);
    // A local file system reports nothing at close that a write did not; the file is named
    // before it, as an unnamed file is gone once closed.
    ::close(fd_);
    fd_ = -1;
    return stored_;
  }

 private:
  bool Name(int here, bool whole) {
    const char* leaf = leaf_.c_str();
    if (whole && keepBoth_) {
      constexpr int kNumbers = 9999;
      for (int number = 0; number <= kNumbers; ++number) {
        const std::string name = number == 0 ? leaf_ : NumberedName(leaf_, number);
        if (name.empty()) break;
        if (LinkUnnamed(fd_, how_, here, name.c_str())) return true;
        if (errno != EEXIST) break;
      }
    } else if (whole) {
      if (LinkUnnamed(fd_, how_, here, leaf)) return true;
      // The name is taken: what holds it is replaced as by any whole file, by a rename from a
      // temporary name, and a symbolic link stays.
      if (errno == EEXIST && !IsLink(here, leaf)) {
        for (int attempt = 0; attempt < 16; ++attempt) {
          const std::string temporary = TemporaryName(leaf_, FirstTemporaryNumber());
          if (LinkUnnamed(fd_, how_, here, temporary.c_str())) {
            if (::renameat(here, temporary.c_str(), here, leaf) == 0) return true;
            KeepAsPart(here, temporary, leaf_);
            return false;
          }
          if (errno != EEXIST) break;
        }
      }
    }
    // Kept as NAME.part, else NAME.part.1, ...: a link never replaces what stands there.
    constexpr int kPartNumbers = 999;
    for (int number = 0; number <= kPartNumbers; ++number) {
      std::string part = leaf_ + kPartSuffix;
      if (number > 0) part += "." + std::to_string(number);
      if (part.size() > kNameMax) break;
      if (LinkUnnamed(fd_, how_, here, part.c_str()) || errno != EEXIST) break;
    }
    return false;
  }

  const std::shared_ptr<const StoreDirectory::Folder> folderHeld_;
  const int folder_;
  int fd_;
  const UnnamedLink how_;
  const std::string leaf_;
  const bool keepBoth_;
  bool stored_ = false;
};

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// How deep the walk for leftovers goes: one descriptor stays open per level.
constexpr int kLeftoverDepth = 64;

void KeepLeftoversIn(int dir, const std::string& relative, int depth, const timespec& olderThan,
                     const std::function<bool()>& stop, std::vector<Leftover>& done) {
  DIR* listing = ::fdopendir(dir);
  if (!listing) {
    ::close(dir);
    return;
  }
  // The names first, then the work: renames while the listing is read could show an entry
  // twice or not at all.
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  for (const std::string& name : names) {
    if (stop && stop()) break;
    struct stat info;
    if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const std::string path = relative.empty() ? name : relative + "/" + name;
    if (S_ISDIR(info.st_mode)) {
      if (depth >= kLeftoverDepth) continue;
      // O_NOFOLLOW: a link put there since the look is not entered either.
      const int below =
          ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (below >= 0) KeepLeftoversIn(below, path, depth + 1, olderThan, stop, done);
      continue;
    }
    std::string leaf;
    if (!S_ISREG(info.st_mode) || !IsTemporaryName(name, &leaf) ||
        !Before(info.st_mtim, olderThan))
      continue;
    if (info.st_size == 0) {
      if (::unlinkat(dir, name.c_str(), 0) == 0) done.push_back({path, {}});
      continue;
    }
    const std::string part = KeepAsPart(dir, name, leaf);
    if (!part.empty()) done.push_back({path, relative.empty() ? part : relative + "/" + part});
  }
  ::closedir(listing);
}

// /proc/self/stat's start time (clock ticks since boot, field 22) and /proc/stat's boot time.
bool StartFromProc(timespec& start) {
  std::FILE* stat = std::fopen("/proc/self/stat", "re");
  if (!stat) return false;
  char line[1024];
  const bool read = std::fgets(line, sizeof line, stat) != nullptr;
  std::fclose(stat);
  if (!read) return false;
  // The command name in parentheses may hold blanks: fields are counted after its end.
  const char* at = std::strrchr(line, ')');
  if (!at) return false;
  unsigned long long ticks = 0;
  ++at;
  for (int field = 3; field <= 22; ++field) {
    while (*at == ' ') ++at;
    if (field == 22) {
      if (std::sscanf(at, "%llu", &ticks) != 1) return false;
      break;
    }
    at = std::strchr(at, ' ');
    if (!at) return false;
  }
  std::FILE* system = std::fopen("/proc/stat", "re");
  if (!system) return false;
  long long boot = -1;
  while (std::fgets(line, sizeof line, system))
    if (std::sscanf(line, "btime %lld", &boot) == 1) break;
  std::fclose(system);
  const long hertz = ::sysconf(_SC_CLK_TCK);
  if (boot < 0 || hertz <= 0) return false;
  start.tv_sec = static_cast<time_t>(boot + static_cast<long long>(ticks / hertz));
  start.tv_nsec = static_cast<long>((ticks % hertz) * (1000000000LL / hertz));
  return true;
}

long Openat2(int dirfd, const char* path, std::uint64_t flags, std::uint64_t resolve) {
  open_how how{};
  how.flags = flags;
  how.resolve = resolve;
  return ::syscall(SYS_openat2, dirfd, path, &how, sizeof how);
}

}  // namespace

StoreDirectory::Folder::~Folder() {
  if (fd >= 0) ::close(fd);
}

StoreDirectory::Root::~Root() { ::close(fd); }

StoreDirectory::StoreDirectory(int fd, bool openat2)
    : root_(std::make_shared<Root>()), nextTemporary_(FirstTemporaryNumber()) {
  root_->fd = fd;
  root_->openat2 = openat2;
}

StoreDirectory::~StoreDirectory() = default;

std::unique_ptr<StoreDirectory> StoreDirectory::Open(const std::string& nativeRoot) {
  // The store directory's own path is the user's choice: links in it are followed.
  const int fd = ::open(nativeRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::unique_ptr<StoreDirectory>(new StoreDirectory(fd, true));
}

std::unique_ptr<StoreDirectory> StoreDirectory::OpenWithoutOpenat2(const std::string& nativeRoot) {
  std::unique_ptr<StoreDirectory> store = Open(nativeRoot);
  if (store) store->root_->openat2 = false;
  return store;
}

std::unique_ptr<StoreDirectory> StoreDirectory::Another() const {
  const int fd = ::fcntl(root_->fd, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  std::unique_ptr<StoreDirectory> another(new StoreDirectory(fd, root_->openat2));
  another->keepBoth_ = keepBoth_;
  another->unnamedLink_ = unnamedLink_;
  return another;
}

int StoreDirectory::Root::OpenFolder(const std::string& relative) const {
  const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  if (relative.empty()) return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (openat2) {
    const long opened =
        Openat2(fd, relative.c_str(), flags, RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS);
    if (opened >= 0 || errno != ENOSYS) return static_cast<int>(opened);
  }
  // One level at a time, none of them a symbolic link; ".." never gets here.
  int at = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  std::size_t start = 0;
  while (at >= 0 && start < relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    const std::string level = relative.substr(start, end - start);
    start = end + 1;
    if (level.empty() || level == ".") continue;
    if (level == "..") {
      ::close(at);
      errno = EPERM;
      return -1;
    }
    const int next = ::openat(at, level.c_str(), flags | O_NOFOLLOW);
    ::close(at);
    at = next;
  }
  return at;
}

bool StoreDirectory::MakeDirectory(const std::string& relative) {
  std::string folder, leaf;
  Split(relative, folder, leaf);
  if (!UsableLeaf(leaf)) return false;
  const int parent = root_->OpenFolder(folder);
  if (parent < 0) return false;
  const bool made = ::mkdirat(parent, leaf.c_str(), 0777) == 0;
  ::close(parent);
  return made;
}

int StoreDirectory::OpenExisting(const std::string& relative) const {
  std::string folder, leaf;
  Split(relative, folder, leaf);
  if (!UsableLeaf(leaf)) return -1;
  const int parent = root_->OpenFolder(folder);
  if (parent < 0) return -1;
  const int fd = ::openat(parent, leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  ::close(parent);
  struct stat seen;
  if (fd >= 0 && (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode))) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool StoreDirectory::ListFileNames(const std::string& relative,
                                   std::vector<std::string>& names) const {
  names.clear();
  const int fd = root_->OpenFolder(relative);
  if (fd < 0) return false;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return false;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN) continue;
    names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return true;
}

bool StoreDirectory::RemoveExisting(const std::string& relative) {
  std::string folder, leaf;
  Split(relative, folder, leaf);
  if (!UsableLeaf(leaf)) return false;
  const int parent = root_->OpenFolder(folder);
  if (parent < 0) return false;
  struct stat seen;
  const bool removed = ::fstatat(parent, leaf.c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0 &&
                       S_ISREG(seen.st_mode) && ::unlinkat(parent, leaf.c_str(), 0) == 0;
  ::close(parent);
  return removed;
}

std::shared_ptr<const StoreDirectory::Folder> StoreDirectory::FolderOf(
    const std::string& relative) {
  if (!lastFolder_ || lastFolderPath_ != relative || lastFolder_->moved.load()) {
    auto folder = std::make_shared<Folder>();
    folder->fd = root_->OpenFolder(relative);
    struct stat seen;
    if (folder->fd < 0 || ::fstat(folder->fd, &seen) != 0) return nullptr;
    folder->root = root_;
    folder->relative = relative;
    folder->device = seen.st_dev;
    folder->inode = seen.st_ino;
    lastFolder_ = std::move(folder);
    lastFolderPath_ = relative;
  }
  return lastFolder_;
}

std::shared_ptr<const StoreDirectory::Folder> StoreDirectory::FolderForNew(
    const std::string& relative, std::string& leaf) {
  std::string folder;
  Split(relative, folder, leaf);
  if (!UsableLeaf(leaf)) return nullptr;
  std::shared_ptr<const Folder> parent = FolderOf(folder);
  if (!parent) return nullptr;
  // A link of that name in the store is refused whatever it points to, and stays; beside it
  // the file takes another name.
  if (!keepBoth_ && IsLink(parent->fd, leaf)) return nullptr;
  return parent;
}

std::unique_ptr<OutputFile> StoreDirectory::CreateFile(const std::string& relative) {
  std::string leaf;
  std::shared_ptr<const Folder> parent = FolderForNew(relative, leaf);
  if (!parent) return nullptr;
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string temporary = TemporaryName(leaf, nextTemporary_);
    nextTemporary_ = nextTemporary_ * 1664525u + 1013904223u;
    // O_CLOEXEC here rather than a flag set afterwards: no call beyond the open.
    const int fd = ::openat(parent->fd, temporary.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0)
      return std::make_unique<StoreFile>(std::move(parent), fd, std::move(temporary), leaf,
                                         keepBoth_);
    if (errno != EEXIST) break;
    // Taken already: the next names are drawn afresh, not guessed from this one.
    nextTemporary_ = FirstTemporaryNumber();
  }
  return nullptr;
}

std::unique_ptr<OutputFile> StoreDirectory::CreateUnnamedFile(const std::string& relative) {
  auto how = static_cast<UnnamedLink>(unnamedLink_);
  if (how == UnnamedLink::kNone) return CreateFile(relative);
  std::string leaf;
  std::shared_ptr<const Folder> parent = FolderForNew(relative, leaf);
  if (!parent) return nullptr;
  const int flags = O_TMPFILE | O_WRONLY | O_CLOEXEC;
  if (how == UnnamedLink::kUntried) {
    // Whether this file system makes such files and this process can name them, tried once
    // with an empty one under a temporary name.
    const int probe = ::openat(parent->fd, ".", flags, 0666);
    if (probe < 0) {
      if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
        unnamedLink_ = static_cast<int>(UnnamedLink::kNone);
      return CreateFile(relative);
    }
    const std::string temporary = TemporaryName(leaf, nextTemporary_);
    nextTemporary_ = nextTemporary_ * 1664525u + 1013904223u;
    how = UnnamedLink::kNone;
    for (const UnnamedLink tried : {UnnamedLink::kByDescriptor, UnnamedLink::kThroughProc}) {
      if (LinkUnnamed(probe, tried, parent->fd, temporary.c_str())) {
        ::unlinkat(parent->fd, temporary.c_str(), 0);
        how = tried;
        break;
      }
    }
    ::close(probe);
    unnamedLink_ = static_cast<int>(how);
    if (how == UnnamedLink::kNone) return CreateFile(relative);
  }
  const int fd = ::openat(parent->fd, ".", flags, 0666);
  if (fd < 0) return CreateFile(relative);
  return std::make_unique<UnnamedStoreFile>(std::move(parent), fd, how, leaf, keepBoth_);
}

bool IsTemporaryName(const std::string& leaf, std::string* name) {
  // "." + NAME + ".hp-" + 8 lowercase hex digits, as TemporaryName writes them.
  constexpr std::size_t kTail = 12;
  if (leaf.size() < 1 + 1 + kTail || leaf[0] != '.') return false;
  const std::size_t tail = leaf.size() - kTail;
  if (leaf.compare(tail, 4, ".hp-") != 0) return false;
  for (std::size_t i = tail + 4; i < leaf.size(); ++i)
    if (!((leaf[i] >= '0' && leaf[i] <= '9') || (leaf[i] >= 'a' && leaf[i] <= 'f'))) return false;
  if (name) *name = leaf.substr(1, tail - 1);
  return true;
}

std::vector<Leftover> KeepLeftovers(const std::string& nativeRoot, const timespec& olderThan,
                                    const std::function<bool()>& stop) {
  std::vector<Leftover> done;
  // The store directory's own path is the user's choice: links in it are followed.
  const int root = ::open(nativeRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (root >= 0) KeepLeftoversIn(root, {}, 0, olderThan, stop, done);
  return done;
}

timespec ProcessStartTime() {
  static const timespec start = [] {
    timespec found{};
    if (!StartFromProc(found)) ::clock_gettime(CLOCK_REALTIME, &found);
    return found;
  }();
  return start;
}

}  // namespace platform
