#include "platform/error_text.h"

#include <netdb.h>

#include <cstring>

#include "platform/ascii.h"
#include "platform/translation.h"

namespace platform {

std::string SystemErrorReason(int error) {
  char buffer[256];
  // The GNU strerror_r: it returns the text, which need not be in the buffer.
  const char* text = strerror_r(error, buffer, sizeof buffer);
  if (!text || !*text)
    return FillIn(i18n::Tr("Error", "error %1"), {std::to_string(error)});
  return text;
}

std::string ResolverErrorReason(int error) {
  switch (error) {
    case EAI_NONAME:
    case EAI_NODATA:
    case EAI_ADDRFAMILY:
      return i18n::Tr("Error", "name not found");
    case EAI_AGAIN:
      return i18n::Tr("Error", "temporary failure in name resolution");
    case EAI_SYSTEM:
      // Its errno is gone by the time the text is made; the resolver's own text, "System
      // error", says less than this.
      return i18n::Tr("Error", "system error in name resolution");
    default:
      break;
  }
  std::string text = gai_strerror(error);
  if (text.empty()) return i18n::Tr("Error", "name resolution failed");
  text[0] = AsciiLower(text[0]);
  return text;
}

}  // namespace platform
