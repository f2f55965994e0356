#pragma once
// What the desktop program drives: the engine's receiver, discovery and the send that runs,
// owned here, and the adapter that turns the engine's events into the main window's status line,
// bar, buttons, fields and boxes. RunProgram makes one for the run and installs it; the main
// window reaches it through CurrentSession(). The destructor stops everything and joins every
// thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "app/analysis_dialog.h"
#include "app/run_transfers.h"
#include "app/send_events.h"
#include "discovery/discovery.h"
#include "transfer/events.h"
#include "transfer/receiver.h"
#include "transfer/secure/link.h"
#include "transfer/secure/pairing.h"
#include "transfer/sender.h"

namespace app {

// The engine's events shown in the main window (dialog 101): the status line (110), the bar
// (113), Send and Stop, the recipient field (122) and its drop-down, the store path (123), and
// boxes that the engine never waits for. Every operation may be called from any thread.
class MainWindowEvents : public transfer::Events {
 public:
  void Status(const std::string& text) override;
  void Progress(int percent) override;
  void Busy(bool busy) override;
  // Idle state, then a topmost "Error!" box over the main window, shown on the UI thread.
  void Error(const std::string& text) override;
  void Ended(transfer::Side side, const std::string& peer,
             const transfer::TransferOutcome& outcome) override;
  void RecipientOffered(const std::string& address, bool replace) override;
  void PeerAnnounced(const std::string& address) override;
  void PeerHeard(const std::string& address, const std::string& host) override;
  void PeerNamed(const std::string& address, const std::string& host) override;
  void AnalysisStarted(std::size_t entries, std::stop_source cancel) override;
  void AnalysisProgress(std::size_t done) override;
  void AnalysisEnded() override;
  // Field 123, when it holds a path the local encoding can carry exactly.
  std::string StoreRoot() override;
  // Field 121.
  std::string OwnAddress() override;
  // The "KeepBothNames" setting, read at each transfer.
  transfer::NameTaken WhenNameTaken() override;
  bool ConsentWanted() override;
  // "ADDRESS wants to send you SIZE. Accept?" with Yes and No, and below it what a name already
  // taken comes to.
  void AskConsent(const transfer::ConsentRequest& request, transfer::ConsentReply reply) override;
  // The pairing dialog (141), answered through `reply`.
  void AskPairing(const transfer::PairingRequest& request, transfer::PairingReply reply) override;
  // Busy(true) takes the lock down; this puts it up beside the status line for a secure link,
  // with the peer's name (its address when it is not paired).
  void LinkStarted(transfer::Side side, const std::string& peer,
                   const transfer::LinkInfo& link) override;

  // Where heard peers are noted; none: nowhere.
  void SetDiscovery(discovery::Discovery* discovery);
  // Takes the analysis dialog down (shutdown).
  void EndAnalysis() { analysis_.End(); }

 private:
  std::mutex mutex_;
  discovery::Discovery* discovery_ = nullptr;  // guarded by mutex_
  // The analysis dialog of the send that runs; one send runs at a time.
  AnalysisDialog analysis_;
};

struct SessionOptions {
  // Discovery's settings; the program takes the defaults.
  discovery::DiscoveryConfig discovery;
  // The secure link to other copies, for the receiver and every send; none: the plain protocol
  // only, and no pairing.
  std::shared_ptr<transfer::secure::SecureLink> link;
};

class Session {
 public:
  explicit Session(SessionOptions options = {});
  // Shutdown().
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  MainWindowEvents& events() { return events_; }
  discovery::Discovery& discovery() { return discovery_; }

  // Starts the receiver on `port` (0: one the system chooses), once: "Server starting", then
  // "Server running" or the error.
  transfer::ServerStart StartReceiver(std::uint16_t port = transfer::kTransferPort);
  transfer::Receiver* receiver() { return receiver_.get(); }

  // Starts a send on a thread of its own; while one runs, refuses with "A send is already
  // running." and returns false.
  bool StartSend(transfer::SendRequest request);
  // Starts one send for each request (each recipient) at once, each on its own thread with its
  // own connection, stop and outcome; one request is StartSend. Refused as StartSend is while a
  // send runs.
  bool StartSends(std::vector<transfer::SendRequest> requests);
  // Sends again what went to the recipients of the last group of sends that did not confirm
  // (with a plain peer, the whole selection), or, with `row` (a row of the run's transfers),
  // that row's send; the status line says that the whole selection goes again. False when
  // there is nothing to send again or a send runs.
  bool SendAgain(int row = 0);
  // The run's transfers, as the main window's list shows them.
  RunTransfers& transfers() { return transfers_; }
  // The main window's Stop: the running send and the transfer being received, then "Canceled.".
  void Stop();
  // A send or a receive runs.
  bool Busy() const;
  // The last send, running or ended (the first of the last group); none before the first.
  transfer::Send* send();
  // The sends of the last group, running or ended.
  std::size_t sendCount() const;

  // The secure link; none when the session has none.
  transfer::secure::SecureLink* link() const { return options_.link.get(); }
  // Pairs with the copy at `address` on a thread of its own, asking through the pairing dialog;
  // the status line tells how it ended. False when there is no link, or a pairing runs already.
  bool StartPairing(const std::string& address, std::uint16_t port = transfer::kTransferPort);
  bool Pairing() const;

  // Runs `work` (the banner's download) on a thread of this session, which Shutdown stops and
  // joins.
  void StartBackground(std::function<void(std::stop_token)> work);

  // Stops every transfer, discovery and the background work, and joins their threads.
  // Idempotent.
  void Shutdown();

 private:
  const SessionOptions options_;
  // One send of a group, with the events that are its own.
  struct SendSlot {
    int row = 0;
    std::unique_ptr<SendRowEvents> events;
    std::unique_ptr<transfer::Send> send;
  };

  bool RunningLocked() const;

  MainWindowEvents events_;
  RunTransfers transfers_;
  ReceiveRowEvents receiveEvents_{events_, transfers_};
  discovery::Discovery discovery_;
  std::unique_ptr<transfer::Receiver> receiver_;
  mutable std::mutex mutex_;
  // The last group of sends and what they share; guarded by mutex_. The group outlives the
  // sends' threads (joined before it goes).
  std::vector<SendSlot> sends_;
  std::unique_ptr<SendGroup> group_;
  int groups_ = 0;
  std::jthread pairing_;                   // guarded by mutex_
  std::shared_ptr<std::atomic<bool>> pairingRuns_ = std::make_shared<std::atomic<bool>>(false);
  std::vector<std::jthread> background_;  // guarded by mutex_
};

// The session the main window drives; none when nobody installed one.
Session* CurrentSession();
void InstallSession(Session* session);

}  // namespace app
