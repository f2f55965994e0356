/*
 * Turns a transfer's outcome into an Entry and writes it through one Store that the process keeps
 * open. SentEntry and ReceivedEntry only gather values and touch no database; the id in their
 * Entry stays 0, and the row's id is what Record returns. Record passes over outcomes that
 * IsTransfer rejects, and its static mutex is held from the path check to the trace.
 */
#include "history/record.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/trace.h"

namespace history {

Entry SentEntry(const transfer::SendRequest& request, const transfer::Send& send,
                const transfer::TransferOutcome& outcome, std::int64_t startedMs) {
  Entry e;
  e.side = transfer::Side::kSend;
  e.startedMs = startedMs;
  // Both times come from the wall clock; if it was set back in between, the negative difference is
  // recorded as 0.
  e.durationMs = std::max<std::int64_t>(0, NowMs() - startedMs);
  e.peer = request.address;
  e.outcome = outcome;
  if (outcome.link.paired) e.peerName = outcome.link.peerName;
  e.selection = request.selection;
  const transfer::SendTally tally = send.tally();
  e.files = tally.files;
  e.bytes = tally.bytes;
  e.folders = static_cast<std::int64_t>(send.plan().directoryList.size());
  return e;
}

Entry ReceivedEntry(const std::string& peer, const transfer::TransferOutcome& outcome,
                    const std::string& storeRoot, std::int64_t startedMs,
                    const transfer::ReceivedTally& tally) {
  Entry e;
  e.side = transfer::Side::kReceive;
  e.startedMs = startedMs;
  e.durationMs = std::max<std::int64_t>(0, NowMs() - startedMs);
  e.peer = peer;
  e.outcome = outcome;
  if (outcome.link.paired) e.peerName = outcome.link.peerName;
  e.conflict = outcome.whenNameTaken == transfer::NameTaken::kKeepBoth ? "keep-both" : "replace";
  e.stored = storeRoot;
  e.files = tally.files;
  e.folders = tally.folders;
  e.bytes = tally.bytes;
  return e;
}

bool IsTransfer(const transfer::TransferOutcome& outcome) {
  return outcome.end != transfer::TransferEnd::kAddress;
}

std::int64_t Record(const Entry& entry) {
  if (!IsTransfer(entry.outcome)) return 0;
  // One connection for the process, shared by every thread that records (the store serialises
  // them), so that the sends of one program never wait for each other's locks; it is opened
  // again when the place has changed.
  static std::mutex mutex;
  static std::unique_ptr<Store> shared;
  std::lock_guard<std::mutex> lock(mutex);
  const std::string path = DefaultPath();
  // A store that failed to open is tried again at the next call, while a failed Add alone keeps
  // the connection. The reset closes the old database before the new one is opened.
  if (!shared || !shared->ok() || shared->path() != path) {
    shared.reset();
    shared = std::make_unique<Store>(path);
  }
  const std::int64_t id = shared->Add(entry);
  if (id == 0) Trace("history: cannot record in " + shared->path() + ": " + shared->error());
  return id;
}

}  // namespace history
