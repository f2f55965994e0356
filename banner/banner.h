#pragma once
#include <stop_token>

#include "window/types.h"

namespace banner {

// Fetches the one advertisement of this run and lays it out below the progress bar; a stop
// requested on `stop` breaks that off.
int BannerThread(std::stop_token stop = {});
// Places the banner's shown statics as one block below the progress bar: centred in the space
// between the progress bar and the window's bottom when it fits there, else right under the bar;
// the texts span the window, the picture sits in the middle. `window` is the main window's
// rectangle. The advertisement's layout uses it, and the main window again at every new size.
void PlaceBannerBlock(const win::Hwnd& parent, const win::Rect& window);
// The client height that holds the whole block below the progress bar, with the statics as they
// are shown now: in a shorter window the block starts right under the bar and runs past the
// bottom.
int BannerFitHeight(const win::Hwnd& parent);
// A tap on the banner: opens the advertisement's link once the banner is loaded, else nothing.
void OpenBannerLink();

}  // namespace banner
