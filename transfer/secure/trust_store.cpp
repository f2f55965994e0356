/*
 * Keeps the paired computers in one text file and no copy in memory: a lookup reads the file
 * afresh, and a change reads the whole list, edits it and writes all of it back. mutex_ is held
 * over that whole round, so two changes made through one store cannot undo each other. Load and
 * Save take no lock themselves; their callers hold it, and as the mutex is not recursive, a
 * changing method calls Load, not List.
 */
#include "transfer/secure/trust_store.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/private_file.h"
#include "platform/user_dirs.h"

namespace transfer::secure {

namespace {

constexpr std::size_t kAddressesKept = 4;

// Keeps empty parts: "a,,b" gives three, and an empty text gives one empty part, not none. For the
// last part `at` is npos, so the count reaches past the end and substr takes the rest.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

// A name goes on one line of the file between tabs: those two characters cannot be in it.
bool NameFits(const std::string& name) {
  return !name.empty() && name.find_first_of("\t\n\r") == std::string::npos;
}

}  // namespace

TrustStore::TrustStore(std::string folder) : file_(std::move(folder) + "/trusted-peers") {}

std::string TrustStore::DefaultFolder() {
  return platform::UserDataHome() + "/" + platform::kProgramDirName;
}

std::vector<TrustedPeer> TrustStore::Load() const {
  std::vector<TrustedPeer> peers;
  std::ifstream in(file_);
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> fields = Split(line, '\t');
    // The address field may be missing, so three fields are enough. A line passed over here is
    // gone after the next Save, which writes only what Load returned.
    if (fields.size() < 3 || fields[0].size() != 64 || !NameFits(fields[2])) continue;
    TrustedPeer peer;
    peer.fingerprint = fields[0];
    peer.alwaysAccept = fields[1] == "1";
    peer.name = fields[2];
    if (fields.size() > 3 && !fields[3].empty()) peer.addresses = Split(fields[3], ',');
    peers.push_back(std::move(peer));
  }
  return peers;
}

bool TrustStore::Save(const std::vector<TrustedPeer>& peers) const {
  std::string text;
  for (const TrustedPeer& peer : peers) {
    text += peer.fingerprint + '\t' + (peer.alwaysAccept ? "1" : "0") + '\t' + peer.name + '\t';
    for (std::size_t i = 0; i < peer.addresses.size(); ++i)
      text += (i ? "," : "") + peer.addresses[i];
    text += '\n';
  }
  platform::MakeDirectories(file_.substr(0, file_.rfind('/')), 0700);
  // Written beside and renamed, so a crash never leaves half a list.
  const std::string temporary = file_ + ".new";
  // The new file lies in the same folder, so the rename stays within one file system; when the
  // write fails, the old list is left as it was.
  return platform::WritePrivateFile(temporary, text) &&
         std::rename(temporary.c_str(), file_.c_str()) == 0;
}

std::vector<TrustedPeer> TrustStore::List() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return Load();
}

std::optional<TrustedPeer> TrustStore::ByFingerprint(const std::string& fingerprint) const {
  for (const TrustedPeer& peer : List())
    if (peer.fingerprint == fingerprint) return peer;
  return std::nullopt;
}

std::optional<TrustedPeer> TrustStore::ByName(const std::string& name) const {
  for (const TrustedPeer& peer : List())
    if (peer.name == name) return peer;
  return std::nullopt;
}

std::optional<TrustedPeer> TrustStore::ByAddress(const std::string& address) const {
  if (address.empty()) return std::nullopt;
  for (const TrustedPeer& peer : List())
    if (std::find(peer.addresses.begin(), peer.addresses.end(), address) != peer.addresses.end())
      return peer;
  return std::nullopt;
}

bool TrustStore::Add(const TrustedPeer& added) {
  if (!NameFits(added.name) || added.fingerprint.size() != 64) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<TrustedPeer> peers = Load();
  // The same name with the same fingerprint is a peer paired again, and passes.
  for (const TrustedPeer& peer : peers)
    if (peer.name == added.name && peer.fingerprint != added.fingerprint) return false;
  // The old record goes whole: its addresses and always-accept choice give way to those in
  // `added`.
  std::erase_if(peers, [&](const TrustedPeer& p) { return p.fingerprint == added.fingerprint; });
  // An address belongs to one computer at a time: the newest pairing takes it.
  for (TrustedPeer& peer : peers)
    std::erase_if(peer.addresses, [&](const std::string& a) {
      return std::find(added.addresses.begin(), added.addresses.end(), a) !=
             added.addresses.end();
    });
  peers.push_back(added);
  return Save(peers);
}

bool TrustStore::Rename(const std::string& from, const std::string& to) {
  if (!NameFits(to)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<TrustedPeer> peers = Load();
  TrustedPeer* found = nullptr;
  for (TrustedPeer& peer : peers) {
    // The loop runs on after `from` is found, since the peer that holds `to` may come later in the
    // list.
    if (peer.name == to && peer.name != from) return false;
    if (peer.name == from) found = &peer;
  }
  if (!found) return false;
  found->name = to;
  return Save(peers);
}

bool TrustStore::SetAlwaysAccept(const std::string& name, bool always) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<TrustedPeer> peers = Load();
  for (TrustedPeer& peer : peers)
    if (peer.name == name) {
      peer.alwaysAccept = always;
      return Save(peers);
    }
  return false;
}

bool TrustStore::Remove(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<TrustedPeer> peers = Load();
  if (std::erase_if(peers, [&](const TrustedPeer& p) { return p.name == name; }) == 0)
    return false;
  return Save(peers);
}

void TrustStore::Seen(const std::string& fingerprint, const std::string& address) {
  if (address.empty()) return;
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<TrustedPeer> peers = Load();
  bool changed = false;
  for (TrustedPeer& peer : peers) {
    if (peer.fingerprint == fingerprint) {
      if (!peer.addresses.empty() && peer.addresses.front() == address) return;
      // A known address moves to the front instead of being listed twice: A,B,C,D seen at C
      // becomes C,A,B,D; seen at E it becomes E,A,B,C and D drops out.
      std::erase(peer.addresses, address);
      peer.addresses.insert(peer.addresses.begin(), address);
      if (peer.addresses.size() > kAddressesKept) peer.addresses.resize(kAddressesKept);
      changed = true;
    } else {
      // The erase stands before the ||, so it runs for this peer even when `changed` is already
      // true.
      changed = std::erase(peer.addresses, address) > 0 || changed;
    }
  }
  if (changed) Save(peers);
}

}  // namespace transfer::secure
