/*
 * Drives Trace through the environment variable kTraceVariable and judges it by what is on disk
 * afterwards. The fixture gives each test its own directory and unsets the variable at the end,
 * because the environment belongs to the whole process and a leftover path would reach later
 * tests.
 */
#include "platform/trace.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/temp_dir.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class TraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    file_ = dir_.path() / "trace.log";
  }
  void TearDown() override { unsetenv(kTraceVariable); }

  hptest::TempDir dir_;
  std::filesystem::path file_;
};

TEST_F(TraceTest, WritesNothingUnlessAskedFor) {
  unsetenv(kTraceVariable);
  Trace("--- Start ---");
  // Set but empty has to count as unset: neither call may create a file.
  setenv(kTraceVariable, "", 1);
  Trace("--- Start ---");
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(TraceTest, AppendsTextsAndEndsLinesOnlyWhenTold) {
  setenv(kTraceVariable, file_.c_str(), 1);
  Trace("--- Start ---");
  Trace("Banner: ", false);
  Trace(L"reply \u00e9", true);
  // The text keeps its own two newlines and gains the default line end, hence three at the end of
  // the expected string.
  Trace("--- Exit ---\n\n");
  EXPECT_EQ(ReadFile(file_), "--- Start ---\nBanner: reply \xC3\xA9\n--- Exit ---\n\n\n");
}

TEST_F(TraceTest, LinesFromManyThreadsStayWhole) {
  // Set before the threads start, since changing the environment while another thread reads it is
  // a data race.
  setenv(kTraceVariable, file_.c_str(), 1);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 50; ++i) Trace("thread " + std::to_string(t) + " step " + std::to_string(i));
    });
  for (auto& th : threads) th.join();
  std::istringstream lines(ReadFile(file_));
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count)
    EXPECT_EQ(line.rfind("thread ", 0), 0u) << line;
  // 4 threads times 50 calls; two texts run together on one line would lower the count.
  EXPECT_EQ(count, 200);
}

TEST_F(TraceTest, AnUnwritablePathIsIgnored) {
  setenv(kTraceVariable, (dir_.path() / "missing" / "trace.log").c_str(), 1);
  Trace("--- Start ---");  // nothing to see, nothing breaks
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "missing"));
}

}  // namespace
