#include "app/send_events.h"

#include <utility>

#include <algorithm>

#include "app/status.h"
#include "history/record.h"
#include "platform/codepage.h"
#include "platform/translation.h"

namespace app {

using transfer::TransferEnd;
using transfer::TransferOutcome;

std::wstring SpeedOfStatus(const std::string& status) {
  const std::size_t open = status.find(" (");
  const std::size_t close = status.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return L"";
  const std::string inside = status.substr(open + 2, close - open - 2);
  if (inside.find("/sec") == std::string::npos && inside.find("/s") == std::string::npos)
    return L"";
  return platform::Utf8ToWide(inside);
}

void ReceiveRowEvents::Status(const std::string& text) {
  int row;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    row = row_;
  }
  if (row != 0) {
    const std::wstring speed = SpeedOfStatus(text);
    if (!speed.empty()) rows_.Update(row, [&](RunTransfer& r) { r.speed = speed; });
  }
  ForwardingEvents::Status(text);
}

void ReceiveRowEvents::Progress(int percent) {
  int row;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    row = row_;
  }
  if (row != 0)
    rows_.Update(row, [&](RunTransfer& r) { r.percent = std::clamp(percent, 0, 100); });
  ForwardingEvents::Progress(percent);
}

void ReceiveRowEvents::Busy(bool busy) {
  if (busy) {
    // The receiver is busy from the moment a transfer begins until it has ended.
    RunTransfer row;
    row.side = transfer::Side::kReceive;
    row.outcome = i18n::TrW("Transfers", L"Receiving");
    const std::string root = target_.StoreRoot();
    row.stored = root;
    const int id = rows_.Add(std::move(row));
    std::lock_guard<std::mutex> lock(mutex_);
    row_ = id;
    startedMs_ = history::NowMs();
    storeRoot_ = root;
  }
  ForwardingEvents::Busy(busy);
}

void ReceiveRowEvents::Received(const std::string& peer, const transfer::ReceivedTally& tally) {
  std::lock_guard<std::mutex> lock(mutex_);
  tally_ = tally;
  ForwardingEvents::Received(peer, tally);
}

void ReceiveRowEvents::Ended(transfer::Side side, const std::string& peer,
                             const TransferOutcome& outcome) {
  if (history::IsTransfer(outcome)) {
    int row;
    std::int64_t started;
    std::string root;
    transfer::ReceivedTally tally;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      tally = std::exchange(tally_, {});
      // A connection refused at once (busy, no store folder) never made the receiver busy: it
      // gets a row of its own, and the transfer that runs keeps its row.
      const bool atOnce = outcome.reason == transfer::TransferReason::kBusy ||
                          outcome.reason == transfer::TransferReason::kNoStorePath;
      row = atOnce ? 0 : row_;
      if (!atOnce) row_ = 0;
      started = atOnce || startedMs_ == 0 ? history::NowMs() : startedMs_;
      root = atOnce ? target_.StoreRoot() : storeRoot_;
    }
    if (row == 0) {
      RunTransfer fresh;
      fresh.side = transfer::Side::kReceive;
      fresh.stored = root;
      row = rows_.Add(std::move(fresh));
    }
    history::Record(history::ReceivedEntry(peer, outcome, root, started, tally));
    rows_.Update(row, [&](RunTransfer& r) {
      r.peer = peer;
      r.running = false;
      r.end = outcome;
    });
  }
  ForwardingEvents::Ended(side, peer, outcome);
}

void SendGroup::Progress(std::size_t index, int percent) {
  int mean = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ends_[index]) return;
    percents_[index] = std::clamp(percent, 0, 100);
    for (int p : percents_) mean += p;
    mean /= static_cast<int>(percents_.size());
  }
  SetProgress(mean);
}

void SendGroup::Busy(bool busy) {
  bool idle;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    busy_ += busy ? 1 : -1;
    idle = busy_ <= 0;
  }
  SetIdleState(idle);
}

void SendGroup::ShowSummary() {
  std::size_t complete = 0, ended = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& end : ends_) {
      if (!end) continue;
      ++ended;
      if (end->end == TransferEnd::kComplete) ++complete;
    }
  }
  const std::wstring all = std::to_wstring(percents_.size());
  if (ended < percents_.size()) {
    SetStatus(platform::FillIn(
        i18n::TrW("Transfers", L"Sending to %1 recipients: %2 complete, %3 running"),
        {all, std::to_wstring(complete), std::to_wstring(percents_.size() - ended)}));
  } else if (complete == percents_.size()) {
    SetStatus(platform::FillIn(i18n::TrW("Transfers", L"Transfer complete to all %1 recipients."),
                               {all}));
  } else {
    SetFailureStatus(platform::FillIn(
        i18n::TrW("Transfers",
                  L"Sent to %1 of %2 recipients; Send again sends to the %3 that did not confirm."),
        {std::to_wstring(complete), all, std::to_wstring(percents_.size() - complete)}));
  }
}

void SendGroup::Ended(std::size_t index, const TransferOutcome& outcome) {
  std::optional<TransferOutcome> last;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ends_[index] = outcome;
    percents_[index] = 100;
    if (std::all_of(ends_.begin(), ends_.end(), [](const auto& e) { return e.has_value(); })) {
      // The desktop tells the group's end once: complete only when every one is.
      last = TransferOutcome{};
      for (const auto& e : ends_)
        if (e->end != TransferEnd::kComplete) {
          last = *e;
          break;
        }
    }
  }
  ShowSummary();
  if (last) ReportTransferEnd(transfer::Side::kSend, *last);
}

SendRowEvents::SendRowEvents(transfer::Events& main, RunTransfers& rows, int row, SendGroup* group,
                             std::size_t index, transfer::SendRequest request)
    : ForwardingEvents(main),
      rows_(rows),
      row_(row),
      group_(group),
      index_(index),
      request_(std::move(request)),
      startedMs_(history::NowMs()) {}

void SendRowEvents::Status(const std::string& text) {
  const std::wstring speed = SpeedOfStatus(text);
  rows_.Update(row_, [&](RunTransfer& r) {
    if (!speed.empty())
      r.speed = speed;
    else if (!text.empty())
      r.outcome = platform::Utf8ToWide(text);
  });
  if (!group_) ForwardingEvents::Status(text);
}

void SendRowEvents::FailureStatus(const std::string& text) {
  if (!text.empty()) rows_.Update(row_, [&](RunTransfer& r) { r.outcome = platform::Utf8ToWide(text); });
  if (!group_) ForwardingEvents::FailureStatus(text);
}

void SendRowEvents::Progress(int percent) {
  // The engine may tell the same percentage many times over; the list changes once for each.
  if (shownPercent_.exchange(percent) != percent)
    rows_.Update(row_, [&](RunTransfer& r) { r.percent = std::clamp(percent, 0, 100); });
  if (group_)
    group_->Progress(index_, percent);
  else
    ForwardingEvents::Progress(percent);
}

void SendRowEvents::Busy(bool busy) {
  if (group_) {
    // Told once each way: a failure ends the busy state with its error as well.
    if (busy_.exchange(busy) != busy) group_->Busy(busy);
  }
  else
    ForwardingEvents::Busy(busy);
}

void SendRowEvents::Error(const std::string& text) {
  std::string message = text;
  while (!message.empty() && message.back() == '\n') message.pop_back();
  rows_.Update(row_, [&](RunTransfer& r) { r.outcome = platform::Utf8ToWide(message); });
  // Among several, one recipient's error is its row's: a box for each would stack up over the
  // window while the others still run.
  if (group_)
    Busy(false);
  else
    ForwardingEvents::Error(text);
}

void SendRowEvents::Ended(transfer::Side side, const std::string& peer,
                          const TransferOutcome& outcome) {
  // On the send's own thread, after its last write to the plan and the tally; recorded before
  // the row shows the end, so that whoever sees the end finds the record.
  if (send_) history::Record(history::SentEntry(request_, *send_, outcome, startedMs_));
  rows_.Update(row_, [&](RunTransfer& r) {
    r.running = false;
    r.end = outcome;
  });
  if (group_)
    group_->Ended(index_, outcome);
  else
    ForwardingEvents::Ended(side, peer, outcome);
}

// One analysis dialog stands for the group: the first send's walk, which every other send of the
// same selection repeats.
void SendRowEvents::AnalysisStarted(std::size_t entries, std::stop_source cancel) {
  if (index_ == 0) ForwardingEvents::AnalysisStarted(entries, std::move(cancel));
}

void SendRowEvents::AnalysisProgress(std::size_t done) {
  if (index_ == 0) ForwardingEvents::AnalysisProgress(done);
}

void SendRowEvents::AnalysisEnded() {
  if (index_ == 0) ForwardingEvents::AnalysisEnded();
}

}  // namespace app
