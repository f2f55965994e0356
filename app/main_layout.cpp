#include "app/main_layout.h"

#include <algorithm>

#include "app/state.h"
#include "banner/banner.h"
#include "resources/ids.h"
#include "resources/transfer_ids.h"
#include "window/dialog.h"
#include "window/window.h"

namespace app {
namespace {

enum class Grow {
  kWidth,      // the right edge follows the window's right edge
  kRightEdge,  // the control keeps its size and moves with the right edge
};

struct Rule {
  int id;
  Grow grow;
};

constexpr Rule kRules[] = {
    {ids::kIdcOwnIp, Grow::kWidth},        {ids::kIdcRecipientIp, Grow::kWidth},
    {ids::kIdcRequestIp, Grow::kRightEdge}, {ids::kIdcSummary, Grow::kWidth},
    {ids::kIdcSelect, Grow::kRightEdge},    {ids::kIdcStorePath, Grow::kWidth},
    {ids::kIdcStoreBrowse, Grow::kRightEdge}, {ids::kIdcStatus, Grow::kWidth},
    {ids::kIdcProgress, Grow::kWidth},         {ids::kIdcLinkLock, Grow::kRightEdge},
    {ids::kIdcLinkPeer, Grow::kRightEdge},
};

}  // namespace

void LayOutMainWindow(const win::Hwnd& dialog, win::ClientSize size) {
  if (!dialog) return;
  const int ux = dialog->module() ? dialog->module()->unitX : 1;
  const int uy = dialog->module() ? dialog->module()->unitY : 1;
  // Narrower than the template the window scrolls its client area, so the template's places
  // are the smallest layout.
  const int grown = std::max(0, size.width - dialog->Template().width * ux);
  for (const Rule& rule : kRules) {
    win::Rect r = win::TemplateRect(dialog, rule.id);
    if (rule.grow == Grow::kRightEdge) r.left += grown;
    r.right += grown;
    win::MoveDlgItem(dialog, rule.id, r);
  }
  // While the lock shows, the status line ends before it.
  if (win::IsDlgItemVisible(dialog, ids::kIdcLinkLock)) {
    const win::Rect lock = win::TemplateRect(dialog, ids::kIdcLinkLock);
    win::Rect status = win::TemplateRect(dialog, ids::kIdcStatus);
    status.right = lock.left + grown - ux;
    win::MoveDlgItem(dialog, ids::kIdcStatus, status);
  }
  // Stop and Send: two equal halves of their row with the template's gap between them.
  const win::Rect stop = win::TemplateRect(dialog, ids::kIdcStop);
  const win::Rect send = win::TemplateRect(dialog, ids::kIdcSend);
  const int gap = send.left - stop.right;
  const int right = send.right + grown;
  const int half = (right - stop.left - gap) / 2;
  win::MoveDlgItem(dialog, ids::kIdcStop, win::Rect{stop.left, stop.top, stop.left + half,
                                                    stop.bottom});
  win::MoveDlgItem(dialog, ids::kIdcSend, win::Rect{right - half, send.top, right, send.bottom});
  // What the banner block needs below the progress bar is the client area's least height: a
  // window that shows less grows by what it lacks when the banner arrives, and scrolls where the
  // screen has no room for that or the user makes it shorter again.
  const int bannerBottom = banner::BannerFitHeight(dialog);
  win::SetMinClientSize(dialog, win::ClientSize{0, bannerBottom});
  // The banner block right below the progress bar, and below it what the desktop program adds:
  // the other recipients, then the run's transfers, which take the rest of the height.
  banner::PlaceBannerBlock(dialog, win::Rect{0, 0, size.width, bannerBottom});
  const int progressBottom = win::TemplateRect(dialog, ids::kIdcProgress).bottom;
  // The banner's controls stand empty in the window until a banner arrives; only then do they
  // take room above the recipients.
  const bool bannerShown = app::State().banner.load() != nullptr ||
                           !win::GetDlgItemText(dialog, ids::kIdcBannerTitle, 1).empty() ||
                           !win::GetDlgItemText(dialog, ids::kIdcBannerText, 1).empty();
  const int down = bannerShown ? bannerBottom - progressBottom : 0;
  // The height past the template's goes to the transfers list, less what the banner takes;
  // the list keeps a few rows however short the window is, and the window scrolls below that.
  const win::Rect listAt = win::TemplateRect(dialog, ids::kIdcTransfers);
  const int fewRows = listAt.Height() / 2;
  const int taller = std::max(fewRows - listAt.Height(),
                              std::max(0, size.height - dialog->Template().height * uy) - down);
  const auto place = [&](int id, bool growsDown, bool rightEdge) {
    win::Rect r = win::TemplateRect(dialog, id);
    r.top += down;
    r.bottom += down;
    if (growsDown) r.bottom += taller;
    if (rightEdge) r.left += grown;
    r.right += grown;
    win::MoveDlgItem(dialog, id, r);
  };
  place(ids::kIdcAlsoToLabel, false, false);
  place(ids::kIdcAlsoTo, false, false);
  place(ids::kIdcAddRecipient, false, true);
  place(ids::kIdcTransfersLabel, false, false);
  place(ids::kIdcTransfers, true, false);
  // Open folder and Send again: two equal halves of their row below the list, as Stop and Send.
  const win::Rect open = win::TemplateRect(dialog, ids::kIdcTransferOpen);
  const win::Rect again = win::TemplateRect(dialog, ids::kIdcTransferAgain);
  const int top = open.top + down + taller, bottom = open.bottom + down + taller;
  const int againRight = again.right + grown;
  const int halfRow = (againRight - open.left - (again.left - open.right)) / 2;
  win::MoveDlgItem(dialog, ids::kIdcTransferOpen, win::Rect{open.left, top, open.left + halfRow, bottom});
  win::MoveDlgItem(dialog, ids::kIdcTransferAgain,
                   win::Rect{againRight - halfRow, top, againRight, bottom});
}

}  // namespace app
