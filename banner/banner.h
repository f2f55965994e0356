#pragma once

namespace banner {

// Fetches the one advertisement of this run and lays it out below the progress bar.
int BannerThread();
// A tap on the banner: opens the advertisement's link once the banner is loaded, else nothing.
void OpenBannerLink();

}  // namespace banner
