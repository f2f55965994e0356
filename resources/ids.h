#pragma once
// Resource and control numbers. Commands and controls keep these numbers everywhere.
#include <cstddef>

#include "platform/paths.h"

namespace ids {

// dialog templates
inline constexpr int kMainDialog = 101;
inline constexpr int kSelectionDialog = 102;
inline constexpr int kFileBrowserDialog = 109;
inline constexpr int kSelectDirDialog = 126;
inline constexpr int kAnalysisDialog = 127;
inline constexpr int kPairingDialog = 150;
inline constexpr int kTrustedDialog = 151;

// menu bars and the menu
inline constexpr int kMainMenuBar = 102;
inline constexpr int kOkCancelMenuBar = 115;
inline constexpr int kSelectionMenuBar = 133;

// strings
inline constexpr int kStrExit = 105;
inline constexpr int kStrMenu = 106;
inline constexpr int kStrCancel = 118;
inline constexpr int kStrOk = 119;

// bitmaps
inline constexpr int kFolderBitmap = 129;
inline constexpr int kRefreshBitmap = 135;
inline constexpr int kLockBitmap = 136;

// main window: controls
inline constexpr int kIdcOwnIp = 121;
inline constexpr int kIdcRecipientIp = 122;
inline constexpr int kIdcRequestIp = 112;
inline constexpr int kIdcSummary = 1016;
inline constexpr int kIdcSelect = 111;
inline constexpr int kIdcStop = 131;
inline constexpr int kIdcSend = 114;
inline constexpr int kIdcStorePath = 123;
inline constexpr int kIdcStoreBrowse = 125;
inline constexpr int kIdcStatus = 110;
inline constexpr int kIdcProgress = 113;
inline constexpr int kIdcBannerTitle = 1013;
inline constexpr int kIdcBannerText = 1014;
inline constexpr int kIdcBannerPicture = 1015;
// a transfer over the secure link: the lock and who is at the other end, beside the status line
inline constexpr int kIdcLinkLock = 1017;
inline constexpr int kIdcLinkPeer = 1018;

// main window: the most characters a field is read with
// 121 and 122: the longest dotted IPv4 address; a host name in 122 is cut there as well.
inline constexpr std::size_t kAddressChars = 15;
// 123: a path.
inline constexpr std::size_t kStorePathChars = platform::kPathChars;

// main window: commands
inline constexpr int kCmdMenu = 103;
inline constexpr int kCmdExit = 104;
inline constexpr int kCmdSelectFile = 107;
inline constexpr int kCmdSendFile = 108;
inline constexpr int kCmdSelectDirectory = 128;
inline constexpr int kCmdStop = 130;
inline constexpr int kCmdAbout = 132;
inline constexpr int kCmdRequestIp = 134;
inline constexpr int kCmdOpenStoreFolder = 140;
// A setting that a tick shows: a received file whose name is taken goes beside what holds it.
inline constexpr int kCmdKeepBothNames = 141;
// the secure link to other copies
inline constexpr int kCmdPairWith = 152;
inline constexpr int kCmdTrustedComputers = 153;
inline constexpr int kCmdSecurePeersOnly = 154;

// secondary dialogs' menu bar commands
inline constexpr int kCmdCancel = 116;
inline constexpr int kCmdOk = 117;

// analysis dialog
inline constexpr int kIdcAnalysisProgress = 1022;

// pairing dialog
inline constexpr int kIdcPairingText = 1030;
inline constexpr int kIdcPairingCode = 1031;
inline constexpr int kIdcPairingName = 1032;
inline constexpr int kIdcPairingFingerprint = 1033;
// the longest name a peer is pinned under, in characters
inline constexpr std::size_t kPeerNameChars = 64;

// trusted computers dialog
inline constexpr int kIdcTrustedList = 1040;
inline constexpr int kIdcTrustedRemove = 1041;
inline constexpr int kIdcTrustedAlways = 1042;
inline constexpr int kIdcTrustedName = 1043;
inline constexpr int kIdcTrustedRename = 1044;
inline constexpr int kIdcTrustedEmpty = 1045;

}  // namespace ids
