// The advertisement's request and reply against a small HTTP server on loopback.
#include "banner/advertisiment.h"

#include <sys/stat.h>

#include "banner_fixture.h"
#include "fake_http_server.h"

using banner::Advertisiment;
using banner::ProgramDirectory;

namespace {

using hptest::AdReply;
using hptest::FakeHttpServer;
using hptest::ScriptedReply;

// Compared byte for byte. It carries its own line end, so the Host line is appended directly after
// it.
const std::string kGetLine =
    "GET /?area=application&version=2&encoding=2&pageId="
    "1111111111111111111111111111111111111111&id=6189 HTTP/1.1\r\n";
// Template 101 is 161 x 167 dialog units at 2 pixels per unit.
// The main window's client area at its opening size (the template's, 161 x 300 units).
const std::string kMetricsLine = "x-display-metrics: 322x600\r\n";

// Covers the conversions in one reply: escaped ampersands and quotes, and a number with a blank
// before it and a letter after it, where " -3x" has to read as -3. The link and both picture
// addresses stand last, so tests can cut the body in front of them and still leave a complete
// title in the first piece.
const std::string kFullBody =
    "<ad><id>42</id><title>Tea &amp; cake</title><content>Fresh every &quot;day&quot;</content>"
    "<responseType> -3x</responseType><link>http://shop.example/tea?a=1&amp;b=2</link>"
    "<pictureUrl>http://img.example/tea.gif</pictureUrl>"
    "<pictureUrlPng>http://img.example/tea.png</pictureUrlPng></ad>";

class AdvertisimentTest : public hptest::BannerTest {
 protected:
  // Builds the object against a server that serves `reply`; returns the request it saw.
  std::string Exchange(const ScriptedReply& reply, std::unique_ptr<Advertisiment>& ad) {
    // Lives only for this call: its destructor joins the server thread, and the next Exchange
    // starts a fresh server.
    FakeHttpServer server({reply});
    SetAdServer(server.Address());
    // Has to precede the construction below, because the constructor itself reads the setting,
    // sends the request and parses the reply.
    ad = std::make_unique<Advertisiment>(parent_);
    EXPECT_TRUE(server.WaitServed());
    const auto requests = server.Requests();
    // Without a recorded request the caller gets an empty string, so its searches fail as ordinary
    // expectations instead of indexing an empty vector.
    return requests.empty() ? "" : requests[0];
  }
  // Wraps the text as a single part with holdOpen false, so the server sends it in one go and then
  // closes the connection.
  std::string Exchange(const std::string& reply, std::unique_ptr<Advertisiment>& ad) {
    return Exchange(ScriptedReply{{reply}}, ad);
  }
};

// Checks each field separately with EXPECT, so one failing row reports every field that was
// wrongly filled. The row name is added to each message, since the tables call this in a loop.
void ExpectEmpty(const Advertisiment& ad, const std::string& row = "") {
  EXPECT_EQ(ad.id, 0) << row;
  EXPECT_EQ(ad.title, "") << row;
  EXPECT_EQ(ad.content, "") << row;
  EXPECT_EQ(ad.responseType, 0) << row;
  EXPECT_EQ(ad.link, "") << row;
  EXPECT_EQ(ad.pictureUrl, "") << row;
  EXPECT_EQ(ad.pictureUrlPng, "") << row;
  EXPECT_FALSE(ad.hasPicture) << row;
}

TEST_F(AdvertisimentTest, WithoutCookieOrUserAgentTheRequestIsExactlyThreeLines) {
  std::unique_ptr<Advertisiment> ad;
  // The server is built here and not through Exchange because the expected Host line contains its
  // address, whose port is known only once it has been bound.
  FakeHttpServer server({ScriptedReply{{AdReply("<!-- i4jgij4pfd4ssd -->")}}});
  SetAdServer(server.Address());
  ad = std::make_unique<Advertisiment>(parent_);
  ASSERT_TRUE(server.WaitServed());
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0],
            kGetLine + "Host: " + server.Address() + "\r\n" + kMetricsLine + "\r\n");
}

TEST_F(AdvertisimentTest, AStoredCookieAndAUserAgentJoinTheRequestInOrder) {
  // Stored in the form the program itself writes: the blank after the header's colon comes first
  // and the semicolon is kept.
  hptest::WriteFileBytes(CookiePath(), " sid=abc;");
  // Only the text up to the line break may reach the request; the second line must not turn up as
  // a header of its own.
  SetUserAgent("TestAgent/1.0 (Linux)\nsecond line is ignored");
  std::unique_ptr<Advertisiment> ad;
  FakeHttpServer server({ScriptedReply{{AdReply("<!-- i4jgij4pfd4ssd -->")}}});
  SetAdServer(server.Address());
  ad = std::make_unique<Advertisiment>(parent_);
  ASSERT_TRUE(server.WaitServed());
  // Two blanks after "Cookies:": the stored text keeps the one after the server's colon.
  EXPECT_EQ(server.Requests().at(0), kGetLine + "Host: " + server.Address() +
                                         "\r\nCookies:  sid=abc;\r\nUser-Agent: TestAgent/1.0 "
                                         "(Linux)\r\n" +
                                         kMetricsLine + "\r\n");
}

// A missing file and an empty one differ: without the file the program names itself, while an
// empty file suppresses the line. Text that is too long or holds a control character also drops
// the whole line and is not shortened or cleaned, so 148 characters are sent in full and 149 give
// no line.
TEST_F(AdvertisimentTest, TheUserAgentLineFollowsTheSystemWideFile) {
  const struct {
    const char* name;
    std::optional<std::string> file;
    std::string expected;  // the line's text; "" for no line
  } rows[] = {
      {"no file: name, version and system", std::nullopt, "Halcyonparcels/3.0 ("},
      {"empty file: no line", "", ""},
      {"148 characters", std::string(148, 'u'), std::string(148, 'u')},
      {"149 characters do not fit", std::string(149, 'u'), ""},
      {"a control character", "Agent\x01/1", ""},
  };
  for (const auto& row : rows) {
    // The fixture has already written an empty file, so the nullopt row has to remove it to reach
    // the built-in text.
    SetUserAgent(row.file);
    std::unique_ptr<Advertisiment> ad;
    const std::string request = Exchange(AdReply("<!-- i4jgij4pfd4ssd -->"), ad);
    const std::size_t at = request.find("User-Agent: ");
    if (row.expected.empty()) {
      EXPECT_EQ(at, std::string::npos) << row.name;
    } else {
      ASSERT_NE(at, std::string::npos) << row.name;
      // "User-Agent: " is 12 characters long, so the comparison starts at the value. It covers
      // only the expected length, which lets the first row give just the start of a text whose end
      // depends on the system.
      EXPECT_EQ(request.compare(at + 12, row.expected.size(), row.expected), 0) << row.name;
      EXPECT_LT(request.find("User-Agent: "), request.find("x-display-metrics: ")) << row.name;
    }
  }
}

TEST_F(AdvertisimentTest, AFullReplyFillsTheRecord) {
  std::unique_ptr<Advertisiment> ad;
  Exchange(AdReply(kFullBody), ad);
  EXPECT_EQ(ad->id, 42);
  EXPECT_EQ(ad->title, "Tea & cake");
  EXPECT_EQ(ad->content, "Fresh every \"day\"");
  EXPECT_EQ(ad->responseType, -3);
  EXPECT_EQ(ad->link, "http://shop.example/tea?a=1&b=2");
  EXPECT_EQ(ad->pictureUrl, "http://img.example/tea.gif");
  EXPECT_EQ(ad->pictureUrlPng, "http://img.example/tea.png");
  // Picture addresses alone do not set this flag; both are present here and it stays false.
  EXPECT_FALSE(ad->hasPicture);
  EXPECT_EQ(ad->parent, parent_);
  EXPECT_TRUE(Traced("Title: Tea & cake"));
  EXPECT_TRUE(Traced("Content: Fresh every \"day\""));
  EXPECT_TRUE(Traced("Finish Advertisiment::Advertisiment"));
  // The window's rectangle was taken for the layout.
  EXPECT_EQ(app::State().windowRect.Width(), 322);
  // The same 322 x 600 that the request announces in its x-display-metrics line.
  EXPECT_EQ(app::State().windowRect.Height(), 600);
}

// The limit counts bytes, not characters. The content is 34 letters followed by a two-byte
// character in bytes 35 and 36; keeping 35 bytes would leave half of it, so the result ends at 34.
// The title is plain ASCII and is cut from 40 to exactly 35.
TEST_F(AdvertisimentTest, TitleAndContentKeepThirtyFiveBytes) {
  std::unique_ptr<Advertisiment> ad;
  Exchange(AdReply("<title>" + std::string(40, 't') + "</title><content>" +
                   std::string(34, 'c') + "\xc3\xa9xyz</content>"),
           ad);
  EXPECT_EQ(ad->title, std::string(35, 't'));
  // Cut before a character that would not fit whole.
  EXPECT_EQ(ad->content, std::string(34, 'c'));
}

TEST_F(AdvertisimentTest, StatusCookiesAndTheNoAdvertisementMarker) {
  struct Row {
    const char* name;
    std::string reply;
    std::optional<std::string> cookie;  // the cookie file afterwards; nullopt: none
    bool filled;                        // whether the record got the title
    const char* trace;                  // a line traced, or nullptr
  };
  const std::string ad = "<title>T</title>";
  // The kept cookie runs from just after the header's colon to the first semicolon, both blank and
  // semicolon included: "Set-Cookie: sid=abc; path=/" leaves " sid=abc;". A first cookie without a
  // semicolon ends the search, so the valid second one is not taken either. A marker reply still
  // stores its cookie, but a 302 does not.
  const Row rows[] = {
      {"cookie with attributes", AdReply(ad, "Set-Cookie: sid=abc; path=/; expires=never\r\n"),
       " sid=abc;", true, nullptr},
      {"cookie without semicolon stops the walk",
       AdReply(ad, "Set-Cookie: sid=abc\r\nSet-Cookie: other=1;\r\n"), std::nullopt, true,
       nullptr},
      {"only the first of two",
       AdReply(ad, "Set-Cookie: first=1; path=/\r\nSet-Cookie: second=2;\r\n"), " first=1;",
       true, nullptr},
      {"semicolon before the colon", AdReply(ad, "X;Set-Cookie: sid=abc\r\n"), std::nullopt,
       true, nullptr},
      {"line break inside the cookie is refused",
       AdReply(ad, "Set-Cookie: sid=a\nInjected: b;\r\n"), std::nullopt, true, nullptr},
      {"302 keeps no cookie",
       "HTTP/1.1 302 Found\r\nSet-Cookie: sid=abc;\r\nLocation: /\r\n\r\n" + ad, std::nullopt,
       false, "status is not 200"},
      {"marker body", AdReply("<!-- i4jgij4pfd4ssd -->", "Set-Cookie: sid=m;\r\n"), " sid=m;",
       false, "no ad availible"},
      {"marker and a line end is no marker", AdReply("<!-- i4jgij4pfd4ssd -->\r\n"),
       std::nullopt, false, "Finish Advertisiment::Advertisiment"},
      {"no status line", "\r\n\r\n" + ad, std::nullopt, true, nullptr},
      {"no header end", "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n" + ad, std::nullopt, false,
       "headers not found"},
      {"empty reply", "", std::nullopt, false, "headers not found"},
  };
  for (const Row& row : rows) {
    // A file left by the previous row would be sent with this request and could pass for this
    // row's result.
    std::filesystem::remove(CookiePath());
    // Traced searches the whole log, so lines of earlier rows must go first.
    ClearTrace();
    std::unique_ptr<Advertisiment> result;
    Exchange(row.reply, result);
    ASSERT_TRUE(result) << row.name;
    EXPECT_EQ(result->title, row.filled ? "T" : "") << row.name;
    // An unfilled record must be empty in all its fields, not just lack the title. The marker with
    // a line end gets here as well: it is parsed like a normal body but holds no elements.
    if (!row.filled) ExpectEmpty(*result, row.name);
    if (row.cookie) {
      EXPECT_EQ(hptest::ReadFileBytes(CookiePath()), *row.cookie) << row.name;
      struct stat info{};
      ASSERT_EQ(::stat(CookiePath().c_str(), &info), 0) << row.name;
      // The cookie file may be read and written by its owner only.
      EXPECT_EQ(info.st_mode & 0777, 0600u) << row.name;
    } else {
      EXPECT_FALSE(std::filesystem::exists(CookiePath())) << row.name;
    }
    if (row.trace) {
      EXPECT_TRUE(Traced(row.trace)) << row.name << "\n" << TraceText();
    }
  }
}

TEST_F(AdvertisimentTest, ACookieFromOneRunIsSentOnTheNext) {
  std::unique_ptr<Advertisiment> ad;
  Exchange(AdReply("<title>T</title>", "Set-Cookie: sid=xyz; HttpOnly\r\n"), ad);
  // A new server and a new object take part in this exchange, so the cookie can only have come
  // from the file. The HttpOnly attribute was dropped when it was stored.
  const std::string request = Exchange(AdReply("<title>T</title>"), ad);
  EXPECT_NE(request.find("\r\nCookies:  sid=xyz;\r\n"), std::string::npos) << request;
}

TEST_F(AdvertisimentTest, ACookieFileWithALineBreakIsNotSent) {
  hptest::WriteFileBytes(CookiePath(), " sid=abc;\r\nInjected: 1");
  std::unique_ptr<Advertisiment> ad;
  const std::string request = Exchange(AdReply("<title>T</title>"), ad);
  // The whole cookie is left out, not just the part after the break; the User-Agent file, by
  // contrast, is used up to its first line end.
  EXPECT_EQ(request.find("Cookies:"), std::string::npos) << request;
  EXPECT_EQ(request.find("Injected"), std::string::npos) << request;
}

// A reply that the network delivers in pieces is read whole.
TEST_F(AdvertisimentTest, AReplyInTwoPiecesIsReadWhole) {
  const std::string reply = AdReply(kFullBody);
  // The title falls in the first piece, the link and picture addresses in the second, so a reader
  // that stops after one receive passes the title check and fails the others.
  const std::size_t cut = reply.find("<link>");
  // Either of two signals may end a reply: the announced length or the server closing. The third
  // row keeps the connection open, leaving only the length; the last has no length, leaving only
  // the close.
  const struct {
    const char* name;
    ScriptedReply script;
  } rows[] = {
      {"body split, announced length", {{reply.substr(0, cut), reply.substr(cut)}, false}},
      {"headers split", {{reply.substr(0, 10), reply.substr(10)}, false}},
      {"length announced, server keeps the connection",
       {{reply.substr(0, cut), reply.substr(cut)}, true}},
      {"no length, server closes",
       {{"HTTP/1.0 200 OK\r\n\r\n" + kFullBody.substr(0, 50), kFullBody.substr(50)}, false}},
  };
  for (const auto& row : rows) {
    std::unique_ptr<Advertisiment> ad;
    FakeHttpServer server({row.script});
    SetAdServer(server.Address());
    ad = std::make_unique<Advertisiment>(parent_);
    // With the connection held open, the reply's own length told the reader to stop.
    if (row.script.holdOpen) ad.reset();
    ASSERT_TRUE(server.WaitServed()) << row.name;
    if (row.script.holdOpen) {
      EXPECT_TRUE(server.ClientClosedFirst()) << row.name;
      // The object was destroyed above, so the field checks below would go through a null pointer.
      continue;
    }
    EXPECT_EQ(ad->title, "Tea & cake") << row.name;
    EXPECT_EQ(ad->link, "http://shop.example/tea?a=1&b=2") << row.name;
    EXPECT_EQ(ad->pictureUrlPng, "http://img.example/tea.png") << row.name;
  }
}

TEST_F(AdvertisimentTest, OnlyTheFirst2047BytesOfTheReplyCount) {
  const std::string head = "HTTP/1.1 200 OK\r\n\r\n<title>T</title>";
  // The head is 35 bytes and 2002 blanks follow, so the link element starts after 2037 bytes. The
  // last ten bytes that count are "<link>http": the opening tag is inside the limit and the
  // closing tag is not.
  const std::string body = head + std::string(2047 - head.size() - 10, ' ') +
                           "<link>http://a.example/</link>";
  std::unique_ptr<Advertisiment> ad;
  // Sent in two pieces to show that the limit applies to their sum and not to a single receive.
  FakeHttpServer server({ScriptedReply{{body.substr(0, 1000), body.substr(1000)}}});
  SetAdServer(server.Address());
  ad = std::make_unique<Advertisiment>(parent_);
  EXPECT_EQ(ad->title, "T");
  // The link's closing tag lies past the 2047 bytes.
  EXPECT_EQ(ad->link, "");
}

// A reply that does not end within the deadline is dropped, though what came of it would read
// as an advertisement: the server chose what to send so far. The program's deadline is 15 s;
// the test's is short.
TEST_F(AdvertisimentTest, AReplyThatDoesNotEndWithinTheDeadlineIsDropped) {
  const std::string reply = AdReply(kFullBody);
  // Title, content and link are complete before the cut, while Content-Length still announces the
  // full body, so the client keeps waiting for the rest.
  const std::size_t cut = reply.find("<pictureUrl>");
  banner::BannerLimits limits;
  limits.replyDeadline = std::chrono::milliseconds(300);
  FakeHttpServer server({ScriptedReply{{reply.substr(0, cut)}, true}});
  SetAdServer(server.Address());
  const Advertisiment ad(parent_, {}, limits);
  ExpectEmpty(ad);
  EXPECT_TRUE(Traced("reply too slow")) << TraceText();
  ASSERT_TRUE(server.WaitServed());
  // The server holds the connection for up to 10 s, far beyond the 300 ms deadline, so a close by
  // the client shows that the deadline ended the read.
  EXPECT_TRUE(server.ClientClosedFirst());
}

TEST_F(AdvertisimentTest, FailuresEndQuietlyWithAnEmptyRecord) {
  // Each row pins how far the attempt got: lastTrace must appear and notTraced must not. An
  // unusable server setting, such as port 99999 above the 65535 maximum, stops before a socket is
  // made; the refused connection gets past the address and fails at connect.
  const struct {
    const char* name;
    std::string server;
    const char* lastTrace;
    const char* notTraced;
  } rows[] = {
      {"no server set", "", "no advertising server", "socket OK"},
      {"server with a path", "127.0.0.1/x", "no advertising server", "socket OK"},
      {"server with a bad port", "127.0.0.1:99999", "no advertising server", "socket OK"},
      {"blank in the name", "bad host", "no advertising server", "socket OK"},
      {"connection refused", "127.0.0.1:" + std::to_string(hptest::ClosedPort()), "htons OK",
       "connect OK"},
  };
  for (const auto& row : rows) {
    ClearTrace();
    SetAdServer(row.server);
    Advertisiment ad(parent_);
    ExpectEmpty(ad, row.name);
    EXPECT_TRUE(Traced(row.lastTrace)) << row.name << "\n" << TraceText();
    EXPECT_EQ(TraceText().find(row.notTraced), std::string::npos) << row.name;
  }
}

TEST_F(AdvertisimentTest, TheProgramDirectoryIsThePerUserDataDirectory) {
  const std::string directory = ProgramDirectory();
  // The trailing slash is part of the result, so a file name can be appended as it is.
  EXPECT_EQ(directory, DataDir().string() + "/");
  struct stat info{};
  ASSERT_EQ(::stat(DataDir().c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace
