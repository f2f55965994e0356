/*
 * Keeps token buckets, one for each remembered source and one shared by all. Admit first refills
 * the buckets by the time elapsed, then takes one token from both or from neither. The mutex
 * guards the buckets and the source map.
 */
#include "discovery/answer_limiter.h"

#include <iterator>
#include <utility>

namespace discovery {

AnswerLimiter::AnswerLimiter(AnswerLimits limits, Clock now)
    : limits_(limits), now_(std::move(now)) {
  overall_.tokens = limits_.overallBurst;
  overall_.at = now_ ? now_() : std::chrono::steady_clock::now();
}

void AnswerLimiter::Refill(Bucket& bucket, int burst, std::chrono::milliseconds every,
                           TimePoint now) {
  // A full bucket gains nothing: its time starts again once it gives an answer.
  if (every.count() <= 0) bucket.tokens = burst;
  // Also catches an interval of zero, filled just above, before the division below.
  if (bucket.tokens >= burst) {
    bucket.at = now;
    return;
  }
  // Admit reads the clock before locking, so another thread may have moved the bucket past this
  // time.
  if (now <= bucket.at) return;
  const auto gained = (now - bucket.at) / every;
  if (gained <= 0) return;
  if (gained >= burst - bucket.tokens) {
    bucket.tokens = burst;
    bucket.at = now;
  } else {
    bucket.tokens += static_cast<int>(gained);
    // Advances by whole intervals only, so the remainder still counts: at 2000 ms each, 5000 ms
    // give an empty bucket of three 2 tokens and carry 1000 ms over.
    bucket.at += gained * every;
  }
}

bool AnswerLimiter::Admit(std::uint32_t source) {
  const TimePoint now = now_ ? now_() : std::chrono::steady_clock::now();
  std::lock_guard<std::mutex> lock(mutex_);
  Refill(overall_, limits_.overallBurst, limits_.overallEvery, now);
  auto found = sources_.find(source);
  if (found == sources_.end()) {
    if (sources_.size() >= limits_.sourcesKept) {
      for (auto it = sources_.begin(); it != sources_.end();) {
        Refill(it->second, limits_.perSourceBurst, limits_.perSourceEvery, now);
        it = it->second.tokens >= limits_.perSourceBurst ? sources_.erase(it) : std::next(it);
      }
      if (sources_.size() >= limits_.sourcesKept) sources_.clear();
    }
    found = sources_.emplace(source, Bucket{limits_.perSourceBurst, now}).first;
  } else {
    Refill(found->second, limits_.perSourceBurst, limits_.perSourceEvery, now);
  }
  if (found->second.tokens <= 0 || overall_.tokens <= 0) return false;
  --found->second.tokens;
  --overall_.tokens;
  return true;
}

}  // namespace discovery
