#include "platform/socket_buffers.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

namespace {

TEST(ReceiveBuffer, SetOnlyWhereTheLimitLiesAboveWhatAutotuningReaches) {
  struct Row {
    long long rmemMax, autotuneMax;
    std::optional<int> set;
  };
  const Row rows[] = {
      {4194304, 33554432, std::nullopt},  // autotuning reaches further: left alone
      {6291456, 6291456, std::nullopt},   // the same: left alone
      {16777216, 6291456, 16777216},      // a raised limit: asked for in full
      {0, 6291456, std::nullopt},
      {1LL << 40, 6291456, 2147483647},   // no more than the option can say
  };
  for (const Row& row : rows)
    EXPECT_EQ(platform::ReceiveBufferToSet(row.rmemMax, row.autotuneMax), row.set)
        << row.rmemMax << " " << row.autotuneMax;
}

TEST(ReceiveBuffer, WideningNeverBreaksTheSocket) {
  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(s, 0);
  int before = 0;
  socklen_t size = sizeof before;
  ASSERT_EQ(getsockopt(s, SOL_SOCKET, SO_RCVBUF, &before, &size), 0);
  platform::WidenReceiveBuffer(s);
  int after = 0;
  ASSERT_EQ(getsockopt(s, SOL_SOCKET, SO_RCVBUF, &after, &size), 0);
  EXPECT_GE(after, before);
  close(s);
}

}  // namespace
