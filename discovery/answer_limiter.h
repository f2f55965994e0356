#pragma once
// How often discovery datagrams are answered. Every answer is a connection made to the sender,
// and a datagram costs its sender nothing and may carry any source address, so the answers are
// held to a budget per source and one for all sources together. A datagram over either budget is
// dropped whole: not answered, not offered as the recipient, not noted among the peers heard.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace discovery {

// Each budget is a bucket that holds at most `burst` answers and gains one every `every`. A
// copy of this program sends one datagram per adapter when it starts and one when the user
// looks for peers, far below either budget.
struct AnswerLimits {
  int perSourceBurst = 3;
  std::chrono::milliseconds perSourceEvery{2000};
  int overallBurst = 20;
  std::chrono::milliseconds overallEvery{200};
  // Sources remembered at most; past it the ones whose bucket is full again are forgotten, and if
  // that is not enough, all of them (the overall budget still holds).
  std::size_t sourcesKept = 1024;
};

class AnswerLimiter {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // `now` empty: the steady clock.
  explicit AnswerLimiter(AnswerLimits limits = {}, Clock now = {});

  // True when a datagram from `source` (an IPv4 address) may be answered now; it then takes its
  // share of both budgets. Safe from any thread: the listeners of all adapters share one.
  bool Admit(std::uint32_t source);

 private:
  using TimePoint = std::chrono::steady_clock::time_point;
  struct Bucket {
    int tokens = 0;
    TimePoint at{};  // when the bucket last gained
  };
  static void Refill(Bucket& bucket, int burst, std::chrono::milliseconds every, TimePoint now);

  const AnswerLimits limits_;
  const Clock now_;
  std::mutex mutex_;
  Bucket overall_;
  std::unordered_map<std::uint32_t, Bucket> sources_;
};

}  // namespace discovery
