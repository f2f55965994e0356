// The banner thread from request to layout, and the tap that opens the link.
#include <thread>

#include "app/main_options.h"
#include "app/mainwindow.h"
#include "app/status.h"
#include "banner/banner.h"
#include "banner_fixture.h"
#include "fake_http_server.h"

using app::MainDialogProc;
using banner::Advertisiment;
using banner::BannerThread;
using banner::OpenBannerLink;

namespace {

using hptest::FakeHttpServer;
using hptest::ScriptedReply;

class BannerThreadTest : public hptest::BannerTest {
 protected:
  // BannerThread takes no argument and finds its window in the shared state, so mainWindow must be
  // stored before the thread starts. Joining it here means the tests can check the layout, trace
  // and banner directly, without waiting.
  void RunBannerThread() {
    app::State().mainWindow.store(parent_);
    std::thread thread([] { EXPECT_EQ(BannerThread(), 0); });
    thread.join();
  }
};

TEST_F(BannerThreadTest, WithoutAnAdvertisingServerNoRequestIsMadeAndTheStaticsHide) {
  RunBannerThread();
  // The object is published even when there is nothing to show; the fixture's ResetState deletes
  // it afterwards.
  ASSERT_NE(app::State().banner.load(), nullptr);
  for (const int id : {ids::kIdcBannerTitle, ids::kIdcBannerText, ids::kIdcBannerPicture})
    EXPECT_FALSE(win::IsDlgItemVisible(parent_, id)) << id;
  EXPECT_TRUE(Traced("no advertising server"));
  EXPECT_TRUE(Traced("no banner"));
  EXPECT_FALSE(Traced("socket OK"));
  // A tap on the hidden banner opens nothing.
  OpenBannerLink();
  EXPECT_TRUE(Opened().empty());
}

TEST_F(BannerThreadTest, AServedAdvertisementIsLaidOutAndItsLinkOpensOnATap) {
  // The picture server comes first because its address goes into the advertisement's body. It
  // sends the headers and the picture in separate pieces and gives no length, so its close marks
  // the end. The PNG header alone is enough for the 64 x 32 size.
  FakeHttpServer pictures({ScriptedReply{{"HTTP/1.0 200 OK\r\n\r\n", hptest::PngHeader(64, 32)}}});
  const std::string body = "<title>Tea &amp; cake</title><content>Fresh</content>"
                           "<link>https://shop.example/tea</link><pictureUrlPng>http://" +
                           pictures.Address() + "/b.png</pictureUrlPng>";
  FakeHttpServer ads({ScriptedReply{{hptest::AdReply(body)}}});
  SetAdServer(ads.Address());
  RunBannerThread();

  Advertisiment* banner = app::State().banner.load();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->parent, parent_);
  EXPECT_TRUE(banner->hasPicture);
  // The picture is fetched exactly once.
  EXPECT_EQ(pictures.Connections(), 1);
  EXPECT_EQ(win::GetDlgItemText(parent_, ids::kIdcBannerTitle, 100), L"Tea & cake");
  EXPECT_EQ(win::GetDlgItemText(parent_, ids::kIdcBannerText, 100), L"Fresh");
  for (const int id : {ids::kIdcBannerTitle, ids::kIdcBannerText, ids::kIdcBannerPicture})
    EXPECT_TRUE(win::IsDlgItemVisible(parent_, id)) << id;
  const win::Rect picture = win::GetDlgItemRect(parent_, ids::kIdcBannerPicture);
  EXPECT_EQ(picture.Width(), 64);
  EXPECT_EQ(picture.Height(), 32);
  // Centred in the window, 322 pixels wide.
  EXPECT_EQ(picture.left, 161 - 32);
  // The banner starts strictly below the progress bar, with no shared edge.
  EXPECT_LT(win::GetDlgItemRect(parent_, ids::kIdcProgress).bottom,
            win::GetDlgItemRect(parent_, ids::kIdcBannerTitle).top);

  // The main window's procedure routes a tap on any of the three to the link.
  auto main = win::CreateDialogModel(&module_, ids::kMainDialog, nullptr, MainDialogProc);
  // parent_ was made without a procedure, so a second window with MainDialogProc takes the tap.
  // The link is still found because the banner comes from the shared state, not from the window
  // that was tapped.
  win::SendMessage(main, win::Msg::Command, win::MakeWParam(ids::kIdcBannerText, win::STN_CLICKED),
                   0);
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://shop.example/tea"});
}

// The banner pointer is still null here, and both the direct call and the route through the
// window's procedure have to cope with that.
TEST_F(BannerThreadTest, ATapBeforeTheBannerExistsDoesNothing) {
  OpenBannerLink();
  auto main = win::CreateDialogModel(&module_, ids::kMainDialog, nullptr, MainDialogProc);
  win::SendMessage(main, win::Msg::Command,
                   win::MakeWParam(ids::kIdcBannerPicture, win::STN_CLICKED), 0);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(BannerThreadTest, OnlyWebLinksAreHandedToTheDesktop) {
  const struct {
    const char* name;
    std::string link;
    bool opened;
  } rows[] = {
      {"http", "http://shop.example/tea?a=1&b=2", true},
      {"https", "https://shop.example/", true},
      {"scheme in capitals", "HTTPS://SHOP.EXAMPLE/", true},
      {"empty", "", false},
      {"scheme alone", "http://", false},
      {"file", "file:///etc/passwd", false},
      {"local path", "/usr/bin/xterm", false},
      {"program", "xterm -e sh", false},
      {"javascript", "javascript:alert(1)", false},
      {"mail", "mailto:a@example.com", false},
      {"scheme in the middle", "xhttp://shop.example/", false},
      {"line break", "http://shop.example/\r\nx", false},
  };
  for (const auto& row : rows) {
    opened_.clear();
    // No advertising server is set in this test, so construction sends no request and the link can
    // be filled in by hand.
    Advertisiment ad(parent_);
    ad.link = row.link;
    ad.openLink();
    EXPECT_EQ(Opened().size(), row.opened ? 1u : 0u) << row.name;
    if (row.opened && !Opened().empty()) {
      // The link is handed over unchanged; capitals, for instance, are not lowered.
      EXPECT_EQ(Opened()[0], row.link) << row.name;
    }
  }
}

}  // namespace
