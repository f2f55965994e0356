// `history [--json]`: the transfers recorded by both programs, newest first.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "history/history.h"
#include "platform/translation.h"
#include "view/console/commands.h"
#include "view/console/console_view.h"
#include "view/console/outcome_text.h"

namespace console {

using transfer::Side;
using transfer::TransferEnd;

namespace {

// The keys listed here are those JsonObject writes; a key renamed or added there must be changed
// here as well.
constexpr std::string_view kDetails = QT_TRANSLATE_NOOP(
    "Console",
    "Lists the transfers that this user's copies of the program sent and received\n"
    "(the desktop program and the console program alike), newest first, one a line:\n"
    "when it began (local time), sent or received, the peer, what went over, how it\n"
    "ended and why, and for a received transfer the folder it was stored in.\n"
    "\n"
    "The record is the SQLite database history.sqlite in $XDG_STATE_HOME/Halcyonparcels\n"
    "(by default ~/.local/state/Halcyonparcels); it keeps the newest 10,000 transfers.\n"
    "A transfer is written when it ends, so one that a crash breaks off is missing.\n"
    "\n"
    "Options:\n"
    "  --json  one JSON array of objects instead: id, started (milliseconds since\n"
    "          1970, UTC), duration_ms, direction (\"sent\" or \"received\"), peer,\n"
    "          peer_name (null until the peer is paired), files, folders, bytes (-1\n"
    "          where unknown), outcome (\"complete\", \"partial\", \"failed\",\n"
    "          \"cancelled\"), reason, stored, conflict and selection (the paths sent)\n"
    "\n"
    "The exit status is 0, or 1 when the record cannot be opened.\n");

// Returns the text as a JSON string, quotes included. The loop takes unsigned char so that bytes
// of 0x80 and up do not turn negative and count as below 0x20; they are copied unchanged, which
// keeps UTF-8 sequences whole.
std::string Json(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string LocalTime(std::int64_t ms) {
  // The division drops the part of a second: 90061999 ms gives 90061 s, shown as 1970-01-02
  // 01:01:01 where local time is UTC.
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

// Takes both forms untranslated, marked at the call with QT_TRANSLATE_NOOP, and looks up the one
// that fits: 1 gives "1 file", 0 and 3 give "0 files" and "3 files".
std::string Count(std::int64_t n, const char* one, const char* many) {
  return platform::FillIn(i18n::Tr("Console", n == 1 ? one : many), {std::to_string(n)});
}

// How a transfer ended, as the list line says it; the JSON keeps the history's own names.
std::string EndWord(TransferEnd end) {
  switch (end) {
    case TransferEnd::kComplete:
      return i18n::Tr("Console", "complete");
    case TransferEnd::kPartial:
      return i18n::Tr("Console", "partial");
    case TransferEnd::kCancelled:
      return i18n::Tr("Console", "cancelled");
    case TransferEnd::kAddress:
      return i18n::Tr("Console", "address");
    // Leaves for the return below, which also serves a value outside the enum. With no default
    // label, a compiler can warn when a new end is added but not handled here.
    case TransferEnd::kFailed:
      break;
  }
  return i18n::Tr("Console", "failed");
}

// Joins pieces that may be missing. A complete send to beta of 3 files and 1 folder, with size,
// peer name and reason unknown or empty and 1500 ms taken, reads after the time "sent to beta: 3
// files, 1 folder, 1.5 s, complete".
std::string Line(const history::Entry& e) {
  std::string line = LocalTime(e.startedMs) + "  ";
  std::string peer = e.peer.empty() ? "?" : e.peer;
  if (e.peerName) peer += " (" + *e.peerName + ")";
  line += platform::FillIn(e.side == Side::kSend ? i18n::Tr("Console", "sent to %1")
                                                 : i18n::Tr("Console", "received from %1"),
                           {peer});
  line += ": ";
  std::vector<std::string> what;
  // A negative count is unknown and left out, while 0 files is shown; folders are named only from
  // 1 up.
  if (e.files >= 0)
    what.push_back(Count(e.files, QT_TRANSLATE_NOOP("Console", "%1 file"),
                         QT_TRANSLATE_NOOP("Console", "%1 files")));
  if (e.folders > 0)
    what.push_back(Count(e.folders, QT_TRANSLATE_NOOP("Console", "%1 folder"),
                         QT_TRANSLATE_NOOP("Console", "%1 folders")));
  if (e.bytes >= 0) what.push_back(AmountText(e.bytes));
  for (std::size_t i = 0; i < what.size(); ++i) line += (i ? ", " : "") + what[i];
  if (!what.empty()) line += ", ";
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f s", static_cast<double>(e.durationMs) / 1000.0);
  line += seconds;
  line += ", " + EndWord(e.outcome.end);
  const std::string reason = ReasonText(e.outcome.reason);
  // For a cancelled transfer the word stands alone, even when there is a reason text.
  if (!reason.empty() && e.outcome.end != TransferEnd::kCancelled) line += " (" + reason + ")";
  if (!e.stored.empty())
    line += platform::FillIn(i18n::Tr("Console", ", into %1"), {PrintablePath(e.stored)});
  return line;
}

// Unlike the list line, this leaves no field out: an unknown count goes out as the -1 it holds,
// and a missing peer name as null. Texts go through Json for quotes and escapes; numbers are
// written bare.
std::string JsonObject(const history::Entry& e) {
  std::string o = "{\"id\":" + std::to_string(e.id) + ",\"started\":" +
                  std::to_string(e.startedMs) + ",\"duration_ms\":" +
                  std::to_string(e.durationMs) + ",\"direction\":" +
                  (e.side == Side::kSend ? "\"sent\"" : "\"received\"") + ",\"peer\":" +
                  Json(e.peer) + ",\"peer_name\":" + (e.peerName ? Json(*e.peerName) : "null") +
                  ",\"files\":" + std::to_string(e.files) + ",\"folders\":" +
                  std::to_string(e.folders) + ",\"bytes\":" + std::to_string(e.bytes) +
                  ",\"outcome\":" + Json(history::EndName(e.outcome.end)) + ",\"reason\":" +
                  Json(history::ReasonName(e.outcome.reason)) + ",\"stored\":" +
                  Json(e.stored) + ",\"conflict\":" + Json(e.conflict) + ",\"selection\":[";
  for (std::size_t i = 0; i < e.selection.size(); ++i)
    o += (i ? "," : "") + Json(e.selection[i]);
  return o + "]}";
}

int RunHistory(const std::vector<std::string>& arguments) {
  const CliCommand command = HistoryCommand();
  const ParsedArguments parsed = ParseArguments(arguments, {}, {"--json"});
  if (!parsed.error.empty()) return UsageError(command, parsed.error);
  if (!parsed.operands.empty())
    return UsageError(command, i18n::Tr("Console", "takes no operands"));
  history::Store store;
  if (!store.ok()) {
    std::fprintf(stderr, "halcyonparcels-cli history: %s\n",
                 platform::FillIn(i18n::Tr("Console", "cannot open %1: %2"),
                                  {std::string(store.path()), store.error()})
                     .c_str());
    return kExitFailure;
  }
  const std::vector<history::Entry> rows = store.Newest();
  // Handled before the test for an empty record, so a program reading the JSON gets an empty array
  // and no message.
  if (parsed.Has("--json")) {
    std::string out = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? ",\n" : "\n") + JsonObject(rows[i]);
    // Each object stands on a line of its own, with a comma after each but the last; no rows give
    // "[]".
    out += rows.empty() ? "]\n" : "\n]\n";
    std::fputs(out.c_str(), stdout);
    return kExitOk;
  }
  // The note goes to standard error, so standard output stays empty, and the exit status is still
  // 0.
  if (rows.empty())
    std::fprintf(stderr, "%s\n", i18n::Tr("Console", "No transfers recorded.").c_str());
  // Local converts each finished line to the locale's encoding; the JSON above skips that step and
  // keeps its bytes as they are.
  for (const history::Entry& e : rows) std::fputs((Local(Line(e)) + "\n").c_str(), stdout);
  return kExitOk;
}

}  // namespace

CliCommand HistoryCommand() {
  return CliCommand{
      "history", "[--json]",
      QT_TRANSLATE_NOOP("Console", "List the transfers sent and received, newest first."), kDetails,
      RunHistory};
}

}  // namespace console
