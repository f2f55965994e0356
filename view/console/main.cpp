#include <clocale>

#include "platform/translation.h"
#include "view/console/commands.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  platform::LoadTranslations();
  // Each command has stopped and joined every thread it started by the time it returns.
  return console::RunCli(argc, argv);
}
