/*
 * Builds the pieces of both streams as strings and sends nothing itself. The directory and file
 * texts follow OpeningHeaderText and check their values with HeaderCarries before converting them
 * to UTF-8, while the address announcement is a complete stream of its own.
 */
#include "transfer/message_writer.h"

#include "transfer/message.h"
#include "transfer/text.h"

namespace transfer {

std::string OpeningHeaderText(int64_t total) {
  std::string text = "Version:";
  text += kProtocolVersion;
  text += "\nTotal:";
  text += std::to_string(total);
  return text;
}

bool HeaderCarries(const std::string& value) {
  return value.find_first_of("\n\r") == std::string::npos;
}

std::string DirectoryMessageText(const std::string& directoryEntry) {
  if (!HeaderCarries(directoryEntry)) return {};
  std::string directory = ReplaceAll("\\", "/", directoryEntry);
  AnsiToUtf8(directory);
  return "\n\nType:directory\nDirectory:" + directory;
}

std::string FileHeaderText(int64_t size, const std::string& name, const std::string& directory) {
  if (!HeaderCarries(name) || !HeaderCarries(directory)) return {};
  std::string utf8Name = name;
  std::string utf8Directory = directory;
  AnsiToUtf8(utf8Name);
  AnsiToUtf8(utf8Directory);
  // Unlike in a directory message, the separators in the directory are not replaced here.
  return "\n\nType:file\nSize:" + std::to_string(size) + "\nName:" + utf8Name +
         "\nDirectory:" + utf8Directory + "\n\n";
}

std::string AddressAnnouncementText(const std::string& address, bool replace) {
  std::string text = "Version:";
  text += kProtocolVersion;
  text += "\n\nType:ip\nSize:" + std::to_string(address.size());
  text += replace ? "\nFlags:1\n\n" : "\nFlags:0\n\n";
  text += address;
  text += "\n\n";
  return text;
}

}  // namespace transfer
