/*
 * Pins the texts given for system error numbers and for getaddrinfo codes. The expected strings
 * are English, so the tests need a process whose message locale is English.
 */
#include "platform/error_text.h"

#include <netdb.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

TEST(ErrorText, SystemReasonsAreTheCLibrarysTexts) {
  struct Row {
    int error;
    const char* reason;
  };
  const Row rows[] = {
      {ECONNREFUSED, "Connection refused"},
      {EADDRINUSE, "Address already in use"},
      {EHOSTUNREACH, "No route to host"},
      {ETIMEDOUT, "Connection timed out"},
  };
  for (const Row& row : rows) EXPECT_EQ(platform::SystemErrorReason(row.error), row.reason);
  // A number the library has no name for still gives a text that says which one it was.
  EXPECT_NE(platform::SystemErrorReason(99999).find("99999"), std::string::npos);
}

// Three different codes share "name not found", so a caller cannot tell them apart by the text.
TEST(ErrorText, ResolverReasonsAreShortAndLowerCase) {
  struct Row {
    int error;
    const char* reason;
  };
  const Row rows[] = {
      {EAI_NONAME, "name not found"},
      {EAI_NODATA, "name not found"},
      {EAI_ADDRFAMILY, "name not found"},
      {EAI_AGAIN, "temporary failure in name resolution"},
      {EAI_SYSTEM, "system error in name resolution"},
      {EAI_MEMORY, "memory allocation failure"},
  };
  for (const Row& row : rows) EXPECT_EQ(platform::ResolverErrorReason(row.error), row.reason);
  // The exact wording is left open here; only a lower-case first letter is required, and the
  // emptiness check has to come before failed[0].
  const std::string failed = platform::ResolverErrorReason(EAI_FAIL);
  ASSERT_FALSE(failed.empty());
  EXPECT_TRUE(failed[0] >= 'a' && failed[0] <= 'z') << failed;
}

}  // namespace
