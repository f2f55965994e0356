#pragma once
// The SendList: the files of one send in the order they go out, kept lean so that a million of
// them cost tens of megabytes, not hundreds. Each file is its name, the size the walk found and
// the index of the folder it was found in; a folder is kept once, with the path its files are
// read from and the directory they are sent under. The SendEntry of a file (path, name,
// directory) is made when it is asked for.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/send_entry.h"

namespace transfer {

class SendList {
 public:
  using Folder = std::uint32_t;
  // The size of a file that the walk could not measure.
  static constexpr std::int64_t kUnknownSize = -1;

  SendList() = default;
  SendList(const SendList&) = delete;
  SendList& operator=(const SendList&) = delete;

  // A folder whose files follow: they are read from `prefix` + name (`prefix` a device path that
  // ends in "\") and sent under `directory` ("/" or e.g. "Photos\2010\").
  Folder AddFolder(std::string prefix, std::string directory);
  // A file `name` of `folder`, of `size` bytes when the walk looked at it.
  void Add(Folder folder, std::string_view name, std::int64_t size = kUnknownSize);
  // A file chosen by itself: read from `path`, sent by its name (FileNamePart) under "/".
  void AddChosen(const std::string& path, std::int64_t size = kUnknownSize);

  std::size_t size() const { return files_.size(); }
  bool empty() const { return files_.empty(); }
  void clear();

  SendEntry operator[](std::size_t i) const;
  std::string_view name(std::size_t i) const { return {files_[i].name, files_[i].length}; }
  // The size file i had when the walk looked at it; kUnknownSize when it could not tell.
  std::int64_t size(std::size_t i) const { return files_[i].size; }
  // The folder that file i was found in (or chosen from), its read path (ending in "\") and the
  // directory its files go under.
  Folder folder(std::size_t i) const { return files_[i].folder; }
  const std::string& prefix(std::size_t i) const { return folders_[files_[i].folder].prefix; }
  const std::string& directory(std::size_t i) const { return folders_[files_[i].folder].directory; }

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = SendEntry;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = SendEntry;

    const_iterator() = default;
    SendEntry operator*() const { return (*list_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator was = *this;
      ++i_;
      return was;
    }
    bool operator==(const const_iterator&) const = default;

   private:
    friend class SendList;
    const_iterator(const SendList* list, std::size_t i) : list_(list), i_(i) {}
    const SendList* list_ = nullptr;
    std::size_t i_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, files_.size()}; }

 private:
  struct FolderRecord {
    std::string prefix;
    std::string directory;
  };
  // 24 bytes a file; the name lives in the blocks.
  struct File {
    const char* name;
    std::uint32_t length;
    Folder folder;
    std::int64_t size;
  };

  const char* Keep(std::string_view name);

  std::vector<FolderRecord> folders_;
  // A deque grows in blocks, so a long list is never copied to a new place while it grows.
  std::deque<File> files_;
  // The names, one after another in blocks that never move.
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t blockUsed_ = 0;
  std::size_t blockSize_ = 0;
};

}  // namespace transfer
