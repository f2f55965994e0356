#pragma once
// Writing below the store directory: the directories and files that a received transfer creates.
//
// The store is sealed: it is opened once, and every level and file below it is reached relative
// to that descriptor with symbolic links refused at every level, so that nothing a peer sends,
// and nothing that already lies in the store (a link to a folder or a file elsewhere), leads a
// write outside it. Paths below the store are relative, levels separated by "/", without empty,
// "." or ".." levels (transfer/receive_paths.h makes them).
//
// A file is written under a hidden temporary name in its folder and put in place only once it is
// whole, so an interrupted transfer never replaces a good copy: the rename replaces the directory
// entry of that name (a file, a hard link), never writes through it. A name that is a symbolic
// link in the store is not taken at all: the link stays as it is. What an interrupted file keeps
// goes under a name nothing holds yet (NAME.part, else NAME.part.1, ...), so no file is lost to it.
// A store told to keep both names never replaces anything: a whole file whose name is taken (by
// a file, a folder or a link) goes under the first free numbered name (platform/numbered_name.h).
//
// A folder can be moved while its files arrive (by a local process, out of the store or for a
// link). Before a file is put in place its folder is looked up again below the store: the file
// goes into whatever folder now stands at that path, and when none does (or a link does) it is
// deleted, so that nothing stays outside the store.
#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A file open for writing. Writes are unbuffered, so that a full disk or an I/O error shows at
// the write that meets it and never only later.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Writes the bytes; returns how many reached the file (fewer after a failure).
  virtual std::size_t Write(const char* data, std::size_t size) = 0;
  // Closes the file and puts it where it belongs. With `whole` (every byte arrived and was
  // written) and a close that reports no loss, it replaces what stood under its name (a symbolic
  // link excepted); otherwise what arrived is kept as NAME.part beside it, or NAME.part.1, ...
  // when that is taken, and NAME is left as it was. True when the file now stands whole under
  // its name. A file dropped without Close is kept the same way.
  virtual bool Close(bool whole) = 0;
  // The open file's descriptor, for moving bytes into it inside the kernel; -1 when it has none
  // and only Write reaches it.
  virtual int Descriptor() const { return -1; }
  // Tells the file system how large the file is going to be, so that it sets the room aside at
  // once rather than page by page as the bytes arrive; the file's size stays what was written,
  // and a file kept as NAME.part gives back what it did not use. A refusal changes nothing.
  virtual void Reserve(std::int64_t /*size*/) {}
};

class StoreDirectory {
 public:
  // Opens the store directory by its native path; null when it is no directory that can be
  // opened.
  static std::unique_ptr<StoreDirectory> Open(const std::string& nativeRoot);
  // Without openat2 (or to test the way without it): each level is opened on its own with
  // O_NOFOLLOW.
  static std::unique_ptr<StoreDirectory> OpenWithoutOpenat2(const std::string& nativeRoot);
  ~StoreDirectory();
  // The same store for another thread: its directory (not looked up again by its path), links
  // refused the same way, a folder kept open and temporary names drawn of its own. Null when no
  // descriptor is left.
  std::unique_ptr<StoreDirectory> Another() const;
  StoreDirectory(const StoreDirectory&) = delete;
  StoreDirectory& operator=(const StoreDirectory&) = delete;

  // Creates the directory `relative`, whose parent levels exist; false when it was not created
  // (an existing one included, and a parent that is a symbolic link).
  bool MakeDirectory(const std::string& relative);
  // Starts the file `relative` under a temporary name in its folder; null when it cannot be
  // created there (no such folder, a folder reached through a symbolic link, a name that is a
  // symbolic link while names are replaced, no room).
  std::unique_ptr<OutputFile> CreateFile(const std::string& relative);
  // The same for a body written in one go: the file is made without a name (O_TMPFILE) and
  // takes its name (or NAME.part) only at Close, by one link, with the same outcome as a file
  // of CreateFile: one change to its folder instead of two. A file left unclosed by a process
  // that is killed is gone rather than kept as a leftover. Where the file system makes no such
  // files, or this process cannot name them, CreateFile.
  std::unique_ptr<OutputFile> CreateUnnamedFile(const std::string& relative);
  // Opens the regular file `relative` that the store already holds, for reading, symbolic links
  // refused at every level; -1 when there is none. The caller closes it.
  int OpenExisting(const std::string& relative) const;
  // The names of the entries of the folder `relative` below the store that may be regular files
  // (the file system says so, or does not say), reached with symbolic links refused at every
  // level; false when there is no such folder. One call per folder, where asking for each file
  // would cost a look-up each.
  bool ListFileNames(const std::string& relative, std::vector<std::string>& names) const;
  // Removes the regular file `relative` (not a link, not a folder); false when it did not go.
  bool RemoveExisting(const std::string& relative);

  // Whether a whole file whose name is taken goes beside what holds it, as "NAME (1).EXT",
  // "NAME (2).EXT", ..., rather than replace it. Off when opened; Another() keeps it.
  void KeepBothNames(bool keepBoth) { keepBoth_ = keepBoth; }
  bool keepsBothNames() const { return keepBoth_; }

  // The store directory's descriptor, held by the store and by the folders opened below it.
  struct Root {
    int fd = -1;
    bool openat2 = true;
    ~Root();
    // A descriptor of the folder `relative` below the store, symbolic links refused; -1 on
    // failure.
    int OpenFolder(const std::string& relative) const;
  };
  // An open folder below the store, closed when the store and its last file let go of it.
  struct Folder {
    int fd = -1;
    std::shared_ptr<const Root> root;
    std::string relative;  // where it stood below the store when it was opened
    dev_t device = 0;
    ino_t inode = 0;
    // Set once a file found that the folder no longer stands at `relative`: the store then opens
    // that path afresh for the next file.
    mutable std::atomic<bool> moved{false};
    ~Folder();
  };

 private:
  StoreDirectory(int fd, bool openat2);
  // The folder of the files to create: the last one is kept open while files of the same folder
  // arrive, so that each of them costs one open relative to it (and the look-up of its folder
  // before it is put in place), until a file finds it moved.
  std::shared_ptr<const Folder> FolderOf(const std::string& relative);
  // The folder a new file `relative` goes into, its leaf name in `leaf`; null where no file of
  // that name can be made there.
  std::shared_ptr<const Folder> FolderForNew(const std::string& relative, std::string& leaf);

  std::shared_ptr<Root> root_;
  unsigned nextTemporary_;
  std::string lastFolderPath_;
  std::shared_ptr<const Folder> lastFolder_;
  bool keepBoth_ = false;
  // How files made without a name are named in this store: not tried yet (0), or what the try
  // found (store_files_linux.cpp).
  int unnamedLink_ = 0;
};

// A temporary file that a receiver of an earlier run left below the store (killed, or the machine
// lost power, before it could put the file in place or keep it as NAME.part).
struct Leftover {
  std::string relative;  // where it lay below the store, "/" between levels
  std::string keptAs;    // below the store, where its bytes now are; empty: it held none and went
};

// Whether `leaf` is a temporary name CreateFile makes (".NAME.hp-" and 8 hex digits), and NAME.
bool IsTemporaryName(const std::string& leaf, std::string* name = nullptr);

// Walks the store below `nativeRoot` (folders in it too, symbolic links never followed) for
// regular files under a temporary name whose last change is older than `olderThan`: each one
// that holds bytes is kept as NAME.part beside it (else NAME.part.1, ..., a name nothing holds),
// one that holds none is removed. Only names of that exact form are touched; a file changed
// since `olderThan` may still be written by a receiver that runs now and stays. `stop` (may be
// empty) is asked between entries and ends the walk early when it says so. What was done, in
// the order of the walk.
std::vector<Leftover> KeepLeftovers(const std::string& nativeRoot, const timespec& olderThan,
                                    const std::function<bool()>& stop = {});

// When the running process started, on the wall clock (as file times are kept); the time of
// the first call when the system does not tell.
timespec ProcessStartTime();

// How a receiver opens its files; tests put a failing file in the way with it.
using OutputFileOpener =
    std::function<std::unique_ptr<OutputFile>(StoreDirectory& store, const std::string& relative)>;

}  // namespace platform
