#pragma once
// The one interface through which the engine (receiver, sends, discovery) speaks to the program
// that drives it, and asks it for what only the program knows at the moment it is needed.
//
// The main window adapts it to its status line, bar, buttons, fields and boxes; the console
// prints it; tests record it. Every operation may be called from any engine thread, and none of
// them may wait for the user: an error is told and forgotten, and a question is answered later
// through its reply.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

#include "transfer/outcome.h"

namespace transfer {

// Which end of a transfer this copy was.
enum class Side { kSend, kReceive };

// A question the receiver asks before it stores a transfer: `peer` (dotted address, empty when it
// cannot be had) wants to send `total` bytes. `withdrawn` is requested, from the connection's
// thread, when the question no longer stands: the sender gave up or vanished (it reset the
// connection) or the receiver was stopped. The connection has then ended as not accepted, and a
// view takes the question off the screen.
struct ConsentRequest {
  std::string peer;
  std::int64_t total = 0;
  std::stop_token withdrawn{};
  // What the transfer will do with names the store already holds, so the question can say it.
  NameTaken whenNameTaken = NameTaken::kReplace;
};
// Called once with the answer, from any thread; true stores the transfer. A reply that comes
// after the question was withdrawn, or after the connection has ended, changes nothing.
using ConsentReply = std::function<void(bool accept)>;

// A copy at `peer` (dotted address) asks to pair: both users compare `code` (six digits, the same
// on both screens) and answer. `proposedName` is how the peer names itself; the answer gives the
// name to pin it under. On the side that asked (PairWith) `peer` is the address it asked. As
// with consent, `withdrawn` is requested when the question no longer stands.
struct PairingRequest {
  std::string peer;
  std::string proposedName;
  std::string code;
  std::string fingerprint;  // the peer's certificate, 64 hex digits
  std::stop_token withdrawn{};
};
// Called once, from any thread: `accept` with the name (UTF-8; empty: proposedName).
using PairingReply = std::function<void(bool accept, const std::string& name)>;

// Who is at the other end of a transfer, told when the transfer begins (Events::LinkStarted) and
// again with its end (TransferOutcome::link).
struct LinkInfo {
  bool secure = false;      // TLS 1.3 between two copies; false: the plain protocol
  bool paired = false;      // the peer is pinned in the trust store
  std::string peerName;     // its name there when paired, else empty
  std::string fingerprint;  // its certificate's SHA-256 when secure, else empty
  bool kernelTls = false;   // the record layer runs in the kernel (kTLS)
  bool operator==(const LinkInfo&) const = default;
};

// What a received transfer brought: the files that arrived whole, the folders made for it and the
// file bytes stored.
struct ReceivedTally {
  std::int32_t files = 0;
  std::int32_t folders = 0;
  std::int64_t bytes = 0;
};

class Events {
 public:
  virtual ~Events() = default;

  // What the user is told. Texts are UTF-8.
  // The status line.
  virtual void Status(const std::string& text) = 0;
  // A status that says something was not done ("Some files may not sent.", "Canceled.").
  virtual void FailureStatus(const std::string& text) { Status(text); }
  // The progress bar, 0 to 100.
  virtual void Progress(int percent) = 0;
  // A transfer runs (Stop enabled, Send disabled) or none does.
  virtual void Busy(bool busy) = 0;
  // An error that ends what was asked for; the view shows it and the engine goes on at once.
  virtual void Error(const std::string& text) = 0;
  // How a send or a received connection ended; `peer` is the other end's dotted address (empty
  // when unknown).
  virtual void Ended(Side side, const std::string& peer, const TransferOutcome& outcome) {
    (void)side, (void)peer, (void)outcome;
  }
  // A transfer's link is settled, before its first file: secure or plain, and with whom.
  // Right before Ended, for a received connection that was a transfer: what it brought.
  virtual void Received(const std::string& peer, const ReceivedTally& tally) {
    (void)peer, (void)tally;
  }
  virtual void LinkStarted(Side side, const std::string& peer, const LinkInfo& link) {
    (void)side, (void)peer, (void)link;
  }

  // What discovery and address announcements bring.
  // A peer offered itself as the recipient: `replace` when it asks to be taken even over an
  // address the user already has ("request", an announcement with the replace flag), else only
  // when there is none.
  virtual void RecipientOffered(const std::string& address, bool replace) {
    (void)address, (void)replace;
  }
  // A peer told its address in an address announcement (the bytes it sent): the program may
  // count it among the peers heard.
  virtual void PeerAnnounced(const std::string& address) { (void)address; }
  // A peer was heard (dotted address), with its host name when one is known (else empty): it is
  // now the newest of the peers heard in this run. Later perhaps its name comes.
  virtual void PeerHeard(const std::string& address, const std::string& host) {
    (void)address, (void)host;
  }
  virtual void PeerNamed(const std::string& address, const std::string& host) {
    (void)address, (void)host;
  }

  // The walk of a send's selection: it starts with `entries` entries to expand, has expanded
  // `done`, and has ended. `cancel` stops that send alone.
  virtual void AnalysisStarted(std::size_t entries, std::stop_source cancel) {
    (void)entries, (void)cancel;
  }
  virtual void AnalysisProgress(std::size_t done) { (void)done; }
  virtual void AnalysisEnded() {}

  // What only the program knows, asked when it is needed.
  // The store folder (native path, local encoding) for a connection that begins; empty when
  // none is set, which refuses that transfer.
  virtual std::string StoreRoot() = 0;
  // This computer's own address as peers are told it (dotted text); empty when there is none.
  virtual std::string OwnAddress() { return {}; }
  // What an incoming transfer does with names the store already holds; asked once as the
  // connection begins, beside StoreRoot.
  virtual NameTaken WhenNameTaken() { return NameTaken::kReplace; }
  // Whether an incoming transfer must be accepted first.
  virtual bool ConsentWanted() { return false; }
  // Asks whether to store the transfer; a program that cannot ask anybody says no.
  virtual void AskConsent(const ConsentRequest& request, ConsentReply reply) {
    (void)request;
    reply(false);
  }
  // Asks whether to pair; a program that cannot ask anybody says no.
  virtual void AskPairing(const PairingRequest& request, PairingReply reply) {
    (void)request;
    reply(false, {});
  }
};

}  // namespace transfer
