#pragma once
// The events of each send and of the receiver as the desktop program takes them: each transfer
// has its row in the run's transfers list and its row in the history. A send alone speaks to the
// main window as it always has; sends to several recipients at once share it: the bar shows
// them together, the status line sums them up, and each one's texts and errors go to its own
// row instead of boxes over one another.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/run_transfers.h"
#include "transfer/events.h"
#include "transfer/sender.h"

namespace app {

// Hands every event on to `target`; the classes below change what they add.
class ForwardingEvents : public transfer::Events {
 public:
  explicit ForwardingEvents(transfer::Events& target) : target_(target) {}
  void Status(const std::string& text) override { target_.Status(text); }
  void FailureStatus(const std::string& text) override { target_.FailureStatus(text); }
  void Progress(int percent) override { target_.Progress(percent); }
  void Busy(bool busy) override { target_.Busy(busy); }
  void Error(const std::string& text) override { target_.Error(text); }
  void Ended(transfer::Side side, const std::string& peer,
             const transfer::TransferOutcome& outcome) override {
    target_.Ended(side, peer, outcome);
  }
  void Received(const std::string& peer, const transfer::ReceivedTally& tally) override {
    target_.Received(peer, tally);
  }
  void LinkStarted(transfer::Side side, const std::string& peer,
                   const transfer::LinkInfo& link) override {
    target_.LinkStarted(side, peer, link);
  }
  void RecipientOffered(const std::string& address, bool replace) override {
    target_.RecipientOffered(address, replace);
  }
  void PeerAnnounced(const std::string& address) override { target_.PeerAnnounced(address); }
  void PeerHeard(const std::string& address, const std::string& host) override {
    target_.PeerHeard(address, host);
  }
  void PeerNamed(const std::string& address, const std::string& host) override {
    target_.PeerNamed(address, host);
  }
  void AnalysisStarted(std::size_t entries, std::stop_source cancel) override {
    target_.AnalysisStarted(entries, std::move(cancel));
  }
  void AnalysisProgress(std::size_t done) override { target_.AnalysisProgress(done); }
  void AnalysisEnded() override { target_.AnalysisEnded(); }
  std::string StoreRoot() override { return target_.StoreRoot(); }
  std::string OwnAddress() override { return target_.OwnAddress(); }
  transfer::NameTaken WhenNameTaken() override { return target_.WhenNameTaken(); }
  bool ConsentWanted() override { return target_.ConsentWanted(); }
  void AskConsent(const transfer::ConsentRequest& request,
                  transfer::ConsentReply reply) override {
    target_.AskConsent(request, std::move(reply));
  }
  void AskPairing(const transfer::PairingRequest& request,
                  transfer::PairingReply reply) override {
    target_.AskPairing(request, std::move(reply));
  }

 protected:
  transfer::Events& target_;
};

// The receiver's events: the main window's, and a row for each received transfer.
class ReceiveRowEvents : public ForwardingEvents {
 public:
  ReceiveRowEvents(transfer::Events& main, RunTransfers& rows) : ForwardingEvents(main), rows_(rows) {}
  void Status(const std::string& text) override;
  void Progress(int percent) override;
  void Busy(bool busy) override;
  void Received(const std::string& peer, const transfer::ReceivedTally& tally) override;
  void Ended(transfer::Side side, const std::string& peer,
             const transfer::TransferOutcome& outcome) override;

 private:
  RunTransfers& rows_;
  transfer::ReceivedTally tally_;  // of the connection that ends next; guarded by mutex_
  std::mutex mutex_;
  int row_ = 0;  // the row of the transfer being received
  std::int64_t startedMs_ = 0;
  std::string storeRoot_;
};

// The sends started together: how many still run, their bars and their ends.
class SendGroup {
 public:
  SendGroup(int number, std::size_t sends) : number_(number), percents_(sends, 0), ends_(sends) {}
  int number() const { return number_; }
  std::size_t size() const { return percents_.size(); }
  void Progress(std::size_t index, int percent);
  void Busy(bool busy);
  // The status line sums the group up after each change of a send's state.
  void ShowSummary();
  void Ended(std::size_t index, const transfer::TransferOutcome& outcome);

 private:
  const int number_;
  std::mutex mutex_;
  std::vector<int> percents_;
  std::vector<std::optional<transfer::TransferOutcome>> ends_;
  int busy_ = 0;
};

// One send's events: its row, its history row, and the main window (alone) or its group.
class SendRowEvents : public ForwardingEvents {
 public:
  // `group`: null for a send alone.
  SendRowEvents(transfer::Events& main, RunTransfers& rows, int row, SendGroup* group,
                std::size_t index, transfer::SendRequest request);
  // The send these events are of, before it starts: its plan and tally are read at its end.
  void SetSend(const transfer::Send* send) { send_ = send; }

  void Status(const std::string& text) override;
  void FailureStatus(const std::string& text) override;
  void Progress(int percent) override;
  void Busy(bool busy) override;
  void Error(const std::string& text) override;
  void Ended(transfer::Side side, const std::string& peer,
             const transfer::TransferOutcome& outcome) override;
  void AnalysisStarted(std::size_t entries, std::stop_source cancel) override;
  void AnalysisProgress(std::size_t done) override;
  void AnalysisEnded() override;

 private:
  RunTransfers& rows_;
  const int row_;
  SendGroup* const group_;
  const std::size_t index_;
  const transfer::SendRequest request_;
  const std::int64_t startedMs_;
  const transfer::Send* send_ = nullptr;
  std::atomic<int> shownPercent_{-1};
  std::atomic<bool> busy_{false};
};

// The speed that a status line such as "Sending (512 kb/sec)" carries, for the list; empty for
// one without.
std::wstring SpeedOfStatus(const std::string& status);

}  // namespace app
