// The banner's layout on a main-window model, with a view that measures lines 16 pixels high.
#include "banner_fixture.h"

using banner::Advertisiment;

namespace {

// Checks where show() puts the banner's title, text and picture controls, by setting an
// Advertisiment's fields directly, without a download, and reading the controls back from the
// dialog model. A table row gives the texts, the picture file and the bottom of the progress bar,
// along with the place expected for each control. Window rectangle and progress bar are set before
// the object is built and shown, since the expected positions derive from both.
struct Placed {
  bool visible;
  win::Rect rect;  // checked only when visible
};

class ShowTest : public hptest::BannerTest {
 protected:
  void ExpectPlaced(int id, const Placed& expected, const std::string& row) {
    EXPECT_EQ(win::IsDlgItemVisible(parent_, id), expected.visible) << row << " control " << id;
    // A hidden control's rectangle is not compared, so rows may leave it empty.
    if (!expected.visible) return;
    const win::Rect r = win::GetDlgItemRect(parent_, id);
    EXPECT_EQ(r.left, expected.rect.left) << row << " control " << id;
    EXPECT_EQ(r.top, expected.rect.top) << row << " control " << id;
    EXPECT_EQ(r.right, expected.rect.right) << row << " control " << id;
    EXPECT_EQ(r.bottom, expected.rect.bottom) << row << " control " << id;
  }
};

TEST_F(ShowTest, TheBlockIsCentredBelowTheProgressBar) {
  const std::string png = hptest::PngHeader(100, 20);
  const struct {
    const char* name;
    std::string title, content;
    // nullopt means that nothing was fetched. Bytes that are no picture still count as fetched,
    // yet must take no room: that row's title sits at 174 + 47 - 8 = 213, as if it were alone.
    std::optional<std::string> picture;  // the picture file's bytes, when fetched
    int progressBottom;
    Placed title1013, content1014, picture1015;
  } rows[] = {
      // Block 32, free space 94: 174 + 47 - 16.
      {"worked example", "Tea & cake", "Fresh", std::nullopt, 200,
       {true, {0, 205, 240, 221}}, {true, {0, 221, 240, 237}}, {false, {}}},
      // Free space 14 is less than the block: right under the progress bar (280 - 26).
      {"block taller than the free space", "Tea", "Fresh", std::nullopt, 280,
       {true, {0, 254, 240, 270}}, {true, {0, 270, 240, 286}}, {false, {}}},
      // Block 16 + 16 + 20: 174 + 47 - 26; the picture centred: 120 - 50.
      {"title, content and picture", "Tea", "Fresh", png, 200,
       {true, {0, 195, 240, 211}}, {true, {0, 211, 240, 227}}, {true, {70, 227, 170, 247}}},
      // Only the content: it takes the first place.
      {"content only", "", "Fresh", std::nullopt, 200,
       {false, {}}, {true, {0, 213, 240, 229}}, {false, {}}},
      {"a picture file that is no picture", "Tea", "", std::string("<html>404</html>"), 200,
       {true, {0, 213, 240, 229}}, {false, {}}, {false, {}}},
      {"empty record", "", "", std::nullopt, 200, {false, {}}, {false, {}}, {false, {}}},
  };
  for (const auto& row : rows) {
    // A new dialog for each row, so that controls shown or moved by the row before cannot affect
    // this one.
    parent_ = win::CreateDialogModel(&module_, ids::kMainDialog, nullptr, nullptr);
    // Expected tops are relative to this top edge: a bar ending at 200 gives 200 - 26 = 174, and
    // the free space below it is 294 - 200 = 94.
    app::State().windowRect = win::Rect{0, 26, 240, 294};
    win::Rect progress = win::GetDlgItemRect(parent_, ids::kIdcProgress);
    progress.top = row.progressBottom - 12;
    progress.bottom = row.progressBottom;
    win::MoveDlgItem(parent_, ids::kIdcProgress, progress);
    // With the rectangle's top set, the object keeps it.
    Advertisiment ad(parent_);
    ad.title = row.title;
    ad.content = row.content;
    if (row.picture) {
      hptest::WriteFileBytes(PicturePath(), *row.picture);
      // Stands in for a successful fetch(). Without it a file on disk, perhaps from an earlier
      // row, must stay unshown.
      ad.hasPicture = true;
    }
    ad.show();
    ExpectPlaced(ids::kIdcBannerTitle, row.title1013, row.name);
    ExpectPlaced(ids::kIdcBannerText, row.content1014, row.name);
    ExpectPlaced(ids::kIdcBannerPicture, row.picture1015, row.name);
    for (const int id : {ids::kIdcBannerTitle, ids::kIdcBannerText}) {
      if (!win::IsDlgItemVisible(parent_, id)) continue;
      parent_->Read(id, [&](const win::Control& c) {
        EXPECT_TRUE(c.bold) << row.name;
        EXPECT_EQ(c.fontPixels, 11) << row.name;
      });
    }
    if (!row.title.empty()) {
      // Widening byte by byte is right only for ASCII titles. The "&" in "Tea & cake" must come
      // back unchanged.
      EXPECT_EQ(win::GetDlgItemText(parent_, ids::kIdcBannerTitle, 100),
                std::wstring(row.title.begin(), row.title.end()));
    }
    if (row.picture1015.visible)
      parent_->Read(ids::kIdcBannerPicture, [&](const win::Control& c) {
        EXPECT_EQ(c.imageFile, PicturePath().string()) << row.name;
      });
  }
}

TEST_F(ShowTest, APictureLeftFromAnEarlierRunIsNotShown) {
  // The file is a valid picture, so the unset hasPicture is what has to keep it hidden.
  hptest::WriteFileBytes(PicturePath(), hptest::PngHeader(50, 10));
  Advertisiment ad(parent_);
  ad.title = "T";
  ad.show();
  EXPECT_FALSE(win::IsDlgItemVisible(parent_, ids::kIdcBannerPicture));
}

}  // namespace
