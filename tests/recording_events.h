/*
 * Turns the engine's callbacks into lists a test can read while a transfer is still running.
 * Callbacks append under one mutex, and the accessors return copies made under the same mutex, so
 * a list a test holds no longer changes. The engine's questions are answered from fields the test
 * sets beforehand, each read at the moment of the question. Two callbacks also run code from
 * outside, the analysis hook and the consent reply, and both do so only after the mutex is
 * released.
 */
#pragma once
// The engine's listener as tests want it: every event recorded in order, and the answers the
// engine asks for (store root, own address, consent) set by the test. Thread-safe; wait on what
// it recorded with WaitFor.
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "transfer/events.h"
#include "transfer/outcome.h"

namespace hptest {

class RecordingEvents : public transfer::Events {
 public:
  // Holds its own copies of what the callback got by reference, so an entry can be read long after
  // the callback has returned.
  struct End {
    transfer::Side side;
    std::string peer;
    transfer::TransferOutcome outcome;
  };
  struct Offer {
    std::string address;
    bool replace;
  };

  // What the engine is told when it asks.
  void SetStoreRoot(std::string root) {
    std::lock_guard<std::mutex> lock(mutex_);
    storeRoot_ = std::move(root);
  }
  void SetOwnAddress(std::string address) {
    std::lock_guard<std::mutex> lock(mutex_);
    ownAddress_ = std::move(address);
  }
  // Consent is asked when set; the answer comes at once unless `answer` is empty, when the test
  // answers later through TakeConsentReply.
  void SetConsent(bool wanted, std::optional<bool> answer) {
    // Both values change in one step here, but ConsentWanted and AskConsent each take the lock for
    // themselves. A change between those two calls pairs the old wish with the new answer, so set
    // consent before the transfer that asks for it.
    std::lock_guard<std::mutex> lock(mutex_);
    consentWanted_ = wanted;
    consentAnswer_ = answer;
  }

  void Status(const std::string& text) override { Add(statuses_, text); }
  void FailureStatus(const std::string& text) override {
    // A failure goes into both lists: after Status("a") and FailureStatus("b") the statuses are a,
    // b and the failures just b. The failure is added first, so a test that waits for the text in
    // statuses() finds it in failures() too.
    Add(failures_, text);
    Add(statuses_, text);
  }
  void Progress(int percent) override { Add(progress_, percent); }
  void Busy(bool busy) override { Add(busy_, busy); }
  void Error(const std::string& text) override { Add(errors_, text); }
  void Ended(transfer::Side side, const std::string& peer,
             const transfer::TransferOutcome& outcome) override {
    Add(ends_, End{side, peer, outcome});
  }
  void Received(const std::string& peer, const transfer::ReceivedTally& tally) override {
    (void)peer;
    Add(tallies_, tally);
  }
  void RecipientOffered(const std::string& address, bool replace) override {
    Add(offers_, Offer{address, replace});
  }
  void PeerAnnounced(const std::string& address) override { Add(announced_, address); }
  void PeerHeard(const std::string& address, const std::string& host) override {
    Add(heard_, std::make_pair(address, host));
  }
  void PeerNamed(const std::string& address, const std::string& host) override {
    Add(named_, std::make_pair(address, host));
  }
  void AnalysisStarted(std::size_t entries, std::stop_source cancel) override {
    // The hook is copied under the lock and called without it. The mutex is not recursive, so a
    // hook that used an accessor of this object would otherwise block its own thread for good.
    std::function<void(std::stop_source&)> hook;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Recorded before the hook runs, so the hook already sees this walk's count in
      // analysisEntries().
      analysisEntries_.push_back(entries);
      cancel_ = cancel;
      hook = onAnalysis_;
    }
    // Copies of a stop_source share one stop state, so a request_stop() in the hook reaches the
    // engine's own source although `cancel` was passed by value.
    if (hook) hook(cancel);
  }
  void AnalysisProgress(std::size_t done) override { Add(analysisDone_, done); }
  // The value stored means nothing; analysisEnded() reports just the length of the list.
  void AnalysisEnded() override { Add(analysisEnded_, true); }
  void SetWhenNameTaken(transfer::NameTaken choice) {
    std::lock_guard<std::mutex> lock(mutex_);
    whenNameTaken_ = choice;
  }

  std::string StoreRoot() override {
    std::lock_guard<std::mutex> lock(mutex_);
    return storeRoot_;
  }
  transfer::NameTaken WhenNameTaken() override {
    std::lock_guard<std::mutex> lock(mutex_);
    return whenNameTaken_;
  }
  std::string OwnAddress() override {
    std::lock_guard<std::mutex> lock(mutex_);
    return ownAddress_;
  }
  bool ConsentWanted() override {
    std::lock_guard<std::mutex> lock(mutex_);
    return consentWanted_;
  }
  void AskConsent(const transfer::ConsentRequest& request, transfer::ConsentReply reply) override {
    std::optional<bool> answer;
    {
      // The question and its reply are stored in one locked step. A test that sees the question in
      // questions() can therefore take the reply at once. There is one slot: a second unanswered
      // question replaces the reply of the first.
      std::lock_guard<std::mutex> lock(mutex_);
      questions_.push_back(request);
      answer = consentAnswer_;
      if (!answer) pendingReply_ = reply;
    }
    // Called on the engine's thread and outside the lock, because the reply may lead to further
    // callbacks that need the mutex.
    if (answer) reply(*answer);
  }

  // Runs on the send's thread when its walk starts, with that send's stop (tests cancel there).
  void OnAnalysisStarted(std::function<void(std::stop_source&)> hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    onAnalysis_ = std::move(hook);
  }
  // The reply of the last question asked while no answer was set; empty when none waits.
  transfer::ConsentReply TakeConsentReply() {
    // Leaves the slot empty, so a reply is handed out once; a second call gets an empty one until
    // another question goes unanswered.
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(pendingReply_, {});
  }

  std::vector<std::string> statuses() const { return Copy(statuses_); }
  std::vector<std::string> failures() const { return Copy(failures_); }
  std::vector<int> progress() const { return Copy(progress_); }
  std::vector<bool> busy() const { return Copy(busy_); }
  std::vector<std::string> errors() const { return Copy(errors_); }
  std::vector<End> ends() const { return Copy(ends_); }
  std::vector<transfer::ReceivedTally> tallies() const { return Copy(tallies_); }
  std::vector<Offer> offers() const { return Copy(offers_); }
  std::vector<std::string> announced() const { return Copy(announced_); }
  std::vector<std::pair<std::string, std::string>> heard() const { return Copy(heard_); }
  std::vector<std::pair<std::string, std::string>> named() const { return Copy(named_); }
  std::vector<transfer::ConsentRequest> questions() const { return Copy(questions_); }
  std::vector<std::size_t> analysisEntries() const { return Copy(analysisEntries_); }
  std::vector<std::size_t> analysisDone() const { return Copy(analysisDone_); }
  std::size_t analysisEnded() const { return Copy(analysisEnded_).size(); }
  // The last status; empty before the first.
  std::string status() const {
    // The check and the read share one lock, so a Clear() on another thread cannot empty the list
    // between them.
    std::lock_guard<std::mutex> lock(mutex_);
    return statuses_.empty() ? std::string() : statuses_.back();
  }
  // How many transfers have ended, and the last end (wait for ended() first).
  std::size_t ended() const { return ends().size(); }
  // Reading back() of an empty vector is undefined, so at least one end must be recorded, and no
  // Clear() may come between the wait and this call.
  End lastEnd() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ends_.back();
  }
  // Forgets what was recorded (the answers stay).
  void Clear() {
    // The analysis hook and a consent reply still waiting stay as well. An event that arrives
    // during the call is recorded after it and survives.
    std::lock_guard<std::mutex> lock(mutex_);
    statuses_.clear(), failures_.clear(), progress_.clear(), busy_.clear(), errors_.clear();
    ends_.clear(), offers_.clear(), announced_.clear(), heard_.clear(), named_.clear();
    questions_.clear(), analysisEntries_.clear(), analysisDone_.clear(), analysisEnded_.clear();
  }

 private:
  // T and V are deduced separately, so a const reference is copied into the list while a temporary
  // such as End{...} is moved. Takes the mutex itself: calling it with the lock held would
  // deadlock.
  template <class T, class V>
  void Add(std::vector<T>& list, V&& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    list.push_back(std::forward<V>(value));
  }
  template <class T>
  std::vector<T> Copy(const std::vector<T>& list) const {
    // The returned copy is complete before the guard lets go of the mutex.
    std::lock_guard<std::mutex> lock(mutex_);
    return list;
  }

  // Mutable so that the const accessors can lock it.
  mutable std::mutex mutex_;
  std::string storeRoot_;
  std::string ownAddress_;
  bool consentWanted_ = false;
  transfer::NameTaken whenNameTaken_ = transfer::NameTaken::kReplace;
  // Empty means "answer later", which is not the same as false, a refusal given at once.
  std::optional<bool> consentAnswer_;
  transfer::ConsentReply pendingReply_;
  std::function<void(std::stop_source&)> onAnalysis_;
  std::stop_source cancel_{std::nostopstate};
  std::vector<std::string> statuses_, failures_, errors_, announced_;
  std::vector<int> progress_;
  std::vector<bool> busy_;
  std::vector<End> ends_;
  std::vector<transfer::ReceivedTally> tallies_;
  std::vector<Offer> offers_;
  std::vector<std::pair<std::string, std::string>> heard_, named_;
  std::vector<transfer::ConsentRequest> questions_;
  std::vector<std::size_t> analysisEntries_, analysisDone_;
  std::vector<bool> analysisEnded_;
};

}  // namespace hptest
