#pragma once
// Numbers of what the desktop program adds around the main window's own controls: the other
// recipients, the run's transfers with their actions, and the History window.
namespace ids {

// main window: the recipients besides field 122, and the run's transfers
inline constexpr int kIdcAlsoToLabel = 1030;
inline constexpr int kIdcAlsoTo = 1031;
inline constexpr int kIdcAddRecipient = 1032;
inline constexpr int kIdcTransfersLabel = 1033;
inline constexpr int kIdcTransfers = 1034;
inline constexpr int kIdcTransferOpen = 1035;
inline constexpr int kIdcTransferAgain = 1036;

// main window: commands of the menu
inline constexpr int kCmdSendAgain = 142;
inline constexpr int kCmdHistory = 143;

// the History window
inline constexpr int kHistoryDialog = 141;
inline constexpr int kIdcHistoryList = 1040;
inline constexpr int kIdcHistoryOpen = 1041;
inline constexpr int kIdcHistoryAgain = 1042;
inline constexpr int kHistoryMenuBar = 144;
inline constexpr int kCmdHistoryClose = 145;
inline constexpr int kStrClose = 146;
inline constexpr int kStrSendAgain = 147;

}  // namespace ids
