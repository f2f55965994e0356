#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "view/console/commands.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const int code = console::RunCli(argc, argv);
  // Worker threads (a transfer being received, the accept loop) may still use the shared state
  // and the main window: they end with the process, without static destructors running beneath
  // them.
  std::fflush(nullptr);
  std::quick_exit(code);
}
