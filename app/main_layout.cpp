#include "app/main_layout.h"

#include <algorithm>

#include "banner/banner.h"
#include "resources/ids.h"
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
  win::SetMinClientSize(dialog, win::ClientSize{0, banner::BannerFitHeight(dialog)});
  banner::PlaceBannerBlock(dialog, win::Rect{0, 0, size.width, size.height});
}

}  // namespace app
