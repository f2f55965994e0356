#pragma once
// The computers this copy has paired with: each pinned by the SHA-256 fingerprint of its
// certificate and named by the user. Kept in the per-user data folder
// ($XDG_DATA_HOME/Halcyonparcels/trusted-peers), owner-only (0600), one peer per line:
//   FINGERPRINT<TAB>ALWAYS(0|1)<TAB>NAME<TAB>ADDRESS[,ADDRESS...]
// written whole and atomically on every change. Thread-safe: every call takes the lock, and a
// list handed out is a copy.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace transfer::secure {

struct TrustedPeer {
  std::string name;                    // the user's name for it, UTF-8, unique in the store
  std::string fingerprint;             // 64 lower-case hex digits: SHA-256 of its certificate (DER)
  std::vector<std::string> addresses;  // dotted addresses it was last seen at, newest first
  bool alwaysAccept = false;           // its transfers skip "Ask before receiving"
  bool operator==(const TrustedPeer&) const = default;
};

class TrustStore {
 public:
  // The store file below `folder` (native path); the folder is made (0700) when a peer is added.
  explicit TrustStore(std::string folder);
  // $XDG_DATA_HOME/Halcyonparcels (platform::UserDataHome()).
  static std::string DefaultFolder();

  std::vector<TrustedPeer> List() const;
  std::optional<TrustedPeer> ByFingerprint(const std::string& fingerprint) const;
  std::optional<TrustedPeer> ByName(const std::string& name) const;
  // The peer last seen at `address`, if any.
  std::optional<TrustedPeer> ByAddress(const std::string& address) const;

  // Pins a peer (replacing one with the same fingerprint); false when the name is taken by
  // another peer or the file cannot be written.
  bool Add(const TrustedPeer& peer);
  // False when `from` is unknown, `to` is empty or taken, or the file cannot be written.
  bool Rename(const std::string& from, const std::string& to);
  bool SetAlwaysAccept(const std::string& name, bool always);
  // Unpairs it; false when unknown.
  bool Remove(const std::string& name);
  // Notes that the pinned peer with `fingerprint` was seen at `address`.
  void Seen(const std::string& fingerprint, const std::string& address);

 private:
  std::vector<TrustedPeer> Load() const;
  bool Save(const std::vector<TrustedPeer>& peers) const;

  const std::string file_;
  mutable std::mutex mutex_;
};

}  // namespace transfer::secure
