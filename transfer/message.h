#pragma once
// The transfer connection's message format: constants and the fields that a header carries.
//
// A connection carries one stream in one direction: an opening header ("Version", "Total"), then
// messages whose header's "Type" says what follows ("file": Size bytes of content; "ip": Size
// bytes of address text; "directory": nothing), then the close. A header is lines Key:Value, each
// ended by a line feed, and ends at an empty line. Writing: transfer/message_writer.h; reading:
// transfer/message_reader.h.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace transfer {

// The port is kTransferPort (transfer/port.h).
inline constexpr std::string_view kProtocolVersion = "3.0";

// The opening-header key with which a copy offers the secure link (transfer/secure/offer.h).
inline constexpr std::string_view kLinkOfferKey = "HalcyonLink";

inline constexpr std::string_view kTypeFile = "file";
inline constexpr std::string_view kTypeDirectory = "directory";
inline constexpr std::string_view kTypeIp = "ip";

// Bytes of one header read at most; also the block size of file data.
inline constexpr size_t kHeaderLimit = 20480;
inline constexpr size_t kDataBlockSize = 20480;

// Limits the reader enforces on what it takes from a header. ("Version" has no limit of its own:
// a value longer than "3.0" is simply not "3.0".)
inline constexpr size_t kKeyLimit = 29;
inline constexpr size_t kOpeningValueLimit = 29;
inline constexpr size_t kMessageValueLimit = 260;
inline constexpr size_t kTypeLimit = 14;

// The receiver takes an ip message's body only from this size on; a shorter address text stays
// in the stream and is passed over as a header without lines.
inline constexpr int64_t kMinAddressBody = 7;

struct OpeningHeader {
  std::string version;  // empty when the header had no "Version"
  int64_t total = 0;
  // The "HalcyonLink" key that a copy of this program adds to offer the secure link; empty when
  // absent (every other peer).
  std::string link;
};

struct MessageHeader {
  std::string type;       // "file", "directory", "ip", something else or empty
  std::string name;       // local multibyte encoding
  std::string directory;  // local multibyte encoding
  int64_t size = 0;       // kept from the previous message header when this one has no "Size"
  int32_t flags = 0;      // kept like size
  // Set when "Name" or "Directory" was longer than its limit and has been cut, or may not have
  // arrived whole because a NUL byte cut the header; a receiver should not store a file under a
  // cut name, nor in a cut folder.
  bool valueCut = false;
};

enum class MessageType { kOther, kFile, kDirectory, kIp };
enum class MessageBody { kNone, kFileData, kAddress };

// Only the exact text "3.0" is accepted; "3", "3.00" and a missing version are not.
bool IsAcceptedVersion(const OpeningHeader& header);

MessageType TypeOf(const MessageHeader& header);

// What follows a message header: file data after a file message whose Size is above 0, an address
// text after an ip message whose Size is at least kMinAddressBody, otherwise nothing.
MessageBody BodyAfter(const MessageHeader& header);

// "Flags" bit 0: replace a recipient address that the user already has.
inline constexpr int32_t kFlagReplaceAddress = 1;

}  // namespace transfer
