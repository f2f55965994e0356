#pragma once
// The vocabulary of the window layer: handles, messages, notification codes and the shape of a
// dialog procedure. Dialog procedures address controls by number and get messages with two
// parameters, so that each procedure reads as the dialog's behaviour is written down.
#include <cstdint>
#include <memory>

namespace win {

class Dialog;
class Menu;
struct Module;

// A window handle keeps its dialog alive: a worker that still holds one after the dialog ended
// reaches a closed model and changes nothing on screen.
using Hwnd = std::shared_ptr<Dialog>;
using Hmenu = std::shared_ptr<Menu>;

using WParam = std::uintptr_t;
using LParam = std::intptr_t;

enum class Msg {
  InitDialog,     // after the controls exist, before the dialog shows
  Command,        // wParam: low 16 bits the command or control id, high 16 bits the notification
  Size,           // lParam: low 16 bits the client width, high 16 bits the client height (pixels)
  Activate,       // wParam: low 16 bits WA_INACTIVE or WA_ACTIVE
  Close,          // the window's close box
  HotKey,         // the Back key (Escape), taken over from the menu bar
  Notify,         // lParam points to a NotifyHeader
  SettingChange,  // the desktop's settings changed
  DropFiles,      // files dropped on a dialog that accepts them: lParam points to a
                  // std::vector<std::string> of absolute native paths, valid during the call
};

// A dialog procedure: true when it handled the message.
using DialogProc = bool (*)(const Hwnd& dialog, Msg message, WParam wParam, LParam lParam);

constexpr WParam MakeWParam(int low, int high) {
  return (static_cast<WParam>(static_cast<std::uint16_t>(high)) << 16) |
         static_cast<std::uint16_t>(low);
}
constexpr LParam MakeLParam(int low, int high) { return static_cast<LParam>(MakeWParam(low, high)); }
constexpr int LoWord(std::uintptr_t value) { return static_cast<int>(value & 0xFFFF); }
constexpr int HiWord(std::uintptr_t value) { return static_cast<int>((value >> 16) & 0xFFFF); }

// The client area's size in pixels, as a Size message carries it in its lParam.
struct ClientSize {
  int width = 0;
  int height = 0;
};
constexpr ClientSize ClientSizeOf(LParam lParam) {
  return {LoWord(static_cast<WParam>(lParam)), HiWord(static_cast<WParam>(lParam))};
}

// Command ids of the dialog's own buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Notification codes carried in the high word of a command.
inline constexpr int BN_CLICKED = 0;
inline constexpr int STN_CLICKED = 0;
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int EN_SETFOCUS = 0x0100;
inline constexpr int EN_KILLFOCUS = 0x0200;
inline constexpr int EN_CHANGE = 0x0300;

// Activation states.
inline constexpr int WA_INACTIVE = 0;
inline constexpr int WA_ACTIVE = 1;

// Message box flags and answers.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_TOPMOST = 0x40000;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Tree-view notification of an item that was expanded or collapsed.
inline constexpr int TVN_ITEMEXPANDEDW = -455;
inline constexpr int TVE_COLLAPSE = 1;
inline constexpr int TVE_EXPAND = 2;

struct NotifyHeader {
  int idFrom = 0;  // the control that sends it
  int code = 0;    // the notification
  std::intptr_t item = 0;  // the item concerned (tree views)
  int action = 0;          // TVE_EXPAND or TVE_COLLAPSE
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

}  // namespace win
