/*
 * Builds one win::Catalogue from the templates, menu bars, texts and bitmaps that the catalogue
 * functions return, and hands it to the window layer. Install drives this: its first call runs
 * Everything, which fills the catalogue and then passes it through Localize. Later calls reuse the
 * finished object, so the texts stay in whatever language Local answered with on that first call.
 */
#include "resources/resources.h"

#include "platform/translation.h"
#include "resources/catalog.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"
#include "resources/transfer_ids.h"
#include "window/catalogue.h"

namespace resources {
namespace {

// The texts of the tables are written in English and marked for lupdate; here they become the
// user's language, once, before any window shows them.
std::wstring Local(const std::wstring& text) { return platform::TranslateWide("Resources", text); }

// Works in place, and the English text is itself the lookup key, so a second pass over the same
// catalogue would look up texts that are already translated.
void Localize(win::Catalogue& c) {
  for (auto& dialog : c.dialogs) {
    dialog.title = Local(dialog.title);
    for (auto& control : dialog.controls) control.text = Local(control.text);
  }
  // Only pop-up items carry their own text; the two buttons hold string numbers such as kStrExit,
  // whose words are translated with c.strings below.
  for (auto& bar : c.menuBars)
    for (auto* button : {&bar.left, &bar.right})
      for (auto& item : button->popup) item.text = Local(item.text);
  for (auto& [id, text] : c.strings) text = Local(text);
  for (auto& [id, text] : c.controlNames) text = Local(text);
}

win::Catalogue Everything() {
  win::Catalogue c;
  c.dialogs = {MainDialogTemplate(), AnalysisDialogTemplate(), HistoryDialogTemplate(),
               PairingDialogTemplate(), TrustedDialogTemplate()};
  // The returned vector is a temporary that lives until the loop ends, so its templates can be
  // moved out rather than copied.
  for (auto& t : SelectionDialogTemplates()) c.dialogs.push_back(std::move(t));
  c.menuBars = MenuBarTemplates();
  // These numbers are the captions of the buttons in MenuBarTemplates; a button given a new number
  // needs its text here.
  c.strings = {{ids::kStrExit, QT_TRANSLATE_NOOP("Resources", L"Exit")},
               {ids::kStrMenu, QT_TRANSLATE_NOOP("Resources", L"Menu")},
               {ids::kStrCancel, QT_TRANSLATE_NOOP("Resources", L"Cancel")},
               {ids::kStrOk, QT_TRANSLATE_NOOP("Resources", L"Ok")},
               {ids::kStrClose, QT_TRANSLATE_NOOP("Resources", L"Close")},
               {ids::kStrSendAgain, QT_TRANSLATE_NOOP("Resources", L"Send again")}};
  // Keyed by dialog and control together, since control numbers repeat between dialogs: kIdcDelete
  // and kIdcUp are both 1018.
  c.controlNames = {
      {{ids::kMainDialog, ids::kIdcRequestIp}, QT_TRANSLATE_NOOP("Resources", L"Request IP")},
      {{ids::kMainDialog, ids::kIdcSelect}, QT_TRANSLATE_NOOP("Resources", L"Select file")},
      {{ids::kMainDialog, ids::kIdcStoreBrowse},
       QT_TRANSLATE_NOOP("Resources", L"Select directory")},
      {{ids::kMainDialog, ids::kIdcProgress}, QT_TRANSLATE_NOOP("Resources", L"Transfer progress")},
      {{ids::kMainDialog, ids::kIdcBannerPicture},
       QT_TRANSLATE_NOOP("Resources", L"Advertisement")},
      {{ids::kSelectionDialog, ids::kIdcSelectionView},
       QT_TRANSLATE_NOOP("Resources", L"Selected files and folders")},
      {{ids::kFileBrowserDialog, ids::kIdcBrowserList},
       QT_TRANSLATE_NOOP("Resources", L"Files and folders")},
      {{ids::kMainDialog, ids::kIdcAlsoTo}, QT_TRANSLATE_NOOP("Resources", L"Also send to")},
      {{ids::kMainDialog, ids::kIdcTransfers},
       QT_TRANSLATE_NOOP("Resources", L"Transfers in this run")},
      {{ids::kHistoryDialog, ids::kIdcHistoryList}, QT_TRANSLATE_NOOP("Resources", L"History")},
      {{ids::kTrustedDialog, ids::kIdcTrustedList},
       QT_TRANSLATE_NOOP("Resources", L"Trusted computers")},
      // The lock beside the status line is a picture; a screen reader reads this instead.
      {{ids::kMainDialog, ids::kIdcLinkLock}, QT_TRANSLATE_NOOP("Resources", L"Secure link")},
  };
  c.bitmaps = {{ids::kRefreshBitmap, RefreshBitmap()},
               {ids::kFolderBitmap, FolderBitmap()},
               {ids::kLockBitmap, LockBitmap()}};
  // Has to follow the last addition, because a text added after it would stay English.
  Localize(c);
  return c;
}

}  // namespace

void Install() {
  // Made once and kept for the rest of the process: the window layer keeps pointers into it.
  static const win::Catalogue all = Everything();
  win::InstallCatalogue(all);
}

}  // namespace resources
