/*
 * Gives the console commands their secure link, the word that describes a transfer's link, and
 * yes-or-no answers from the terminal. A null link from ConsoleLink stands for the plain protocol.
 * TerminalQuestion waits on a thread of its own, which polls in short turns so that a stop or a
 * withdrawal ends it without a key being pressed.
 */
#include "view/console/console_link.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/translation.h"

namespace console {

std::shared_ptr<transfer::secure::SecureLink> ConsoleLink() {
  // The plain protocol alone, as a copy without the link speaks it: for comparisons (bench/).
  if (const char* mode = std::getenv(kLinkVariable); mode && std::string(mode) == "plain")
    return nullptr;
  auto link = std::make_shared<transfer::secure::SecureLink>();
  if (link->Ready()) return link;
  std::fprintf(stderr, "halcyonparcels-cli: %s\n",
               platform::FillIn(i18n::Tr("Console",
                                         "no key pair for the secure link in %1; speaking the "
                                         "plain protocol only"),
                                {transfer::secure::TrustStore::DefaultFolder()})
                   .c_str());
  return nullptr;
}

std::string LinkWord(const transfer::TransferOutcome& outcome) {
  if (!outcome.link.secure) return i18n::Tr("Console", "plain");
  if (outcome.link.paired)
    return platform::FillIn(i18n::Tr("Console", "secure, with %1"), {outcome.link.peerName});
  return i18n::Tr("Console", "secure");
}

namespace {

bool IsYes(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
  return line == "y" || line == "Y" || line == "yes" || line == "Yes";
}

}  // namespace

std::string ReadAnswerLine() {
  std::string line;
  for (int c; (c = std::fgetc(stdin)) != EOF && c != '\n';) line += static_cast<char>(c);
  return line;
}

TerminalQuestion::~TerminalQuestion() {
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
}

void TerminalQuestion::Ask(const std::string& question, std::stop_token withdrawn,
                           std::function<void(bool, const std::string&)> answer) {
  // The last question's thread is stopped and joined first, so its answer has been given before
  // the new text shows. For the same reason an answer function must not call Ask: it would join
  // its own thread.
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
  std::fputs(question.c_str(), stdout);
  std::fflush(stdout);
  thread_ = std::jthread([withdrawn, answer](std::stop_token stop) {
    std::string line;
    for (;;) {
      if (stop.stop_requested() || withdrawn.stop_requested()) {
        answer(false, {});
        return;
      }
      pollfd p{STDIN_FILENO, POLLIN, 0};
      // A timeout (0) and an error (negative) both go round again, so a stop is seen within about
      // 200 ms.
      if (poll(&p, 1, 200) <= 0) continue;
      char c;
      const ssize_t got = ::read(STDIN_FILENO, &c, 1);
      // At end of input the part of a line typed so far is dropped and the answer is no.
      if (got <= 0) {
        answer(false, {});
        return;
      }
      if (c == '\n') break;
      line += c;
    }
    answer(IsYes(line), line);
  });
}

}  // namespace console
