#pragma once
// The record of every transfer this user's copies of the program sent and received, kept in an
// SQLite database so that the desktop program and the console program share it: one row per
// finished transfer, written in a transaction of its own, so that a crash (or a kill) loses at
// most the transfer that was in flight. The newest kKept rows are kept; each write trims the
// oldest beyond that.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "transfer/events.h"
#include "transfer/outcome.h"

struct sqlite3;

namespace history {

inline constexpr std::size_t kKept = 10000;

// One transfer as it is recorded.
struct Entry {
  std::int64_t id = 0;  // given by the store; 0 before it is recorded
  // When it began, in milliseconds since 1970 (UTC), and how long it took.
  std::int64_t startedMs = 0;
  std::int64_t durationMs = 0;
  transfer::Side side = transfer::Side::kSend;
  // The other end's dotted address, and its name once the two copies are paired (none before).
  std::string peer;
  std::optional<std::string> peerName;
  // Files and folders that went over, and their bytes; -1 where the end does not know.
  std::int64_t files = -1;
  std::int64_t folders = -1;
  std::int64_t bytes = -1;
  transfer::TransferOutcome outcome;
  // Received: the store folder (native path) it went into. Sent: empty.
  std::string stored;
  // What a received file did to one already there under its name.
  std::string conflict = "replace";
  // Sent: the selection as it was sent (the send's paths), so that it can be sent again.
  std::vector<std::string> selection;
};

// $XDG_STATE_HOME/Halcyonparcels/history.sqlite, else ~/.local/state/Halcyonparcels/...
std::string DefaultPath();

// Stable names of an outcome's end and reason, as they are stored (and printed by --json):
// "complete", "partial", "failed", "cancelled"; "connection-lost", "busy", ... ("" for none).
std::string EndName(transfer::TransferEnd end);
std::string ReasonName(transfer::TransferReason reason);
transfer::TransferEnd EndFromName(const std::string& name);
transfer::TransferReason ReasonFromName(const std::string& name);

// Milliseconds since 1970, now.
std::int64_t NowMs();

class Store {
 public:
  // Opens (and makes, with its folder) the database at `path`; DefaultPath() when empty. It
  // keeps the newest `kept` rows.
  explicit Store(std::string path = {}, std::size_t kept = kKept);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The database could be opened; else error() says why.
  bool ok() const { return db_ != nullptr; }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

  // Records one finished transfer in one transaction and trims to kKept; the row's id, or 0
  // when it could not be written. From any thread.
  std::int64_t Add(const Entry& entry);
  // The newest `limit` rows, the latest start first.
  std::vector<Entry> Newest(std::size_t limit = kKept);
  // One row by id.
  std::optional<Entry> Find(std::int64_t id);

 private:
  bool Exec(const char* sql);

  std::string path_;
  const std::size_t kept_;
  std::string error_;
  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace history
