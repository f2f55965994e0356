/*
 * Sorts headers by exact, case-sensitive text; BodyAfter combines that type with the size to tell
 * what follows in the stream.
 */
#include "transfer/message.h"

namespace transfer {

bool IsAcceptedVersion(const OpeningHeader& header) {
  return header.version == kProtocolVersion;
}

MessageType TypeOf(const MessageHeader& header) {
  if (header.type == kTypeFile) return MessageType::kFile;
  if (header.type == kTypeDirectory) return MessageType::kDirectory;
  if (header.type == kTypeIp) return MessageType::kIp;
  return MessageType::kOther;
}

MessageBody BodyAfter(const MessageHeader& header) {
  switch (TypeOf(header)) {
    case MessageType::kFile:
      // The size may be kept from an earlier header, so a file message without its own "Size" can
      // still announce data.
      return header.size > 0 ? MessageBody::kFileData : MessageBody::kNone;
    case MessageType::kIp:
      // Size 6 gives kNone, 7 gives kAddress.
      return header.size >= kMinAddressBody ? MessageBody::kAddress : MessageBody::kNone;
    case MessageType::kDirectory:
    case MessageType::kOther:
      break;
  }
  return MessageBody::kNone;
}

}  // namespace transfer
