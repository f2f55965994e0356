/*
 * Stores finished transfers as rows of one SQLite table and turns rows back into Entry values. If
 * the database cannot be opened or set up, the handle stays null, and Add, Newest and Find then
 * answer with 0 or nothing. Those three share one connection under the store's mutex, while Exec
 * takes no lock itself. Side, end and reason are stored as words, and unknown words read back as a
 * fallback value.
 */
#include "history/history.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/user_dirs.h"

namespace history {

using transfer::TransferEnd;
using transfer::TransferReason;

namespace {

// The selection is kept as one text, a path a line: the send's paths never hold a line feed
// (the protocol cannot carry one, and the analysis leaves such names out).
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    if (!joined.empty()) joined += '\n';
    joined += line;
  }
  return joined;
}

// Undoes JoinLines: "a\nbc" gives "a", then the search from offset 2 finds no feed and "bc" is the
// last path. An empty text gives no paths.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

// A relative or empty XDG_STATE_HOME counts as unset, so that variable cannot place the database
// under the working directory.
std::string StateHome() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return state;
  return platform::HomeDirectory() + "/.local/state";
}

// Finalises its statement on every way out of a scope. If preparing fails, s stays null, which
// callers test before stepping.
struct Statement {
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
  ~Statement() { sqlite3_finalize(s); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* s = nullptr;
};

// SQL NULL becomes an empty string. The text is copied because SQLite's pointer does not outlive
// the next step or the finalise.
std::string Column(sqlite3_stmt* s, int column) {
  const unsigned char* text = sqlite3_column_text(s, column);
  return text ? reinterpret_cast<const char*>(text) : std::string();
}

// Read takes these by position, from id at 0 to selection at 13, so a change of order here must be
// made there too.
constexpr const char* kColumns =
    "id, started_ms, duration_ms, direction, peer, peer_name, files, folders, bytes, outcome, "
    "reason, stored, conflict, selection";

Entry Read(sqlite3_stmt* s) {
  Entry e;
  e.id = sqlite3_column_int64(s, 0);
  e.startedMs = sqlite3_column_int64(s, 1);
  e.durationMs = sqlite3_column_int64(s, 2);
  e.side = Column(s, 3) == "received" ? transfer::Side::kReceive : transfer::Side::kSend;
  e.peer = Column(s, 4);
  if (sqlite3_column_type(s, 5) != SQLITE_NULL) e.peerName = Column(s, 5);
  e.files = sqlite3_column_int64(s, 6);
  e.folders = sqlite3_column_int64(s, 7);
  e.bytes = sqlite3_column_int64(s, 8);
  e.outcome = {EndFromName(Column(s, 9)), ReasonFromName(Column(s, 10))};
  e.stored = Column(s, 11);
  e.conflict = Column(s, 12);
  e.selection = SplitLines(Column(s, 13));
  return e;
}

struct ReasonNameRow {
  TransferReason reason;
  const char* name;
};

// These words are stored in the database: if one is changed, older rows that hold it read back as
// kNone. A reason missing here is written as "" and also reads back as kNone.
constexpr ReasonNameRow kReasonNames[] = {
    {TransferReason::kNone, ""},
    {TransferReason::kFilePassedOver, "file-passed-over"},
    {TransferReason::kFileChanged, "file-changed"},
    {TransferReason::kConnectionLost, "connection-lost"},
    {TransferReason::kShortOfTotal, "short-of-total"},
    {TransferReason::kEntrySkipped, "entry-skipped"},
    {TransferReason::kUnconfirmed, "unconfirmed"},
    {TransferReason::kTimedOut, "timed-out"},
    {TransferReason::kPastTotal, "past-total"},
    {TransferReason::kAlreadySending, "already-sending"},
    {TransferReason::kNothingToSend, "nothing-to-send"},
    {TransferReason::kConnectFailed, "connect-failed"},
    {TransferReason::kBusy, "busy"},
    {TransferReason::kNoStorePath, "no-store-path"},
    {TransferReason::kOldVersion, "old-version"},
    {TransferReason::kDeclined, "declined"},
    {TransferReason::kNoRoom, "no-room"},
    {TransferReason::kNotVerified, "not-verified"},
    {TransferReason::kPeerDeclined, "peer-declined"},
    {TransferReason::kPeerMismatch, "peer-mismatch"},
    {TransferReason::kPeerDowngraded, "peer-downgraded"},
    {TransferReason::kPlainRefused, "plain-refused"},
    {TransferReason::kLinkFailed, "link-failed"},
    {TransferReason::kAnalysisCancelled, "analysis-cancelled"},
    {TransferReason::kStopped, "stopped"},
};

}  // namespace

std::string DefaultPath() {
  return StateHome() + "/" + platform::kProgramDirName + "/history.sqlite";
}

std::string EndName(TransferEnd end) {
  switch (end) {
    case TransferEnd::kComplete:
      return "complete";
    case TransferEnd::kPartial:
      return "partial";
    case TransferEnd::kFailed:
      return "failed";
    case TransferEnd::kCancelled:
      return "cancelled";
    case TransferEnd::kAddress:
      return "address";
  }
  return "failed";
}

// Goes through EndName so that each word is spelled once. A new end must join this list, or its
// rows read back as kFailed.
TransferEnd EndFromName(const std::string& name) {
  for (TransferEnd end : {TransferEnd::kComplete, TransferEnd::kPartial, TransferEnd::kFailed,
                          TransferEnd::kCancelled, TransferEnd::kAddress})
    if (EndName(end) == name) return end;
  return TransferEnd::kFailed;
}

std::string ReasonName(TransferReason reason) {
  for (const ReasonNameRow& row : kReasonNames)
    if (row.reason == reason) return row.name;
  return "";
}

TransferReason ReasonFromName(const std::string& name) {
  for (const ReasonNameRow& row : kReasonNames)
    if (name == row.name) return row.reason;
  return TransferReason::kNone;
}

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

Store::Store(std::string path, std::size_t kept)
    : path_(path.empty() ? DefaultPath() : std::move(path)), kept_(kept) {
  const std::size_t slash = path_.rfind('/');
  if (slash != std::string::npos && slash > 0)
    platform::MakeDirectories(path_.substr(0, slash), 0700);
  if (sqlite3_open_v2(path_.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, null only when it could not
    // allocate one. The message belongs to that handle, so it is copied before the close.
    error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  // The desktop program and the console may write at the same moment: the other waits.
  sqlite3_busy_timeout(db_, 5000);
  // Write-ahead logging with a sync at each commit: a finished transfer's row is on the disk
  // when Add returns, whatever happens to the program after. Switching to it, and making the
  // table, can meet another program doing the same, which the busy wait does not cover: those
  // steps are tried again for a while.
  bool ready = false;
  // At most 99 pauses of 20 ms, just under two seconds besides the busy waits. Each attempt can
  // start from the first statement because all three can be repeated.
  for (int attempt = 0; attempt < 100 && !ready; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // AUTOINCREMENT never gives an id out again, even after its row is deleted; the trimming in
    // Add relies on a higher id meaning a later insert.
    ready = Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=FULL") &&
            Exec("CREATE TABLE IF NOT EXISTS transfers ("
                 " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                 " started_ms INTEGER NOT NULL,"
                 " duration_ms INTEGER NOT NULL,"
                 " direction TEXT NOT NULL,"
                 " peer TEXT NOT NULL,"
                 " peer_name TEXT,"
                 " files INTEGER NOT NULL,"
                 " folders INTEGER NOT NULL,"
                 " bytes INTEGER NOT NULL,"
                 " outcome TEXT NOT NULL,"
                 " reason TEXT NOT NULL,"
                 " stored TEXT NOT NULL,"
                 " conflict TEXT NOT NULL,"
                 " selection TEXT NOT NULL)");
    if (!ready && sqlite3_errcode(db_) != SQLITE_BUSY && sqlite3_errcode(db_) != SQLITE_LOCKED)
      break;
  }
  if (!ready) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

Store::~Store() { sqlite3_close(db_); }

// Locks nothing: Add calls it with the mutex held, and the constructor before another thread can
// have the store. The message is copied before SQLite's buffer is freed.
bool Store::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error_ = message ? message : sqlite3_errmsg(db_);
  sqlite3_free(message);
  return false;
}

std::int64_t Store::Add(const Entry& e) {
  std::lock_guard<std::mutex> lock(mutex_);
  // IMMEDIATE takes the write lock at the start, so the wait for another writer happens here and
  // not halfway through. If it fails, there is no transaction to roll back.
  if (!db_ || !Exec("BEGIN IMMEDIATE")) return 0;
  std::int64_t id = 0;
  {
    // The inner block finalises the insert before COMMIT or ROLLBACK. If preparing failed, the
    // binds only return errors and id stays 0.
    Statement insert(db_,
                     "INSERT INTO transfers (started_ms, duration_ms, direction, peer, peer_name,"
                     " files, folders, bytes, outcome, reason, stored, conflict, selection)"
                     " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)");
    sqlite3_stmt* s = insert.s;
    const std::string end = EndName(e.outcome.end), reason = ReasonName(e.outcome.reason);
    const std::string selection = JoinLines(e.selection);
    sqlite3_bind_int64(s, 1, e.startedMs);
    sqlite3_bind_int64(s, 2, e.durationMs);
    sqlite3_bind_text(s, 3, e.side == transfer::Side::kReceive ? "received" : "sent", -1,
                      SQLITE_STATIC);
    sqlite3_bind_text(s, 4, e.peer.c_str(), -1, SQLITE_TRANSIENT);
    if (e.peerName)
      sqlite3_bind_text(s, 5, e.peerName->c_str(), -1, SQLITE_TRANSIENT);
    else
      sqlite3_bind_null(s, 5);
    sqlite3_bind_int64(s, 6, e.files);
    sqlite3_bind_int64(s, 7, e.folders);
    sqlite3_bind_int64(s, 8, e.bytes);
    sqlite3_bind_text(s, 9, end.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 10, reason.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 11, e.stored.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 12, e.conflict.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 13, selection.c_str(), -1, SQLITE_TRANSIENT);
    if (s && sqlite3_step(s) == SQLITE_DONE) id = sqlite3_last_insert_rowid(db_);
  }
  // The message is read before ROLLBACK, which would replace it on the connection.
  if (id == 0) {
    error_ = sqlite3_errmsg(db_);
    Exec("ROLLBACK");
    return 0;
  }
  // Counted from the newest id, the row at offset kept_ is the first one too many. With kept_ 3
  // and ids 1 to 4 that is id 1, so only it goes; with three rows or fewer the subquery is NULL,
  // the comparison is never true and nothing is deleted.
  const std::string trim = "DELETE FROM transfers WHERE id <= (SELECT id FROM transfers ORDER BY "
                           "id DESC LIMIT 1 OFFSET " + std::to_string(kept_) + ")";
  // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail; rolling
  // back also takes the new row away.
  if (!Exec(trim.c_str()) || !Exec("COMMIT")) {
    Exec("ROLLBACK");
    return 0;
  }
  return id;
}

// Sorted by start, while ids follow the moment of recording: a transfer started at 1000 with id 2
// comes after one started at 2000 with id 1. Equal starts put the higher id first.
std::vector<Entry> Store::Newest(std::size_t limit) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Entry> rows;
  if (!db_) return rows;
  const std::string sql = std::string("SELECT ") + kColumns +
                          " FROM transfers ORDER BY started_ms DESC, id DESC LIMIT " + std::to_string(limit);
  Statement select(db_, sql.c_str());
  while (select.s && sqlite3_step(select.s) == SQLITE_ROW) rows.push_back(Read(select.s));
  return rows;
}

std::optional<Entry> Store::Find(std::int64_t id) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!db_) return std::nullopt;
  const std::string sql = std::string("SELECT ") + kColumns + " FROM transfers WHERE id = ?";
  Statement select(db_, sql.c_str());
  if (!select.s) return std::nullopt;
  sqlite3_bind_int64(select.s, 1, id);
  if (sqlite3_step(select.s) != SQLITE_ROW) return std::nullopt;
  return Read(select.s);
}

}  // namespace history
