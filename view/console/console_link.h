#pragma once
// The secure link as the console program uses it: this user's key pair and trusted computers
// in the data folder (the desktop program's), the word the summary line gives a transfer, and
// a yes-or-no question on the terminal that never holds an engine thread.
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

#include "transfer/outcome.h"
#include "transfer/secure/link.h"

namespace console {

// Set to "plain", the console speaks the plain protocol only, offering and taking no link.
inline constexpr const char* kLinkVariable = "HALCYONPARCELS_LINK";

// The link, or null (with a line on standard error) when no key pair can be had: the console
// then speaks the plain protocol.
std::shared_ptr<transfer::secure::SecureLink> ConsoleLink();

// "secure, with beta", "secure" (not paired) or "plain".
std::string LinkWord(const transfer::TransferOutcome& outcome);

// Asks `question` on standard input (a terminal) and calls `answer` once with y/yes; gives up
// (answer false) when `withdrawn` is requested or the owner goes. One question at a time.
class TerminalQuestion {
 public:
  ~TerminalQuestion();
  void Ask(const std::string& question, std::stop_token withdrawn,
           std::function<void(bool yes, const std::string& line)> answer);

 private:
  std::jthread thread_;
};

// Reads one line from standard input, on the calling thread; empty at its end.
std::string ReadAnswerLine();

}  // namespace console
