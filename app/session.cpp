/*
 * Turns the engine's callbacks into updates of the main window, and owns the threads of sends,
 * receiver, pairing and background work. Engine events reach MainWindowEvents through a row
 * adapter, one for the receiver and one for each send; pairing and discovery report to it
 * directly. Session's mutex_ guards the current sends, their group, the pairing thread and the
 * background threads. A new send or pairing is refused while one of its kind runs, and the ended
 * one is joined before its successor takes its place. Shutdown moves all of these out under the
 * lock and joins them outside it.
 */
#include "app/session.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <atomic>
#include <utility>

#include "app/recipients.h"
#include "app/pairing_dialog.h"
#include "app/settings.h"
#include "app/state.h"
#include "app/status.h"
#include "discovery/heard_peers.h"
#include "history/send_again.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/translation.h"
#include "resources/ids.h"
#include "selection/format_size.h"
#include "window/window.h"

namespace app {

namespace {

// Dotted addresses are ASCII.
std::wstring Ascii(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Not owned: whoever installs a session keeps it alive. Atomic, so that a thread can read it
// without a lock.
std::atomic<Session*> installed{nullptr};

}  // namespace

void MainWindowEvents::Status(const std::string& text) { SetStatus(platform::Utf8ToWide(text)); }

void MainWindowEvents::Progress(int percent) { SetProgress(percent); }

void MainWindowEvents::Busy(bool busy) {
  SetIdleState(!busy);
  // A new transfer has not settled its link yet.
  if (busy) ShowLinkLater(false, {});
}

void MainWindowEvents::Error(const std::string& text) { ShowErrorLater(platform::Utf8ToWide(text)); }

void MainWindowEvents::Ended(transfer::Side side, const std::string& peer,
                             const transfer::TransferOutcome& outcome) {
  (void)peer;
  ReportTransferEnd(side, outcome);
}

void MainWindowEvents::RecipientOffered(const std::string& address, bool replace) {
  const std::wstring text = Ascii(address.substr(0, ids::kAddressChars));
  if (text.empty()) return;
  // Anybody on the network can offer itself: never while the user is in the field, and an
  // address the user typed in this run is theirs; an empty field may still be filled.
  if (win::GetFocusId(MainWindowItself()) == ids::kIdcRecipientIp) return;
  const bool empty = GetMainField(ids::kIdcRecipientIp, 1).empty();
  // An empty field takes any offer. A filled one is overwritten just when the offer says replace
  // and the user has typed no address in this run.
  if (empty || (replace && !app::State().recipientTyped.load()))
    SetMainField(ids::kIdcRecipientIp, text);
}

void MainWindowEvents::PeerAnnounced(const std::string& address) {
  // The lock is held through the call, so SetDiscovery cannot swap the pointer while a peer is
  // being noted.
  std::lock_guard<std::mutex> lock(mutex_);
  if (discovery_) discovery_->NoteHeardPeer(address);
}

void MainWindowEvents::PeerHeard(const std::string& address, const std::string& host) {
  const std::wstring value = Ascii(address);
  OfferRecipient(MainWindowItself(), value, false);
  win::OfferEditChoice(MainWindowItself(), ids::kIdcRecipientIp, value,
                       platform::Utf8ToWide(discovery::HeardPeerLabel(address, host)), discovery::kHeardPeersKept);
}

void MainWindowEvents::PeerNamed(const std::string& address, const std::string& host) {
  win::RelabelEditChoice(MainWindowItself(), ids::kIdcRecipientIp, Ascii(address),
                         platform::Utf8ToWide(discovery::HeardPeerLabel(address, host)));
}

void MainWindowEvents::AnalysisStarted(std::size_t entries, std::stop_source cancel) {
  analysis_.Open(entries, std::move(cancel));
}

void MainWindowEvents::AnalysisProgress(std::size_t done) { analysis_.Progress(done); }

void MainWindowEvents::AnalysisEnded() { analysis_.End(); }

std::string MainWindowEvents::StoreRoot() {
  // A path the field shows but the local encoding cannot carry exactly would store elsewhere
  // than shown: no store root then.
  const std::wstring wide = GetMainField(ids::kIdcStorePath, platform::kPathUnits);
  // An empty result stands for no store root, both for an empty field and for a path longer than
  // kStorePathChars.
  if (wide.empty() || wide.size() > ids::kStorePathChars) return {};
  std::string root = platform::WideToMultiByte(wide);
  std::wstring back;
  // Converts there and back and compares: a character that the local encoding replaces with
  // another comes back different, so the path is turned down rather than stored under a changed
  // name.
  if (!platform::MultiByteToWide(root, back) || back != wide) return {};
  return root;
}

std::string MainWindowEvents::OwnAddress() {
  // Only an address is announced; "none" and anything else the field may show is not one.
  const std::string shown = platform::WideToUtf8(GetMainField(ids::kIdcOwnIp, ids::kAddressChars));
  in_addr parsed{};
  return ::inet_pton(AF_INET, shown.c_str(), &parsed) == 1 ? shown : std::string();
}

transfer::NameTaken MainWindowEvents::WhenNameTaken() {
  return ReadKeepBothNamesSetting() ? transfer::NameTaken::kKeepBoth
                                    : transfer::NameTaken::kReplace;
}

bool MainWindowEvents::ConsentWanted() { return ReadAskBeforeReceivingSetting(); }

void MainWindowEvents::AskConsent(const transfer::ConsentRequest& request,
                                  transfer::ConsentReply reply) {
  // One pattern, so that a language may put the size and the computer where it needs them.
  const std::wstring text = platform::FillIn(
      i18n::TrW("Session", L"%1 wants to send you %2. Accept?"),
      {request.peer.empty() ? i18n::TrW("Session", L"A computer") : Ascii(request.peer),
       selection::FormatSize(request.total)}) +
      L"\n\n" +
      (request.whenNameTaken == transfer::NameTaken::kKeepBoth
           ? i18n::TrW("Session", L"When a name is taken: keep both.")
           : i18n::TrW("Session", L"When a name is taken: replace the file there."));
  // The box goes when the connection stops waiting for it (its sender gave up or was stopped).
  AskUserLater(text, std::move(reply), request.withdrawn);
}

void MainWindowEvents::AskPairing(const transfer::PairingRequest& request,
                                  transfer::PairingReply reply) {
  AskPairingLater(request, std::move(reply));
}

void MainWindowEvents::LinkStarted(transfer::Side side, const std::string& peer,
                                   const transfer::LinkInfo& link) {
  (void)side;
  if (!link.secure) {
    ShowLinkLater(false, {});
    return;
  }
  // A paired peer with a name is shown by that name; an unpaired one, or a paired one without a
  // name, by its address.
  ShowLinkLater(true, link.paired && !link.peerName.empty() ? platform::Utf8ToWide(link.peerName) : Ascii(peer));
}

void MainWindowEvents::SetDiscovery(discovery::Discovery* discovery) {
  std::lock_guard<std::mutex> lock(mutex_);
  discovery_ = discovery;
}

Session::Session(SessionOptions options)
    : options_(std::move(options)), discovery_(events_, options_.discovery) {
  // The two refer to each other: discovery_ is constructed with events_, which is declared before
  // it, and events_ gets its pointer back once discovery_ exists.
  events_.SetDiscovery(&discovery_);
}

Session::~Session() { Shutdown(); }

transfer::ServerStart Session::StartReceiver(std::uint16_t port) {
  // The receiver is made once, so the port of the first call holds; a later call starts the same
  // object again and its port is ignored.
  if (!receiver_) {
    transfer::ReceiverOptions receiverOptions;
    receiverOptions.port = port;
    receiverOptions.link = options_.link;
    receiver_ = std::make_unique<transfer::Receiver>(receiveEvents_, receiverOptions);
  }
  return receiver_->Start();
}

// The caller must hold mutex_, since this walks sends_ and std::mutex cannot be locked twice by
// one thread.
bool Session::RunningLocked() const {
  for (const SendSlot& slot : sends_)
    if (slot.send && slot.send->Running()) return true;
  return false;
}

bool Session::StartSend(transfer::SendRequest request) {
  std::vector<transfer::SendRequest> one;
  one.push_back(std::move(request));
  return StartSends(std::move(one));
}

bool Session::StartSends(std::vector<transfer::SendRequest> requests) {
  if (requests.empty()) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  // One send (or group of sends) at a time: a Send that comes meanwhile (the end of a receive
  // enables the button again) is refused.
  if (RunningLocked()) {
    SetFailureStatus(i18n::TrW("Session", L"A send is already running."));
    return false;
  }
  // The ended sends are joined here, before the next take their place, and their group goes
  // after them.
  sends_.clear();
  group_.reset();
  // Numbers begin at 1, which leaves 0 free to mean no group in SendAgain. A lone send takes a
  // number too.
  const int number = ++groups_;
  // A lone send gets a null group, and its events then go straight to the main window instead of
  // into a summary.
  if (requests.size() > 1) group_ = std::make_unique<SendGroup>(number, requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    // A request that brings its own link keeps it; the session's link fills in where there is
    // none.
    if (!requests[i].link) requests[i].link = options_.link;
    RunTransfer row;
    row.side = transfer::Side::kSend;
    row.peer = requests[i].address;
    row.what = SelectionText(requests[i].selection);
    row.outcome = i18n::TrW("Transfers", L"Waiting");
    // The row keeps a copy of the request, from which SendAgain builds the next one. This copy and
    // the one for the events must be taken before the request is moved into the Send below.
    row.request = requests[i];
    row.group = number;
    SendSlot slot;
    slot.row = transfers_.Add(std::move(row));
    slot.events = std::make_unique<SendRowEvents>(events_, transfers_, slot.row, group_.get(), i,
                                                  requests[i]);
    slot.send = std::make_unique<transfer::Send>(*slot.events, std::move(requests[i]));
    // Must come before Start: the events read the send's plan and tally when it ends, and write no
    // history record without this pointer.
    slot.events->SetSend(slot.send.get());
    sends_.push_back(std::move(slot));
  }
  if (group_) {
    SetIdleState(false);
    group_->ShowSummary();
  }
  // Threads start in a second pass, when every row and slot exists and the window already shows
  // the group as busy.
  for (SendSlot& slot : sends_) slot.send->Start();
  return true;
}

bool Session::SendAgain(int row) {
  std::vector<transfer::SendRequest> again;
  // Over the secure link the peer tells what it holds already: only the rest goes again.
  bool allSecure = true;
  const auto add = [&](const RunTransfer& r) {
    const history::SendAgain what = history::WhatToSendAgain(r.request, nullptr);
    again.push_back(history::SendAgainRequest(r.request, what));
    allSecure = allSecure && r.end && r.end->link.secure;
  };
  if (row != 0) {
    const std::optional<RunTransfer> chosen = transfers_.Get(row);
    // An unknown row, a received transfer and a send still running are refused without a status
    // text.
    if (!chosen || chosen->side != transfer::Side::kSend || chosen->running) return false;
    add(*chosen);
  } else {
    int group = 0;
    {
      // Held just long enough to read the number: StartSends below locks the same mutex. With no
      // sends yet, group stays 0 and no row is chosen.
      std::lock_guard<std::mutex> lock(mutex_);
      if (!sends_.empty()) group = groups_;
    }
    for (const RunTransfer& r : transfers_.Rows())
      if (r.group == group && group != 0 && r.end && history::WorthSendingAgain(*r.end)) add(r);
  }
  if (again.empty()) {
    SetFailureStatus(i18n::TrW("Session", L"Nothing to send again: every recipient confirmed."));
    return false;
  }
  if (!StartSends(again)) return false;
  // Written after StartSends, so it replaces the group's first summary. One plain recipient among
  // three is enough to make allSecure false and choose the second text.
  SetStatus(allSecure
                ? i18n::TrW("Console",
                            L"Sending again: only what did not arrive; partial files resume.")
                : i18n::TrW("History", L"Sending again: the whole selection (a plain peer "
                                       L"confirms no single file)."));
  return true;
}

transfer::Send* Session::send() {
  std::lock_guard<std::mutex> lock(mutex_);
  // The slot still owns the send: the pointer is good until the next StartSends or Shutdown clears
  // the slots.
  return sends_.empty() ? nullptr : sends_.front().send.get();
}

std::size_t Session::sendCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return sends_.size();
}

void Session::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (SendSlot& slot : sends_) slot.send->Stop();
    // Harmless when no pairing was ever started, as an empty jthread has no stop state to signal.
    pairing_.request_stop();
  }
  if (receiver_) receiver_->StopTransfer();
  SetFailureStatus(i18n::TrW("MainWindow", L"Canceled."));
}

bool Session::Busy() const {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (RunningLocked()) return true;
  }
  return receiver_ && receiver_->Receiving();
}

bool Session::StartPairing(const std::string& address, std::uint16_t port) {
  if (!options_.link) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  // Tested and set under mutex_, so two callers cannot both find it false and start a pairing
  // each.
  if (pairingRuns_->load()) {
    SetFailureStatus(i18n::TrW("Session", L"A pairing is already running."));
    return false;
  }
  // The ended pairing is joined here, before the next takes its place.
  if (pairing_.joinable()) pairing_.join();
  pairingRuns_->store(true);
  SetStatus(platform::FillIn(i18n::TrW("Session", L"Pairing with %1..."), {Ascii(address)}));
  // The thread takes copies of the address, the port and the shared flag, but uses options_ and
  // events_ through this, so it must be joined before the session goes; Shutdown does that.
  pairing_ = std::jthread([this, address, port, runs = pairingRuns_](std::stop_token stop) {
    const transfer::secure::PairingOutcome outcome = transfer::secure::PairWith(
        *options_.link, events_, address, port, transfer::TransferTimeouts{}, stop);
    using transfer::secure::PairingEnd;
    switch (outcome.end) {
      case PairingEnd::kPaired:
        SetStatus(
            platform::FillIn(i18n::TrW("Session", L"Paired with %1."), {platform::Utf8ToWide(outcome.peer.name)}));
        break;
      case PairingEnd::kDeclinedHere:
        SetFailureStatus(i18n::TrW("Session", L"Pairing refused."));
        break;
      case PairingEnd::kDeclinedThere:
        SetFailureStatus(
            platform::FillIn(i18n::TrW("Session", L"Pairing declined by %1."), {Ascii(address)}));
        break;
      case PairingEnd::kPlainPeer:
        SetFailureStatus(platform::FillIn(
            i18n::TrW("Session", L"%1 cannot pair: it speaks only the plain protocol."),
            {Ascii(address)}));
        break;
      case PairingEnd::kFailed:
        SetFailureStatus(
            platform::FillIn(i18n::TrW("Session", L"Pairing with %1 failed."), {Ascii(address)}));
        break;
      case PairingEnd::kCancelled:
        SetFailureStatus(i18n::TrW("MainWindow", L"Canceled."));
        break;
    }
    // Cleared last, after the result is on the status line, so that a following pairing's text
    // cannot be overwritten by this one's.
    runs->store(false);
  });
  return true;
}

bool Session::Pairing() const { return pairingRuns_->load(); }

void Session::StartBackground(std::function<void(std::stop_token)> work) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The jthread hands its own stop token to the work. Finished threads stay in the list until
  // Shutdown.
  background_.emplace_back(std::move(work));
}

void Session::Shutdown() {
  std::vector<SendSlot> sends;
  std::unique_ptr<SendGroup> group;
  std::vector<std::jthread> background;
  std::jthread pairing;
  {
    // Swapped out under the lock and joined after it is released, so a thread that needs mutex_
    // can still finish. A second call finds the members empty.
    std::lock_guard<std::mutex> lock(mutex_);
    sends.swap(sends_);
    group.swap(group_);
    background.swap(background_);
    pairing.swap(pairing_);
  }
  // Background work and pairing are all told to stop before the first join, so they wind down
  // while the sends are being joined.
  for (std::jthread& thread : background) thread.request_stop();
  pairing.request_stop();
  // Sends go before the group, because their events hold a plain pointer to it and use it until
  // their threads have ended.
  sends.clear();
  group.reset();
  if (pairing.joinable()) pairing.join();
  background.clear();
  if (receiver_) receiver_->Close();
  discovery_.Stop();
  // Comes after the sends are joined, so none of them can open the analysis dialog again.
  events_.EndAnalysis();
}

Session* CurrentSession() { return installed.load(); }

void InstallSession(Session* session) { installed.store(session); }

}  // namespace app
