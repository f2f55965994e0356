// The banner's layout: title, content and picture stacked and centred in the space below the
// progress bar, laid out once.
#include "app/state.h"
#include "banner/advertisiment.h"
#include "banner/banner_files.h"
#include "platform/codepage.h"
#include "platform/image_size.h"
#include "resources/ids.h"
#include "window/window.h"

namespace {

// The desktop window draws no dialog frame inside its client area.
constexpr int kDialogFrame = 0;
// One line of the window's default font where no view can measure it.
constexpr int kFallbackLineHeight = 16;
constexpr std::size_t kMaxShownUnits = 260;

int LineHeight(const win::Hwnd& parent) {
  win::Module* module = parent ? parent->module() : nullptr;
  if (!module || !module->view) return kFallbackLineHeight;
  const int height = module->view->TextExtent(L"Ag", false, 0).Height();
  return height > 0 ? height : kFallbackLineHeight;
}

std::wstring Shown(const std::string& text) {
  std::wstring wide;
  platform::MultiByteToWide(text, wide);
  if (wide.size() > kMaxShownUnits - 1) wide.resize(kMaxShownUnits - 1);
  return wide;
}

// Places one text static at `y`, or hides it when its text is empty; returns the next y.
int PlaceText(const win::Hwnd& parent, int id, const std::string& text, int y, int width,
              int lineHeight) {
  if (text.empty()) {
    win::ShowDlgItem(parent, id, false);
    return y;
  }
  win::ShowDlgItem(parent, id, true);
  win::MoveDlgItem(parent, id, win::Rect{0, y, width, y + lineHeight});
  win::SetDlgItemText(parent, id, Shown(text));
  Advertisiment::setBoldFont(parent, id);
  return y + lineHeight;
}

}  // namespace

void Advertisiment::setBoldFont(const win::Hwnd& dialog, int controlId) {
  win::SetDlgItemBold(dialog, controlId, true);
  win::SetDlgItemFontPixels(dialog, controlId, 11);
}

void Advertisiment::show() {
  const int lineHeight = LineHeight(parent);
  int block = (title.empty() ? 0 : lineHeight) + (content.empty() ? 0 : lineHeight);

  const std::string picturePath = ProgramDirectory() + kPictureFileName;
  int pictureWidth = 0, pictureHeight = 0;
  // A file that does not read as a picture (an error page, say) counts as no picture.
  const bool picture =
      hasPicture && platform::ReadImageSize(picturePath, pictureWidth, pictureHeight);
  if (picture) block += pictureHeight;

  const win::Rect window = app().windowRect;
  const win::Rect progress = win::GetDlgItemRect(parent, ids::kIdcProgress);
  int y = progress.bottom - window.top;
  const int freeSpace = window.bottom - progress.bottom;
  if (freeSpace > block) y += freeSpace / 2 - block / 2;
  const int width = window.Width() - 2 * kDialogFrame;

  y = PlaceText(parent, ids::kIdcBannerTitle, title, y, width, lineHeight);
  y = PlaceText(parent, ids::kIdcBannerText, content, y, width, lineHeight);
  if (picture) {
    const int x = window.Width() / 2 - pictureWidth / 2;
    win::ShowDlgItem(parent, ids::kIdcBannerPicture, true);
    win::MoveDlgItem(parent, ids::kIdcBannerPicture,
                     win::Rect{x, y, x + pictureWidth, y + pictureHeight});
    win::SetPictureFile(parent, ids::kIdcBannerPicture, picturePath);
  } else {
    win::ShowDlgItem(parent, ids::kIdcBannerPicture, false);
  }
}
