#include "platform/numbered_name.h"

#include <cstddef>

#include "platform/ascii.h"

namespace platform {
namespace {

// NAME_MAX of Linux file systems, in bytes.
constexpr std::size_t kNameMax = 255;

// Where the extension begins; the name's size when it has none.
std::size_t ExtensionStart(const std::string& leaf) {
  const std::size_t dot = leaf.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == leaf.size()) return leaf.size();
  if (leaf.find(' ', dot) != std::string::npos) return leaf.size();
  // A compressed tar archive is one kind of file: its number goes before ".tar".
  constexpr std::size_t kTar = 4;
  if (dot > kTar && SameAsciiNoCase(leaf.substr(dot - kTar, kTar), ".tar")) return dot - kTar;
  return dot;
}

}  // namespace

std::string NumberedName(const std::string& leaf, int number) {
  const std::size_t at = ExtensionStart(leaf);
  std::string stem = leaf.substr(0, at);
  const std::string extension = leaf.substr(at);
  const std::string mark = " (" + std::to_string(number) + ")";
  if (mark.size() + extension.size() >= kNameMax) return {};
  const std::size_t room = kNameMax - mark.size() - extension.size();
  if (stem.size() > room) {
    std::size_t cut = room;
    // Not inside a UTF-8 sequence: back to the start of the character.
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
    stem.resize(cut);
  }
  if (stem.empty()) return {};
  return stem + mark + extension;
}

}  // namespace platform
