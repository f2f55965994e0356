#include "app/mainwindow.h"

#include <sys/stat.h>

#include <cerrno>
#include <cwchar>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/history_window.h"
#include "app/main_layout.h"
#include "app/main_options.h"
#include "app/pairing_dialog.h"
#include "app/session.h"
#include "app/recipients.h"
#include "app/run_transfers.h"
#include "app/settings.h"
#include "app/state.h"
#include "app/status.h"
#include "app/trusted_dialog.h"
#include "app/window_geometry.h"
#include "banner/banner.h"
#include "discovery/datagram.h"
#include "discovery/local_address.h"
#include "platform/codepage.h"
#include "platform/error_text.h"
#include "platform/trace.h"
#include "platform/translation.h"
#include "platform/user_dirs.h"
#include "resources/ids.h"
#include "resources/transfer_ids.h"
#include "selection/command_line_files.h"
#include "selection/selection_dialog.h"
#include "storepicker/select_dir.h"
#include "transfer/sender.h"
#include "window/listview.h"
#include "window/window.h"

namespace app {

using banner::BannerThread;
using banner::OpenBannerLink;
using discovery::GetLocalAddress;
using selection::SelectCommandLineFiles;
using selection::SelectionDialogProc;
using storepicker::SelectDirProc;
using transfer::kTransferPort;

namespace {

std::wstring Format(const wchar_t* format, int a, int b) {
  wchar_t text[256];
  std::swprintf(text, 256, format, a, b);
  return text;
}

void UpdateSummary(const win::Hwnd& dialog) {
  const AppState& s = app::State();
  win::SetDlgItemText(
      dialog, ids::kIdcSummary,
      s.selectedFiles == 0 && s.selectedFolders == 0
          ? i18n::TrW("MainWindow", L"Please, select files ->")
          : Format(i18n::TrW("MainWindow", L"Selected: files: %d; folders: %d").c_str(),
                   s.selectedFiles, s.selectedFolders));
}

void Stop() {
  if (Session* session = CurrentSession()) {
    session->Stop();
  } else {
    SetFailureStatus(i18n::TrW("MainWindow", L"Canceled."));
  }
}

// The peer's transfer port; a test's window sends to a receiver of its own.
std::uint16_t SendPort(const win::Hwnd& dialog) {
  const auto* options = reinterpret_cast<const MainWindowOptions*>(dialog->Param());
  return options ? options->sendPort : kTransferPort;
}

// To field 122's recipient, and at once to every other one selected in the list beside it, one
// send each.
void Send(const win::Hwnd& dialog) {
  const std::wstring recipient = GetMainField(ids::kIdcRecipientIp, ids::kAddressChars);
  SaveIpSetting(recipient);
  Session* session = CurrentSession();
  if (!session) return;
  std::vector<std::string> recipients = ChosenRecipients(dialog);
  // An empty field and nothing chosen: the send says what is missing, as it always has.
  if (recipients.empty()) recipients.push_back(std::string());
  std::vector<transfer::SendRequest> requests;
  for (const std::string& address : recipients) {
    transfer::SendRequest request;
    request.selection = app::State().selection;
    request.address = address;
    request.port = SendPort(dialog);
    requests.push_back(std::move(request));
  }
  session->StartSends(std::move(requests));
}

// The transfers list's selected row; 0 when none is.
int ChosenTransferRow(const win::Hwnd& dialog) {
  Session* session = CurrentSession();
  const int index = win::ListViewGetNextSelected(dialog, ids::kIdcTransfers, -1);
  if (!session || index < 0) return 0;
  const std::optional<RunTransfer> row = session->transfers().AtListIndex(index);
  return row ? row->id : 0;
}

// Send again: the chosen row's send, or without one every recipient of the last send that did
// not confirm.
void SendAgain(const win::Hwnd& dialog) {
  Session* session = CurrentSession();
  if (!session) return;
  const int row = ChosenTransferRow(dialog);
  if (row != 0) {
    const std::optional<RunTransfer> chosen = session->transfers().Get(row);
    if (chosen && chosen->side != transfer::Side::kSend) {
      SetFailureStatus(i18n::TrW("History", L"Only a sent transfer can be sent again."));
      return;
    }
  }
  session->SendAgain(row);
}

// The chosen row's folder: where a received transfer was stored, or the folder a sent
// selection came from; without a row, the store folder.
void OpenTransferFolder(const win::Hwnd& dialog) {
  Session* session = CurrentSession();
  const int row = ChosenTransferRow(dialog);
  const std::optional<RunTransfer> chosen =
      session && row != 0 ? session->transfers().Get(row) : std::nullopt;
  std::string folder;
  if (chosen) {
    history::Entry entry;
    entry.side = chosen->side;
    entry.stored = chosen->stored;
    entry.selection = chosen->request.selection;
    folder = FolderOfEntry(entry);
  } else {
    folder = platform::WideToMultiByte(
        win::GetDlgItemText(dialog, ids::kIdcStorePath, ids::kStorePathChars));
  }
  std::wstring why;
  if (!ShowStoreFolder(app::State().instance.load(), folder, why)) SetFailureStatus(why);
}

// "Pair with...": the copy at the recipient address, on the peer's transfer port.
void PairWithRecipient(const win::Hwnd& dialog) {
  Session* session = CurrentSession();
  if (!session || !session->link()) return;
  const std::wstring recipient = GetMainField(ids::kIdcRecipientIp, ids::kAddressChars);
  if (recipient.empty()) {
    SetFailureStatus(i18n::TrW("Session", L"Enter the address of the computer to pair with."));
    return;
  }
  const auto* options = reinterpret_cast<const MainWindowOptions*>(dialog->Param());
  session->StartPairing(platform::WideToMultiByte(recipient),
                        options ? options->sendPort : kTransferPort);
}

void ShowTrustedComputers() {
  Session* session = CurrentSession();
  if (session && session->link()) RunTrustedDialog(session->link()->trust());
}

// "Secure peers only": the menu's mark, the setting and the link follow one another.
void ToggleSecurePeersOnly() {
  const win::Hmenu menu = app::State().menuBar.load();
  const bool on = !win::IsMenuItemChecked(menu, ids::kCmdSecurePeersOnly);
  win::CheckMenuItem(menu, ids::kCmdSecurePeersOnly, on);
  SaveSecurePeersOnlySetting(on);
  if (Session* session = CurrentSession())
    if (session->link()) session->link()->SetSecureOnly(on);
}

void SendDiscovery(const char* type) {
  if (Session* session = CurrentSession()) session->discovery().Send(type);
}

// Exit and the close box end the program; while a transfer runs they ask first, and a yes stops
// it as Stop does, so that the peer sees a stopped transfer rather than a vanished one.
void Quit(const win::Hwnd& dialog) {
  const Session* session = CurrentSession();
  if (session && session->Busy()) {
    const int answer =
        win::MessageBox(app::State().instance.load(), dialog,
                        i18n::TrW("MainWindow", L"A transfer is running. Stop it and quit?"),
                        L"Halcyonparcels", win::MB_YESNO | win::MB_ICONQUESTION);
    if (answer != win::IDYES) return;
    Stop();
  }
  SaveWindowGeometry(dialog);
  win::EndDialog(dialog, 0);
}

void RunChild(int templateId, win::DialogProc proc) {
  win::DialogBox(app::State().instance.load(), templateId, app::State().mainWindow.load(), proc, 0);
}

// What the status line, one short line, says of the paths left out: the first one's name and why,
// and how many more there are; the trace has each one in full.
std::wstring LeftOutStatus(const std::vector<std::string>& given,
                           const std::vector<std::string>& problems) {
  std::string name;
  for (const std::string& path : given) {
    if (problems.front().find("'" + path + "'") == std::string::npos) continue;
    name = std::filesystem::path(path).filename().string();
    if (name.empty()) name = path;
    break;
  }
  const bool missing = problems.front().find("does not exist") != std::string::npos;
  std::wstring text = missing ? i18n::TrW("MainWindow", L"Not found: ")
                              : i18n::TrW("MainWindow", L"Path too long: ");
  std::wstring wide;
  platform::MultiByteToWide(name, wide);
  text += wide;
  if (problems.size() > 1)
    text += Format(i18n::TrW("MainWindow", L" (%d more left out)").c_str(),
                   static_cast<int>(problems.size() - 1), 0);
  return text;
}

// Files from outside the program join the selection as the file browser's Add puts them there.
void TakeFiles(const win::Hwnd& dialog, const std::vector<std::string>& nativePaths) {
  AppState& s = app::State();
  if (s.selectionDialogRunning) {
    s.handedFiles.insert(s.handedFiles.end(), nativePaths.begin(), nativePaths.end());
    return;
  }
  const std::vector<std::string> problems = SelectCommandLineFiles(nativePaths);
  for (const std::string& problem : problems) Trace(problem);
  UpdateSummary(dialog);
  // A second start has no terminal the user reads, and a drop none at all: what was left out is
  // named on the status line.
  if (!problems.empty()) SetFailureStatus(LeftOutStatus(nativePaths, problems));
}

void RunSelectionDialog(const win::Hwnd& dialog) {
  AppState& s = app::State();
  s.selectionDialogRunning = true;
  RunChild(ids::kSelectionDialog, SelectionDialogProc);
  s.selectionDialogRunning = false;
  std::vector<std::string> handed;
  handed.swap(s.handedFiles);
  if (!handed.empty()) TakeFiles(dialog, handed);
}

// The store folder in the desktop's file manager; when it cannot be shown, the status line says
// why.
void OpenStoreFolder(const win::Hwnd& dialog) {
  const std::wstring folder = win::GetDlgItemText(dialog, ids::kIdcStorePath, ids::kStorePathChars);
  std::wstring why;
  if (!ShowStoreFolder(app::State().instance.load(), platform::WideToMultiByte(folder), why))
    SetFailureStatus(why);
}

bool OnCommand(const win::Hwnd& dialog, int command, int notification) {
  switch (command) {
    case ids::kCmdExit:
      Quit(dialog);
      return true;
    case win::IDOK:
      // Return in the recipient field, as the desktop's dialog manager hands it on.
      if (win::GetFocusId(dialog) != ids::kIdcRecipientIp ||
          !win::IsDlgItemEnabled(dialog, ids::kIdcSend))
        return false;
      Send(dialog);
      return true;
    case ids::kCmdSelectFile:
    case ids::kIdcSelect:
      RunSelectionDialog(dialog);
      return true;
    case ids::kCmdOpenStoreFolder:
      OpenStoreFolder(dialog);
      return true;
    case ids::kCmdKeepBothNames: {
      // The tick follows what the settings file now holds: a value edited by hand since is
      // what the click turns over.
      const bool keepBoth = !ReadKeepBothNamesSetting();
      SaveKeepBothNamesSetting(keepBoth);
      win::CheckMenuItem(app::State().menuBar.load(), ids::kCmdKeepBothNames,
                         ReadKeepBothNamesSetting());
      return true;
    }
    case ids::kCmdSendFile:
    case ids::kIdcSend:
      Send(dialog);
      return true;
    case ids::kIdcRequestIp:
    case ids::kCmdRequestIp:
      SendDiscovery(discovery::kCommandRequest);
      return true;
    case ids::kIdcRecipientIp:
      // Only the user's typing (or choice from the list) sends EN_CHANGE: the program's own
      // SetDlgItemText does not. Focus changes need nothing: the keyboard is always there.
      if (notification == win::EN_CHANGE) app::State().recipientTyped.store(true);
      return true;
    case ids::kIdcStoreBrowse:
    case ids::kCmdSelectDirectory:
      RunChild(ids::kSelectDirDialog, SelectDirProc);
      return true;
    case ids::kCmdStop:
    case ids::kIdcStop:
      Stop();
      return true;
    case ids::kIdcAddRecipient:
      OfferRecipient(dialog, GetMainField(ids::kIdcRecipientIp, ids::kAddressChars), true);
      return true;
    case ids::kIdcTransferOpen:
      OpenTransferFolder(dialog);
      return true;
    case ids::kIdcTransferAgain:
    case ids::kCmdSendAgain:
      SendAgain(dialog);
      return true;
    case ids::kCmdHistory:
      RunChild(ids::kHistoryDialog, HistoryDialogProc);
      return true;
    case ids::kCmdPairWith:
      PairWithRecipient(dialog);
      return true;
    case ids::kCmdTrustedComputers:
      ShowTrustedComputers();
      return true;
    case ids::kCmdSecurePeersOnly:
      ToggleSecurePeersOnly();
      return true;
    case ids::kCmdAbout:
      win::MessageBox(app::State().instance.load(), dialog, AboutText(),
                      i18n::TrW("MainWindow", L"About"), win::MB_OK | win::MB_ICONINFORMATION);
      return true;
    case ids::kIdcBannerTitle:
    case ids::kIdcBannerText:
    case ids::kIdcBannerPicture:
      if (app::State().banner.load()) OpenBannerLink();
      return true;
    default:
      return false;
  }
}

bool OnInitDialog(const win::Hwnd& dialog, win::LParam param) {
  const MainWindowOptions defaults;
  const MainWindowOptions& options =
      param ? *reinterpret_cast<const MainWindowOptions*>(param) : defaults;
  if (!InitMainWindow(dialog)) {
    win::EndDialog(dialog, -1);
    return true;
  }
  win::DragAcceptFiles(dialog, true);
  if (Session* session = CurrentSession()) session->transfers().Attach(dialog);
  win::LimitEditText(dialog, ids::kIdcRecipientIp, ids::kAddressChars);
  // No transfer yet: no lock.
  win::ShowDlgItem(dialog, ids::kIdcLinkLock, false);
  win::ShowDlgItem(dialog, ids::kIdcLinkPeer, false);
  {
    // Pairing needs the secure link; "secure peers only" is kept whether or not there is one.
    const win::Hmenu menu = app::State().menuBar.load();
    const Session* session = CurrentSession();
    const bool link = session && session->link();
    win::EnableMenuItem(menu, ids::kCmdPairWith, link);
    win::EnableMenuItem(menu, ids::kCmdTrustedComputers, link);
    const bool secureOnly = ReadSecurePeersOnlySetting();
    win::CheckMenuItem(menu, ids::kCmdSecurePeersOnly, secureOnly);
    if (link) session->link()->SetSecureOnly(secureOnly);
  }
  if (options.startBanner) {
    if (Session* session = CurrentSession())
      session->StartBackground([](std::stop_token stop) { BannerThread(stop); });
  }
  // Before the receiver starts: it reads the store folder from its field at once (to look for
  // what an earlier run left there), and no connection may find that field still empty.
  const std::wstring settingsNotice = LoadSettings();
  win::CheckMenuItem(app::State().menuBar.load(), ids::kCmdKeepBothNames,
                     ReadKeepBothNamesSetting());
  if (options.startServer) {
    // Listening before the "notify" below: it makes peers connect back at once.
    if (Session* session = CurrentSession()) session->StartReceiver(options.serverPort);
  }
  // "none", as the console says, when no adapter has an address: a blank would look like a
  // field still to be filled in.
  std::string address;
  if (GetLocalAddress(address, options.localAddress))
    win::SetDlgItemText(dialog, ids::kIdcOwnIp, std::wstring(address.begin(), address.end()));
  else
    win::SetDlgItemText(dialog, ids::kIdcOwnIp, i18n::TrW("MainWindow", L"none"));
  RestoreWindowGeometry(dialog);
  SetIdleState(true);
  // After "Server running", which would otherwise take its place at once.
  if (!settingsNotice.empty()) SetStatus(settingsNotice);
  win::SetProgressRange(dialog, ids::kIdcProgress, 0, 100);
  SendDiscovery(discovery::kCommandNotify);
  return true;
}

}  // namespace

bool InitMainWindow(const win::Hwnd& dialog) {
  if (!win::CreateMenuBar(dialog, ids::kMainMenuBar)) return false;
  app::State().menuBar.store(win::GetMenuBarPopup(dialog, ids::kCmdMenu));
  // Full-screen set-up and the Back-key takeover are the view's: every dialog fills its window
  // and Escape always arrives as a hot key.
  win::SetWindowText(dialog, L"Halcyonparcels");
  return true;
}

bool MainDialogProc(const win::Hwnd& dialog, win::Msg message, win::WParam wParam,
                    win::LParam lParam) {
  // Files handed over while the selection dialog runs must not make status output and the
  // receiver's field reads address the main window before that dialog has ended.
  if (message != win::Msg::DropFiles) app::State().mainWindow.store(dialog);
  switch (message) {
    case win::Msg::InitDialog:
      return OnInitDialog(dialog, lParam);
    case win::Msg::Activate:
      if (win::LoWord(wParam) != win::WA_INACTIVE) win::SetFocus(dialog, 0);
      UpdateSummary(dialog);
      return false;
    case win::Msg::Close:
      Quit(dialog);
      return true;
    case win::Msg::Size:
      LayOutMainWindow(dialog, win::ClientSizeOf(lParam));
      return false;
    case win::Msg::SettingChange:
    case win::Msg::HotKey:
      return true;
    case win::Msg::Command:
      return OnCommand(dialog, win::LoWord(wParam), win::HiWord(wParam));
    case win::Msg::DropFiles:
      TakeFiles(dialog, *reinterpret_cast<const std::vector<std::string>*>(lParam));
      return true;
    default:
      return false;
  }
}

void EndProgram() {
  if (Session* session = CurrentSession()) session->Stop();
  // A pairing question runs a loop of its own over the main window's.
  EndPairingDialogs();
  const win::Hwnd front = app::State().mainWindow.load();
  const win::Hwnd main = MainWindowItself();
  if (main) SaveWindowGeometry(main);
  // The dialog in front first: its loop runs inside the main window's.
  if (front && front != main) win::EndDialog(front, 0);
  if (main) win::EndDialog(main, 0);
}

bool ShowStoreFolder(const win::Module* module, const std::string& folder, std::wstring& why) {
  const auto cannot = [&](const std::string& reason) {
    std::wstring wide;
    platform::MultiByteToWide(folder + " (" + reason + ")", wide);
    why = i18n::TrW("MainWindow", L"Cannot open the store folder ") + wide;
    return false;
  };
  if (folder.empty()) return cannot(i18n::Tr("MainWindow", "no folder is set"));
  if (folder == platform::DefaultStoreDirectory())
    platform::MakeDirectories(folder, platform::kStoreDirectoryMode);
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return cannot(platform::SystemErrorReason(errno));
  if (!S_ISDIR(info.st_mode)) return cannot(platform::SystemErrorReason(ENOTDIR));
  if (!module || !module->openFolder)
    return cannot(i18n::Tr("MainWindow", "no file manager to show it in"));
  module->openFolder(folder);
  return true;
}

std::wstring AboutText() {
  return L"Halcyonparcels v3.0\n" +
         i18n::TrW("MainWindow", L"Moves files and folders between two computers on one network.") +
         L"\n" + i18n::TrW("MainWindow", L"Made by the Halcyonparcels developers.");
}

}  // namespace app
