#pragma once
// Switching the process's character-type locale for one test and back.
//
// Only C and C.UTF-8 can be counted on to exist; an 8-bit locale is built with localedef into a
// test directory and found through LOCPATH.
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace hptest {

class ScopedCtypeLocale {
 public:
  // `locpath`, when given, is where the locale was built.
  explicit ScopedCtypeLocale(const std::string& name, const std::string& locpath = {}) {
    saved_ = std::setlocale(LC_CTYPE, nullptr);
    if (const char* old = std::getenv("LOCPATH")) savedLocpath_ = old;
    if (!locpath.empty()) setenv("LOCPATH", locpath.c_str(), 1);
    ok_ = std::setlocale(LC_CTYPE, name.c_str()) != nullptr;
  }
  ~ScopedCtypeLocale() {
    if (savedLocpath_) {
      setenv("LOCPATH", savedLocpath_->c_str(), 1);
    } else {
      unsetenv("LOCPATH");
    }
    std::setlocale(LC_CTYPE, saved_.c_str());
  }
  ScopedCtypeLocale(const ScopedCtypeLocale&) = delete;
  ScopedCtypeLocale& operator=(const ScopedCtypeLocale&) = delete;

  bool ok() const { return ok_; }

 private:
  std::string saved_;
  std::optional<std::string> savedLocpath_;
  bool ok_ = false;
};

// Builds the ISO-8859-1 locale "en_US.ISO-8859-1" below `dir`; false when localedef is missing
// or fails.
inline bool BuildLatin1Locale(const std::filesystem::path& dir) {
  const std::string command = "localedef -i en_US -f ISO-8859-1 '" +
                              (dir / "en_US.ISO-8859-1").string() + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

inline constexpr const char* kLatin1Locale = "en_US.ISO-8859-1";

}  // namespace hptest
