/*
 * Builds fake sysfs trees, points CWifiPeek at them and checks which adapters it reports as
 * wireless, in which order, and what it logs on the way. A tree must be filled before the adapters
 * are asked for. Most log checks capture standard output around the whole life of a CWifiPeek,
 * because its constructor opens the driver and its destructor closes it, and both write a line.
 * Googletest allows one capture of standard output at a time, so each capture is ended before the
 * next begins. The last test also changes process-wide state, the diagnostics switch and the trace
 * variable, and puts both back.
 */
#include "discovery/wifi_peek.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/trace.h"
#include "tests/discovery/fake_sysfs.h"
#include "tests/temp_dir.h"

using discovery::CWifiPeek;
using discovery::PrintAdapterDiagnostics;
using discovery::PrintsAdapterDiagnostics;

namespace {

using hptest::FakeSysfs;
using hptest::Medium;

// One adapter to put into the fake tree. The index, not the place in the list, decides where its
// name comes in the answer.
struct Adapter {
  const char* name;
  int index;
  Medium medium;
};

struct Result {
  bool ok = false;
  std::wstring names;
  // Counted in bytes at two per character, whatever the size of wchar_t here, and without the
  // terminator.
  std::uint32_t length = 0;
  std::string log;
};

// Runs the buffer form once and returns all it handed back. The buffer gets one element per two
// bytes plus a spare, so 240 bytes give 121 elements. `bufferBytes` must be at least 18: the nine
// characters of "untouched" are copied in without a terminator, and the tenth element, still zero,
// ends them.
Result GetAdapters(const std::string& root, std::uint32_t bufferBytes = 240) {
  Result result;
  std::vector<wchar_t> buffer(bufferBytes / 2 + 1, L'\0');
  const std::wstring before = L"untouched";
  before.copy(buffer.data(), before.size());
  result.length = bufferBytes;
  testing::internal::CaptureStdout();
  {
    // The inner block destroys the object before the capture ends, so that the closing line is
    // part of the log.
    CWifiPeek peek(root);
    result.ok = peek.GetAdapters(buffer.data(), result.length);
  }
  result.log = testing::internal::GetCapturedStdout();
  result.names = buffer.data();
  return result;
}

TEST(WifiPeekTest, AcceptsWirelessAdaptersInIndexOrder) {
  struct Row {
    const char* name;
    std::vector<Adapter> adapters;
    std::wstring expected;
  };
  struct Listed {
    bool ok = false;
    std::vector<std::wstring> names;
  };
  const auto list = [](const std::string& root) {
    Listed listed;
    // A stale element shows that the call replaces the list instead of adding to it; it would
    // otherwise turn up in the joined names.
    listed.names = {L"left over"};
    testing::internal::CaptureStdout();
    {
      CWifiPeek peek(root);
      listed.ok = peek.GetAdapterList(listed.names);
    }
    // The text is dropped, but the call is needed to end the capture.
    testing::internal::GetCapturedStdout();
    return listed;
  };
  const std::vector<Row> rows = {
      // RNDISFN1 carries the wireless marker, TNETWLN1 none: neither is asked about.
      {"fixed name accepted, pass-over name skipped",
       {{"RNDISFN1", 2, Medium::kWirelessDir}, {"TNETWLN1", 3, Medium::kWired}},
       L"TNETWLN1"},
      {"fixed names in lower case", {{"tnetwln1", 2, Medium::kWired}}, L"tnetwln1"},
      {"the other fixed name", {{"TIACXWLN1", 4, Medium::kWired}}, L"TIACXWLN1"},
      {"two wireless adapters, joined in index order, not name order",
       {{"WLAN2", 9, Medium::kWirelessDir}, {"eth0", 2, Medium::kWired},
        {"WLAN1", 3, Medium::kPhy80211}},
       L"WLAN1,WLAN2"},
      {"every pass-over name, whatever its medium",
       {{"ASYNCMAC1", 2, Medium::kWirelessDir}, {"IRSIR1", 3, Medium::kWirelessDir},
        {"l2tp1", 4, Medium::kPhy80211}, {"PPTP1", 5, Medium::kWirelessDir},
        {"RNDISFN1", 6, Medium::kWirelessDir}, {"WWAN1", 7, Medium::kWirelessDir},
        {"XSC1_IRDA1", 8, Medium::kWirelessDir}},
       L""},
      {"wired adapters only", {{"eth0", 2, Medium::kWired}, {"usb0", 3, Medium::kWired}}, L""},
      {"no adapters at all", {}, L""},
  };
  for (const Row& row : rows) {
    FakeSysfs sysfs;
    ASSERT_TRUE(sysfs.ok());
    for (const Adapter& a : row.adapters) sysfs.Add(a.name, a.index, a.medium);
    // An entry that is not an adapter; no row expects it in its result.
    sysfs.AddPlainFile("bonding_masters");
    const Result r = GetAdapters(sysfs.root());
    EXPECT_TRUE(r.ok) << row.name;
    // For "WLAN1,WLAN2" this is 11 characters, so 22 bytes; with nothing accepted it is 0 though
    // the call succeeds.
    EXPECT_EQ(r.length, row.expected.size() * 2) << row.name;
    // With nothing accepted the caller's buffer is left as it was.
    EXPECT_EQ(r.names, row.expected.empty() ? L"untouched" : row.expected) << row.name;
    // The list form hands back the same names, one element each.
    const Listed listed = list(sysfs.root());
    EXPECT_TRUE(listed.ok) << row.name;
    std::wstring joined;
    for (const std::wstring& name : listed.names) {
      // Without this check a single element "WLAN1,WLAN2" would pass the comparison of the joined
      // names below.
      EXPECT_EQ(name.find(L','), std::wstring::npos) << row.name;
      joined += (joined.empty() ? L"" : L",") + name;
    }
    EXPECT_EQ(joined, row.expected) << row.name;
  }
}

TEST(WifiPeekTest, TheListFormHasNoBufferToOutgrowAndFailsEmptyWithoutAnAdapterList) {
  FakeSysfs sysfs;
  std::vector<std::wstring> expected;
  // Ten names of 13 characters and ten of 14, with 19 commas, would make 289 characters when
  // joined. The indexes rise with i, so the expected order is the order of adding; sorted by name,
  // wlan10 would come before wlan2.
  for (int i = 0; i < 20; ++i) {
    const std::string name = "wlan" + std::to_string(i) + std::string(8, 'x');
    sysfs.Add(name, i + 2, Medium::kWirelessDir);
    expected.emplace_back(name.begin(), name.end());
  }
  testing::internal::CaptureStdout();
  std::vector<std::wstring> names;
  {
    CWifiPeek peek(sysfs.root());
    EXPECT_TRUE(peek.GetAdapterList(names));
  }
  // Far more than the 120 characters of the joined form's usual buffer.
  EXPECT_EQ(names, expected);
  {
    CWifiPeek peek(sysfs.root() + "/no-such-tree");
    names = {L"left over"};
    EXPECT_FALSE(peek.GetAdapterList(names));
    EXPECT_TRUE(names.empty());
  }
  testing::internal::GetCapturedStdout();
}

// RNDISFN1 is found but gets no IsWireless line, since it is passed over before the question.
// TNETWLN1 is accepted by name without a look at its medium; only eth0 and wlan0 are decided by
// what the tree says.
TEST(WifiPeekTest, LogsEveryStepAndAsksOnlyAboutAdaptersOffTheFixedLists) {
  FakeSysfs sysfs;
  sysfs.Add("RNDISFN1", 2, Medium::kWirelessDir);
  sysfs.Add("TNETWLN1", 3);
  sysfs.Add("eth0", 4);
  sysfs.Add("wlan0", 5, Medium::kPhy80211);
  const Result r = GetAdapters(sysfs.root());
  EXPECT_EQ(r.names, L"TNETWLN1,wlan0");
  // "TNETWLN1,wlan0" has 8 + 1 + 5 = 14 characters, at two bytes each.
  EXPECT_EQ(r.length, 28u);
  EXPECT_EQ(r.log,
            "CWifiPeek::OpenDriver: opened NDISUIO driver ok.\n"
            "CWifiPeek::GetAdapters starting...\n"
            "CWifiPeek::GetAdapters: found adapter RNDISFN1...\n"
            "CWifiPeek::GetAdapters: found adapter TNETWLN1...\n"
            "CWifiPeek::IsWireless starting...\n"
            "adapter TNETWLN1 is hardcoded to be wireless\n"
            "CWifiPeek::GetAdapters: adapter ok: TNETWLN1...\n"
            "CWifiPeek::GetAdapters: found adapter eth0...\n"
            "CWifiPeek::IsWireless starting...\n"
            "CWifiPeek::IsWireless: adapter eth0 is not wireless.\n"
            "CWifiPeek::GetAdapters: found adapter wlan0...\n"
            "CWifiPeek::IsWireless starting...\n"
            "CWifiPeek::IsWireless: adapter wlan0 is wireless.\n"
            "CWifiPeek::GetAdapters: adapter ok: wlan0...\n"
            "CWifiPeek::GetAdapters finished.\n"
            "CWifiPeek::CloseDriver: closing driver.\n");
}

// The constructor does not throw when the tree is missing; each later call copes with the closed
// driver itself. No closing line is expected at the end, as nothing was opened.
TEST(WifiPeekTest, WithoutTheDriverOnlyTheFixedNamesCountAsWireless) {
  FakeSysfs sysfs;
  const std::string missing = sysfs.root() + "/no-such-tree";
  testing::internal::CaptureStdout();
  {
    CWifiPeek peek(missing);
    EXPECT_TRUE(peek.IsWireless(L"TNETWLN1"));
    EXPECT_FALSE(peek.IsWireless(L"wlan0"));
    wchar_t names[120] = {};
    std::uint32_t length = 240;
    EXPECT_FALSE(peek.GetAdapters(names, length));
    EXPECT_EQ(length, 0u);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "CWifiPeek::OpenDriver: failed to open NDISUIO driver. Err: 2\n"
            "CWifiPeek::IsWireless starting...\n"
            "adapter TNETWLN1 is hardcoded to be wireless\n"
            "CWifiPeek::IsWireless starting...\n"
            "CWifiPeek::IsWireless: cannot query adapter wlan0 phys medium. Err: 9\n"
            "CWifiPeek::GetAdapters starting...\n"
            "CWifiPeek::GetAdapters finished.\n");
}

TEST(WifiPeekTest, AQueryForAnUnknownAdapterFailsAndCountsAsNotWireless) {
  FakeSysfs sysfs;
  // Names from outside the adapter list never reach past the adapters' own directory.
  std::filesystem::create_directories(sysfs.root() + "/class/wireless");
  testing::internal::CaptureStdout();
  CWifiPeek peek(sysfs.root());
  EXPECT_FALSE(peek.IsWireless(L"wlan7"));
  // Followed as a path, ".." would lead to the directory made above, whose "wireless" entry could
  // pass for an adapter's marker. The error differs from that of wlan7, so the name is refused
  // rather than just not found.
  EXPECT_FALSE(peek.IsWireless(L".."));
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("cannot query adapter wlan7 phys medium. Err: 2\n"), std::string::npos) << log;
  EXPECT_NE(log.find("cannot query adapter .. phys medium. Err: 22\n"), std::string::npos) << log;
}

// The constructor has already opened the driver, so the explicit call is the second. It still
// returns true, and a single closing line follows.
TEST(WifiPeekTest, OpeningTwiceKeepsTheDriver) {
  FakeSysfs sysfs;
  testing::internal::CaptureStdout();
  {
    CWifiPeek peek(sysfs.root());
    EXPECT_TRUE(peek.OpenDriver());
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "CWifiPeek::OpenDriver: opened NDISUIO driver ok.\n"
            "CWifiPeek::OpenDriver: driver already opened!\n"
            "CWifiPeek::CloseDriver: closing driver.\n");
}

TEST(WifiPeekTest, AResultTooLongForTheBufferKeepsTheNamesThatFit) {
  FakeSysfs sysfs;
  sysfs.Add("WLAN1", 2, Medium::kWirelessDir);
  sysfs.Add("WLAN22", 3, Medium::kWirelessDir);
  sysfs.Add("W3", 4, Medium::kWirelessDir);
  // Room for 8 characters and the terminator: "WLAN1" fits, ",WLAN22" does not, ",W3" does.
  const Result r = GetAdapters(sysfs.root(), 18);
  // A name that does not fit is left out without ending the search or failing the call, so a
  // shorter one after it can still get in.
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.names, L"WLAN1,W3");
  EXPECT_EQ(r.length, 16u);
}

TEST(WifiPeekTest, AMissingOrTinyBufferFailsWithoutALogLine) {
  FakeSysfs sysfs;
  sysfs.Add("TNETWLN1", 2);
  // Made before the capture starts and destroyed after it ends, so neither the opening nor the
  // closing line disturbs the check for an empty log.
  CWifiPeek peek(sysfs.root());
  wchar_t names[4] = {};
  testing::internal::CaptureStdout();
  std::uint32_t length = 240;
  EXPECT_FALSE(peek.GetAdapters(nullptr, length));
  EXPECT_EQ(length, 0u);
  // One byte cannot hold even a single two-byte character. The length is set anew because the
  // failed call before it left 0.
  length = 1;
  EXPECT_FALSE(peek.GetAdapters(names, length));
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// The desktop program and the console without -v keep the diagnostic lines out of standard
// output; they still reach the trace when the user asks for one.
TEST(WifiPeekTest, DiagnosticsKeptOutOfTheOutputGoToTheTrace) {
  FakeSysfs sysfs;
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string trace = (dir.path() / "trace").string();
  const char* before = std::getenv(kTraceVariable);
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = before ? before : "";
  ASSERT_EQ(setenv(kTraceVariable, trace.c_str(), 1), 0);
  // The test later switches printing back on, which restores the earlier state only if it was on
  // to begin with.
  ASSERT_TRUE(PrintsAdapterDiagnostics());
  PrintAdapterDiagnostics(false);
  testing::internal::CaptureStdout();
  { CWifiPeek peek(sysfs.root()); }
  const std::string printed = testing::internal::GetCapturedStdout();
  // The switch and the variable are restored before the results are checked, so a failed
  // expectation below cannot leave them changed for other tests.
  PrintAdapterDiagnostics(true);
  if (before) {
    setenv(kTraceVariable, saved.c_str(), 1);
  } else {
    unsetenv(kTraceVariable);
  }
  EXPECT_EQ(printed, "");
  std::ifstream in(trace);
  std::stringstream traced;
  traced << in.rdbuf();
  EXPECT_EQ(traced.str(),
            "CWifiPeek::OpenDriver: opened NDISUIO driver ok.\n"
            "CWifiPeek::CloseDriver: closing driver.\n");
  // Printing again: the lines are on standard output, as by default.
  testing::internal::CaptureStdout();
  { CWifiPeek peek(sysfs.root()); }
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "CWifiPeek::OpenDriver: opened NDISUIO driver ok.\n"
            "CWifiPeek::CloseDriver: closing driver.\n");
}

}  // namespace
