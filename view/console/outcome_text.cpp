/*
 * Puts the results of transfers into words for the console. ReceivedEndLine takes the text in its
 * brackets from ReasonText, and SendSummary uses AmountText twice, for the amount and for the
 * rate; PrintablePath stands by itself. The functions keep no state between calls and return new
 * strings. The sentences pass through i18n::Tr, so translations have to be loaded first, as main
 * does; the unit names of AmountText are not translated.
 */
#include "view/console/outcome_text.h"

#include <algorithm>
#include <cstdio>

#include "platform/translation.h"

namespace console {

// The texts are fragments without a capital or full stop, because ReceivedEndLine sets them in
// brackets inside a sentence.
std::string ReasonText(TransferReason reason) {
  // There is no default label, so a compiler that checks switches over enumerations can point out
  // a reason added without a text. A value that matches no case reaches "unknown" below.
  switch (reason) {
    case TransferReason::kNone:
      return {};
    case TransferReason::kFilePassedOver:
      return i18n::Tr("Console", "a file vanished, could not be read or could not be stored");
    case TransferReason::kFileChanged:
      return i18n::Tr("Console", "a file changed its size while it went out");
    case TransferReason::kConnectionLost:
      return i18n::Tr("Console", "the connection was lost");
    case TransferReason::kShortOfTotal:
      return i18n::Tr("Console", "fewer bytes went over than announced");
    case TransferReason::kUnconfirmed:
      return i18n::Tr("Console", "the receiver did not confirm that it stored everything");
    case TransferReason::kTimedOut:
      return i18n::Tr("Console", "the peer stopped answering");
    case TransferReason::kPastTotal:
      return i18n::Tr("Console", "the sender sent more than the size that was accepted");
    case TransferReason::kEntrySkipped:
      return i18n::Tr("Console", "files or folders were left out");
    case TransferReason::kAlreadySending:
      return i18n::Tr("Console", "another send is running");
    case TransferReason::kNothingToSend:
      return i18n::Tr("Console", "nothing to send");
    case TransferReason::kConnectFailed:
      return i18n::Tr("Console", "no connection");
    case TransferReason::kBusy:
      return i18n::Tr("Console", "another transfer was being received");
    case TransferReason::kNoStorePath:
      return i18n::Tr("Console", "no store directory");
    case TransferReason::kOldVersion:
      return i18n::Tr("Console", "the sender speaks another version of the protocol");
    case TransferReason::kDeclined:
      // The console has nobody to put the question to, so the setting refuses every transfer.
      return i18n::Tr("Console",
                      "not accepted (AskBeforeReceiving is on, and nobody here can answer)");
    case TransferReason::kNoRoom:
      return i18n::Tr("Console", "not enough room in the store folder");
    case TransferReason::kNotVerified:
      return i18n::Tr("Console", "a file's content did not match its hash; it was kept as NAME.part");
    case TransferReason::kPeerDeclined:
      return i18n::Tr("Console", "declined by the peer");
    case TransferReason::kPeerMismatch:
      return i18n::Tr("Console", "the paired peer showed another certificate");
    case TransferReason::kPeerDowngraded:
      return i18n::Tr("Console", "the paired peer answered only the plain protocol");
    case TransferReason::kPlainRefused:
      return i18n::Tr("Console", "the peer speaks only the plain protocol (secure peers only)");
    case TransferReason::kLinkFailed:
      return i18n::Tr("Console", "the secure link failed");
    case TransferReason::kAnalysisCancelled:
    case TransferReason::kStopped:
      return i18n::Tr("Console", "stopped");
  }
  return i18n::Tr("Console", "unknown");
}

std::string ReceivedEndLine(const std::string& peer, const transfer::TransferOutcome& outcome,
                            bool& failure) {
  using transfer::TransferEnd;
  // Whole patterns, so that a language may put the peer and the reason where it needs them.
  const std::string who = peer.empty() ? std::string("?") : peer;
  // Set before the switch, so an end counts as a failure unless its branch clears the flag. The
  // caller's old value is overwritten on every path.
  failure = true;
  switch (outcome.end) {
    // Leaves the switch for the shared ending below, which clears the flag and returns an empty
    // line, meaning there is nothing to print.
    case TransferEnd::kAddress:
      break;
    case TransferEnd::kComplete:
      failure = false;
      return platform::FillIn(i18n::Tr("Console", "Transfer from %1: complete"), {who});
    case TransferEnd::kPartial:
      return platform::FillIn(i18n::Tr("Console", "Transfer from %1: not complete (%2)"),
                              {who, ReasonText(outcome.reason)});
    case TransferEnd::kFailed:
      return platform::FillIn(i18n::Tr("Console", "Transfer from %1: refused (%2)"),
                              {who, ReasonText(outcome.reason)});
    // The reason is left out here, but the flag stays true: a stopped transfer belongs on the
    // error stream too.
    case TransferEnd::kCancelled:
      return platform::FillIn(i18n::Tr("Console", "Transfer from %1: stopped"), {who});
  }
  failure = false;
  return {};
}

std::string AmountText(std::int64_t bytes) {
  // Small amounts stay whole numbers without a decimal; a negative count would also take this way
  // out.
  if (bytes < 1000) return std::to_string(bytes) + " B";
  static const char* const kUnits[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
  // Starts at kB, the first entry of kUnits. For 12,400,000 bytes the value is 12400.0; one pass
  // of the loop makes it 12.4 and moves the unit to MB. The largest 64-bit count ends at 9.2 EB,
  // so the table is long enough.
  double value = static_cast<double>(bytes) / 1000.0;
  std::size_t unit = 0;
  // Rounded to one decimal before the unit is chosen, so 999,960 bytes read "1.0 MB".
  while (value >= 999.95 && unit + 1 < std::size(kUnits)) {
    value /= 1000.0;
    ++unit;
  }
  char text[32];
  // The decimal mark follows the locale that main sets, so some languages show "12,4 MB".
  std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
  return text;
}

std::string SendSummary(bool complete, std::int32_t filesSent, std::int64_t filesMeant,
                        std::int64_t bytes, std::int64_t milliseconds, std::int64_t leftOut) {
  // The number that decides between "file" and "files" is the one standing next to the word: the
  // files sent when complete, else the files meant. So one file that did not go reads "Sent 0 of 1
  // file", and zero takes the plural.
  const std::int64_t counted = complete ? filesSent : filesMeant;
  char time[32];
  std::snprintf(time, sizeof time, "%.1f s", static_cast<double>(milliseconds) / 1000.0);
  // A send over in less than a millisecond is taken as one, which keeps the rate finite.
  const double rate = static_cast<double>(bytes) * 1000.0 /
                      static_cast<double>(std::max<std::int64_t>(milliseconds, 1));
  const std::string amount = AmountText(bytes);
  // Converting a double beyond the 64-bit range to an integer is undefined, so the rate is capped
  // at 9e18, just below that limit. With 12,400,000 bytes in 800 ms the rate is 15,500,000, shown
  // as "15.5 MB".
  const std::string speed = AmountText(static_cast<std::int64_t>(std::min(rate, 9e18)));
  std::string line;
  if (complete) {
    line = platform::FillIn(counted == 1 ? i18n::Tr("Console", "Sent %1 file, %2 in %3 (%4/s)")
                                         : i18n::Tr("Console", "Sent %1 files, %2 in %3 (%4/s)"),
                            {std::to_string(filesSent), amount, time, speed});
  } else {
    line = platform::FillIn(
        counted == 1 ? i18n::Tr("Console", "Sent %1 of %2 file, %3 in %4 (%5/s)")
                     : i18n::Tr("Console", "Sent %1 of %2 files, %3 in %4 (%5/s)"),
        {std::to_string(filesSent), std::to_string(filesMeant), amount, time, speed});
  }
  // Appended to either sentence, so a complete send also tells what was left out. Zero adds
  // nothing.
  if (leftOut > 0)
    line += platform::FillIn(i18n::Tr("Console", ", %1 left out"), {std::to_string(leftOut)});
  return line;
}

// Works byte by byte. Doubling the backslash keeps the result unambiguous: a real newline shows as
// one backslash and n, while a name that holds those two characters shows two backslashes and n.
std::string PrintablePath(const std::string& path) {
  std::string shown;
  for (const char c : path) {
    // char may be signed, and then the bytes of a UTF-8 letter would be negative and pass the test
    // for below 0x20. As unsigned they are 0x80 or more and are copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      shown += "\\\\";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      // Always two hex digits, so the escape byte 0x1B gives "\x1B". That is four characters and
      // the terminating null, which fit in the eight.
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace console
