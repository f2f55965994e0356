// The picture download against a small HTTP server on loopback.
#include "banner_fixture.h"
#include "fake_http_server.h"

using banner::Advertisiment;

namespace {

using hptest::FakeHttpServer;
using hptest::ScriptedReply;

// Checks the picture download by giving an Advertisiment a URL, mostly one of a scripted loopback
// server, calling fetch() and comparing its return value and hasPicture with the expected outcome.
// The trace tells at which step a fetch stopped, and the file at PicturePath() shows what was
// stored. File and trace outlast a single fetch, so the table tests reset what they check before
// each row.
class FetchTest : public hptest::BannerTest {
 protected:
  // An advertisement with an empty record (no server set), to be given picture URLs.
  std::unique_ptr<Advertisiment> EmptyAd() { return std::make_unique<Advertisiment>(parent_); }
};

// Bytes that look like a header end if anyone looked for one inside the body.
const std::string kBody = hptest::PngHeader(100, 20) + "\r\n\r\n\n\n\n\nrest";

TEST_F(FetchTest, ThePngUrlIsPreferredAndTheRequestIsHttp10) {
  FakeHttpServer server({ScriptedReply{{"HTTP/1.0 200 OK\r\n\r\n" + kBody}}});
  auto ad = EmptyAd();
  ad->pictureUrl = "http://" + server.Address() + "/plain.gif";
  // The two paths differ, so the recorded request line tells which URL was used.
  ad->pictureUrlPng = "http://" + server.Address() + "/pics/b.png?x=1";
  EXPECT_EQ(ad->fetch(), 1);
  EXPECT_TRUE(ad->hasPicture);
  // Fatal on purpose: the next check indexes the first request, which must exist.
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0],
            "GET /pics/b.png?x=1 HTTP/1.0\r\nHost: " + server.Address() + "\r\n\r\n");
  EXPECT_EQ(hptest::ReadFileBytes(PicturePath()), kBody);
  EXPECT_TRUE(Traced("banner yes"));
  EXPECT_TRUE(Traced("Finish Advertisiment::fetch"));
}

TEST_F(FetchTest, TheHeaderEndsAtAnyRunOfFourLineEndBytesWithinTheFirst1024) {
  // 15 bytes of status line, 2 of line end, 7 of "X-Pad: ", 1100 of padding and 4 of line ends
  // make 1128, so the header end lies beyond the first 1024 bytes.
  const std::string longHeader = "HTTP/1.0 200 OK\r\nX-Pad: " + std::string(1100, 'p') + "\r\n\r\n";
  // A header whose fourth line-end byte is byte 1024 of the reply.
  const std::string edge = "HTTP/1.0 200 OK\r\nX: ";
  // edge is 20 bytes long, so 1000 fill bytes and the 4 line-end bytes make exactly 1024. pastEdge
  // below has one fill byte more and ends at 1025, the first length that must fail.
  const std::string atEdge = edge + std::string(1024 - edge.size() - 4, 'e') + "\r\n\r\n";
  const std::string pastEdge = edge + std::string(1024 - edge.size() - 3, 'e') + "\r\n\r\n";
  const std::string html = "<html><body>Not Found</body></html>";
  // An empty `stored` stands both for a successful empty body and for a failed fetch; `result`
  // tells the two apart.
  const struct {
    const char* name;
    std::vector<std::string> parts;
    int result;
    std::string stored;
  } rows[] = {
      {"CR LF CR LF", {"HTTP/1.0 200 OK\r\nContent-Type: image/png\r\n\r\n" + kBody}, 1, kBody},
      {"four line feeds", {"HTTP/1.0 200 OK\nContent-Type: image/png\n\n\n\n" + kBody}, 1, kBody},
      {"four carriage returns", {"HTTP/1.0 200 OK\r\r\r\r" + kBody}, 1, kBody},
      {"header in pieces", {"HTTP/1.0 200 OK\r\nA: b\r", "\n\r", "\n" + kBody}, 1, kBody},
      {"body in pieces", {"HTTP/1.0 200 OK\r\n\r\n" + kBody.substr(0, 5), kBody.substr(5)}, 1,
       kBody},
      {"empty body", {"HTTP/1.0 200 OK\r\n\r\n"}, 1, ""},
      {"404 with an HTML body is stored", {"HTTP/1.0 404 Not Found\r\n\r\n" + html}, 1, html},
      {"ends at byte 1024", {atEdge + kBody}, 1, kBody},
      {"ends at byte 1025", {pastEdge + kBody}, 0, ""},
      {"header longer than 1024 bytes", {longHeader + kBody}, 0, ""},
      {"long header in pieces", {longHeader.substr(0, 600), longHeader.substr(600) + kBody}, 0,
       ""},
      {"connection ends inside the header", {"HTTP/1.0 200 OK\r\nX: y"}, 0, ""},
  };
  for (const auto& row : rows) {
    // Old bytes make a fetch that leaves the file untouched visible: the failing rows expect to
    // read nothing back, and the successful ones only the new body.
    hptest::WriteFileBytes(PicturePath(), "left from an earlier run");
    ClearTrace();
    FakeHttpServer server({ScriptedReply{row.parts}});
    auto ad = EmptyAd();
    ad->pictureUrl = "http://" + server.Address() + "/p";
    EXPECT_EQ(ad->fetch(), row.result) << row.name;
    EXPECT_EQ(ad->hasPicture, row.result == 1) << row.name;
    // kBody holds further runs of line-end bytes, so equality also shows that the header was cut
    // at the first run and not at a later one.
    EXPECT_EQ(hptest::ReadFileBytes(PicturePath()), row.stored) << row.name;
    if (row.result == 0) {
      EXPECT_TRUE(Traced("headers not found")) << row.name;
    }
  }
}

TEST_F(FetchTest, UrlsThatCannotBeFetchedMakeNoConnection) {
  // A good reply is ready, so a URL that slipped through would be answered and counted instead of
  // failing for some other reason.
  FakeHttpServer server({ScriptedReply{{"HTTP/1.0 200 OK\r\n\r\nx"}}});
  const std::string base = "http://" + server.Address();
  // Each row pins the trace text of the step that stops it. The NUL row gives its string an
  // explicit length of 4, because a plain literal would end at the NUL and leave just "/p".
  const struct {
    const char* name;
    std::string png, plain;
    const char* trace;
  } rows[] = {
      {"no URL", "", "", "no banner"},
      {"no slash after the host", "", base, "slash not found"},
      {"CR LF in the path", base + "/p\r\nX-Injected: 1", "", "picture url refused"},
      {"LF in the plain URL", "", base + "/p\nX: 1", "picture url refused"},
      {"NUL in the URL", base + std::string("/p\0x", 4), "", "picture url refused"},
      // Eight characters of scheme: the host comes out empty, the path is the rest.
      {"https prefix", "https://" + server.Address() + "/p", "", "gethostbyname failed"},
  };
  for (const auto& row : rows) {
    ClearTrace();
    auto ad = EmptyAd();
    ad->pictureUrlPng = row.png;
    ad->pictureUrl = row.plain;
    EXPECT_EQ(ad->fetch(), 0) << row.name;
    EXPECT_FALSE(ad->hasPicture) << row.name;
    const std::string trace = TraceText();
    EXPECT_NE(trace.find(row.trace), std::string::npos) << row.name << "\n" << trace;
    // Checked per row so that a failure names its row; the connection count after the loop covers
    // all rows together.
    EXPECT_EQ(trace.find("connect OK"), std::string::npos) << row.name;
  }
  EXPECT_EQ(server.Connections(), 0);
}

// A picture's server is anybody's: a body past the size bound, or one that does not end within
// the deadline, is dropped, and the file it was going into is gone with it. The bounds here are
// small ones the test chooses; the program's are 4 MiB and 30 s.
TEST_F(FetchTest, APictureTooLargeOrTooSlowIsDroppedAndLeavesNoFile) {
  constexpr std::size_t kBound = 64 * 1024;
  const std::string header = "HTTP/1.0 200 OK\r\n\r\n";
  const std::string png = hptest::PngHeader(100, 20);
  // The fill brings the body to exactly 65536 bytes, picture header included. The HTTP header
  // comes on top of that and must not count towards the bound, or the first row would fail.
  const std::string atBound = png + std::string(kBound - png.size(), 'a');
  const struct {
    const char* name;
    ScriptedReply script;
    int result;
    const char* trace;
  } rows[] = {
      {"a body of exactly the bound", {{header + atBound}}, 1, "banner yes"},
      {"one byte past the bound", {{header + atBound + "b"}}, 0, "picture too large"},
      {"past the bound in pieces", {{header + atBound.substr(0, 1000), atBound.substr(1000) + "b"}},
       0, "picture too large"},
      {"a body without end", {{header + png}, false, 256 * 1024 * 1024}, 0, "picture too large"},
      {"a body that stops coming", {{header + png}, true}, 0, "picture too slow"},
      {"a header that never ends", {{"HTTP/1.0 200 OK\r\n"}, true}, 0, "picture too slow"},
  };
  banner::BannerLimits limits;
  limits.pictureBytes = kBound;
  // Short enough to keep the test quick, as the two rows that hold the connection open end only
  // when this time is up. One of them never finishes its header, so the deadline has to cover the
  // header as well as the body.
  limits.pictureDeadline = std::chrono::milliseconds(300);
  for (const auto& row : rows) {
    hptest::WriteFileBytes(PicturePath(), "left from an earlier run");
    ClearTrace();
    FakeHttpServer server({row.script});
    // Built directly because EmptyAd() passes no limits.
    Advertisiment ad(parent_, {}, limits);
    ad.pictureUrl = "http://" + server.Address() + "/p";
    EXPECT_EQ(ad.fetch(), row.result) << row.name;
    EXPECT_EQ(ad.hasPicture, row.result == 1) << row.name;
    EXPECT_TRUE(Traced(row.trace)) << row.name << "\n" << TraceText();
    if (row.result == 1) {
      EXPECT_EQ(hptest::ReadFileBytes(PicturePath()), atBound) << row.name;
    } else {
      // A dropped picture must leave no file at all, not even an empty one, so existence is
      // checked here and not the content.
      EXPECT_FALSE(std::filesystem::exists(PicturePath())) << row.name;
    }
    // The client let go by itself: the server's hold or flood did not end the download.
    if (row.script.holdOpen) {
      // Wait until the server has finished with the connection before asking which side closed
      // first; without that the answer might not be settled yet.
      ASSERT_TRUE(server.WaitServed()) << row.name;
      EXPECT_TRUE(server.ClientClosedFirst()) << row.name;
    }
  }
}

TEST_F(FetchTest, ARefusedConnectionLeavesNoPicture) {
  auto ad = EmptyAd();
  ad->pictureUrl = "http://127.0.0.1:" + std::to_string(hptest::ClosedPort()) + "/p";
  EXPECT_EQ(ad->fetch(), 0);
  EXPECT_FALSE(ad->hasPicture);
  // Together the two trace checks place the failure at the connect step: the port had been set,
  // but no connection came about.
  EXPECT_TRUE(Traced("htons OK"));
  EXPECT_FALSE(Traced("connect OK"));
}

}  // namespace
