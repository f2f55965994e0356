/*
 * Stores a send's files as small records that point into shared storage: name bytes packed into
 * blocks, and folder paths kept once and reached by index. Adding a file copies its name through
 * Keep; operator[] joins prefix and name again into a full entry. The pointers and indexes hold
 * until clear, which drops records and blocks together.
 */
#include "transfer/send_list.h"

#include <algorithm>
#include <cstring>

#include "transfer/text.h"

namespace transfer {

namespace {

constexpr std::size_t kNameBlockBytes = 64 * 1024;

}  // namespace

SendList::Folder SendList::AddFolder(std::string prefix, std::string directory) {
  folders_.push_back(FolderRecord{std::move(prefix), std::move(directory)});
  return static_cast<Folder>(folders_.size() - 1);
}

void SendList::Add(Folder folder, std::string_view name, std::int64_t size) {
  files_.push_back(File{Keep(name), static_cast<std::uint32_t>(name.size()), folder, size});
}

void SendList::AddChosen(const std::string& path, std::int64_t size) {
  const std::string name = FileNamePart(path);
  std::string prefix = path.substr(0, path.size() - name.size());
  // Files chosen one by one mostly come from one folder: they share its record.
  if (folders_.empty() || folders_.back().prefix != prefix || folders_.back().directory != "/")
    AddFolder(std::move(prefix), "/");
  Add(static_cast<Folder>(folders_.size() - 1), name, size);
}

void SendList::clear() {
  folders_.clear();
  files_.clear();
  files_.shrink_to_fit();
  blocks_.clear();
  blockUsed_ = blockSize_ = 0;
}

SendEntry SendList::operator[](std::size_t i) const {
  const File& file = files_[i];
  const FolderRecord& folder = folders_[file.folder];
  SendEntry entry;
  entry.name.assign(file.name, file.length);
  entry.path.reserve(folder.prefix.size() + file.length);
  entry.path = folder.prefix;
  entry.path += entry.name;
  entry.directory = folder.directory;
  return entry;
}

const char* SendList::Keep(std::string_view name) {
  // Without this, an empty first name would pass the room check below and reach blocks_.back()
  // with no block there.
  if (name.empty()) return "";
  // A name is never split: with 65,530 of 65,536 bytes used, a 10-byte name starts a new block and
  // the last 6 bytes stay unused.
  if (blockSize_ - blockUsed_ < name.size()) {
    blockSize_ = std::max(kNameBlockBytes, name.size());
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
    blockUsed_ = 0;
  }
  char* kept = blocks_.back().get() + blockUsed_;
  std::memcpy(kept, name.data(), name.size());
  blockUsed_ += name.size();
  return kept;
}

}  // namespace transfer
