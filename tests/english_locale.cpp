// Every test program starts in English, whatever the locale of whoever runs it: the tests pin
// the English texts, and the programs they start (the console program, the desktop program)
// translate into the language they inherit. C.UTF-8 keeps the character set the tests' file
// names need. A test that wants a language sets LC_ALL or LANG itself afterwards.
#include <cstdlib>
#include <initializer_list>

namespace {

const bool kEnglish = [] {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(name);
  setenv("LANG", "C.UTF-8", 1);
  return true;
}();

}  // namespace
