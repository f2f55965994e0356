#include "view/console/send_paths.h"

#include <filesystem>

#include "app/status.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "resources/ids.h"
#include "selection/selection_list.h"

namespace console {

using app::SetMainField;
using selection::AddSelection;
using transfer::SendTransfer;
using transfer::TransferOutcome;
using transfer::SendTally;
using transfer::SkippedEntry;
using transfer::SkipReason;

std::string AbsolutePathOf(const std::string& nativePath) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(nativePath, error);
  if (error) path = nativePath;
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

TransferOutcome SendPaths(const std::string& address, const std::vector<std::string>& nativePaths,
                          std::uint16_t port, SendTally* tally) {
  std::vector<SkippedEntry> leftOut;
  for (const std::string& path : nativePaths) {
    const std::string absolute = AbsolutePathOf(path);
    if (absolute.find('\\') != std::string::npos) {
      leftOut.push_back(SkippedEntry{absolute, SkipReason::kBackslashInName});
      continue;
    }
    AddSelection(platform::NativeToDevicePath(absolute));
  }
  std::wstring wide;
  platform::MultiByteToWide(address, wide);
  SetMainField(ids::kIdcRecipientIp, wide);
  return SendTransfer(port, {}, tally, leftOut);
}

}  // namespace console
