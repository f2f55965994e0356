#include "platform/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/codepage.h"

void Trace(const std::string& text, bool endOfLine) {
  const char* path = std::getenv(kTraceVariable);
  if (!path || !*path) return;
  // Opened per text: tracing is rare, and one O_APPEND write per text keeps lines from threads
  // whole without a lock or an open file kept for the whole run.
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string line = endOfLine ? text + "\n" : text;
  std::size_t done = 0;
  while (done < line.size()) {
    const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

void Trace(const std::wstring& text, bool endOfLine) {
  if (!std::getenv(kTraceVariable)) return;
  Trace(platform::WideToUtf8(text), endOfLine);
}
