#include "app/session.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <atomic>
#include <utility>

#include "app/pairing_dialog.h"
#include "app/settings.h"
#include "app/state.h"
#include "app/status.h"
#include "discovery/heard_peers.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "resources/ids.h"
#include "selection/format_size.h"
#include "window/window.h"

namespace app {

namespace {

std::wstring Wide(const std::string& utf8) {
  std::wstring wide;
  platform::Utf8ToWide(utf8, wide);
  return wide;
}

// Dotted addresses are ASCII.
std::wstring Ascii(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::atomic<Session*> installed{nullptr};

}  // namespace

void MainWindowEvents::Status(const std::string& text) { SetStatus(Wide(text)); }

void MainWindowEvents::Progress(int percent) { SetProgress(percent); }

void MainWindowEvents::Busy(bool busy) {
  SetIdleState(!busy);
  // A new transfer has not settled its link yet.
  if (busy) ShowLinkLater(false, {});
}

void MainWindowEvents::Error(const std::string& text) { ShowErrorLater(Wide(text)); }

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
  if (empty || (replace && !app::State().recipientTyped.load()))
    SetMainField(ids::kIdcRecipientIp, text);
}

void MainWindowEvents::PeerAnnounced(const std::string& address) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (discovery_) discovery_->NoteHeardPeer(address);
}

void MainWindowEvents::PeerHeard(const std::string& address, const std::string& host) {
  const std::wstring value = Ascii(address);
  win::OfferEditChoice(MainWindowItself(), ids::kIdcRecipientIp, value,
                       Wide(discovery::HeardPeerLabel(address, host)), discovery::kHeardPeersKept);
}

void MainWindowEvents::PeerNamed(const std::string& address, const std::string& host) {
  win::RelabelEditChoice(MainWindowItself(), ids::kIdcRecipientIp, Ascii(address),
                         Wide(discovery::HeardPeerLabel(address, host)));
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
  if (wide.empty() || wide.size() > ids::kStorePathChars) return {};
  std::string root = platform::WideToMultiByte(wide);
  std::wstring back;
  if (!platform::MultiByteToWide(root, back) || back != wide) return {};
  return root;
}

std::string MainWindowEvents::OwnAddress() {
  // Only an address is announced; "none" and anything else the field may show is not one.
  const std::string shown = platform::WideToUtf8(GetMainField(ids::kIdcOwnIp, ids::kAddressChars));
  in_addr parsed{};
  return ::inet_pton(AF_INET, shown.c_str(), &parsed) == 1 ? shown : std::string();
}

bool MainWindowEvents::ConsentWanted() { return ReadAskBeforeReceivingSetting(); }

void MainWindowEvents::AskConsent(const transfer::ConsentRequest& request,
                                  transfer::ConsentReply reply) {
  const std::wstring text = (request.peer.empty() ? L"A computer" : Ascii(request.peer)) +
                            L" wants to send you " + selection::FormatSize(request.total) +
                            L". Accept?";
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
  ShowLinkLater(true, link.paired && !link.peerName.empty() ? Wide(link.peerName) : Ascii(peer));
}

void MainWindowEvents::SetDiscovery(discovery::Discovery* discovery) {
  std::lock_guard<std::mutex> lock(mutex_);
  discovery_ = discovery;
}

Session::Session(SessionOptions options)
    : options_(std::move(options)), discovery_(events_, options_.discovery) {
  events_.SetDiscovery(&discovery_);
}

Session::~Session() { Shutdown(); }

transfer::ServerStart Session::StartReceiver(std::uint16_t port) {
  if (!receiver_) {
    transfer::ReceiverOptions receiverOptions;
    receiverOptions.port = port;
    receiverOptions.link = options_.link;
    receiver_ = std::make_unique<transfer::Receiver>(events_, receiverOptions);
  }
  return receiver_->Start();
}

bool Session::StartSend(transfer::SendRequest request) {
  std::lock_guard<std::mutex> lock(mutex_);
  // One send at a time: a Send that comes meanwhile (the end of a receive enables the button
  // again) is refused.
  if (send_ && send_->Running()) {
    SetFailureStatus(L"A send is already running.");
    return false;
  }
  // The ended send is joined here, before the next takes its place.
  send_.reset();
  if (!request.link) request.link = options_.link;
  send_ = std::make_unique<transfer::Send>(events_, std::move(request));
  send_->Start();
  return true;
}

void Session::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (send_) send_->Stop();
    pairing_.request_stop();
  }
  if (receiver_) receiver_->StopTransfer();
  SetFailureStatus(L"Canceled.");
}

bool Session::Busy() const {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (send_ && send_->Running()) return true;
  }
  return receiver_ && receiver_->Receiving();
}

bool Session::StartPairing(const std::string& address, std::uint16_t port) {
  if (!options_.link) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  if (pairingRuns_->load()) {
    SetFailureStatus(L"A pairing is already running.");
    return false;
  }
  // The ended pairing is joined here, before the next takes its place.
  if (pairing_.joinable()) pairing_.join();
  pairingRuns_->store(true);
  SetStatus(L"Pairing with " + Ascii(address) + L"...");
  pairing_ = std::jthread([this, address, port, runs = pairingRuns_](std::stop_token stop) {
    const transfer::secure::PairingOutcome outcome = transfer::secure::PairWith(
        *options_.link, events_, address, port, transfer::TransferTimeouts{}, stop);
    using transfer::secure::PairingEnd;
    switch (outcome.end) {
      case PairingEnd::kPaired:
        SetStatus(L"Paired with " + Wide(outcome.peer.name) + L".");
        break;
      case PairingEnd::kDeclinedHere:
        SetFailureStatus(L"Pairing refused.");
        break;
      case PairingEnd::kDeclinedThere:
        SetFailureStatus(L"Pairing declined by " + Ascii(address) + L".");
        break;
      case PairingEnd::kPlainPeer:
        SetFailureStatus(Ascii(address) + L" cannot pair: it speaks only the plain protocol.");
        break;
      case PairingEnd::kFailed:
        SetFailureStatus(L"Pairing with " + Ascii(address) + L" failed.");
        break;
      case PairingEnd::kCancelled:
        SetFailureStatus(L"Canceled.");
        break;
    }
    runs->store(false);
  });
  return true;
}

bool Session::Pairing() const { return pairingRuns_->load(); }

void Session::StartBackground(std::function<void(std::stop_token)> work) {
  std::lock_guard<std::mutex> lock(mutex_);
  background_.emplace_back(std::move(work));
}

void Session::Shutdown() {
  std::unique_ptr<transfer::Send> send;
  std::vector<std::jthread> background;
  std::jthread pairing;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    send.swap(send_);
    background.swap(background_);
    pairing.swap(pairing_);
  }
  for (std::jthread& thread : background) thread.request_stop();
  pairing.request_stop();
  send.reset();
  if (pairing.joinable()) pairing.join();
  background.clear();
  if (receiver_) receiver_->Close();
  discovery_.Stop();
  events_.EndAnalysis();
}

Session* CurrentSession() { return installed.load(); }

void InstallSession(Session* session) { installed.store(session); }

}  // namespace app
