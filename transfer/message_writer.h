#pragma once
// The texts of the two kinds of stream: a transfer and an address announcement.
//
// Each message header begins with the two line feeds that close the header before it, so nothing
// but the close of the connection ends the last header. Each function gives its whole piece of
// the stream as one text, so that a sender can coalesce it with other bytes; the bytes are the
// same as when every key and value went out on its own.
#include <cstdint>
#include <string>

namespace transfer {

// "Version:3.0\nTotal:<total>" (total as computed by the send-list preparation, -1 per unreadable
// file included).
std::string OpeningHeaderText(int64_t total);

// Whether a "Name" or "Directory" value can go into a header: a line feed or carriage return
// in it would end its line, or the header, early, and the rest would be read as keys of the
// peer's choosing. The analysis never lets such a name through; the texts below check again
// and give an empty text (write nothing) for a value that fails.
bool HeaderCarries(const std::string& value);

// A directory message for one directoryList entry, which uses "\" and ends in "\"; on the wire the
// levels are separated by "/" ("Photos\2010\" goes out as "Photos/2010/"), in UTF-8. Empty when
// the entry cannot go into a header (HeaderCarries).
std::string DirectoryMessageText(const std::string& directoryEntry);

// The header of a file message, up to and including the "\n\n" after which exactly `size` bytes of
// content follow (written by the caller). `name` and `directory` are in the local multibyte
// encoding, `directory` exactly as the send entry holds it ("/" or e.g. "Photos\2010\"); both go
// out as UTF-8. Empty when either cannot go into a header (HeaderCarries).
std::string FileHeaderText(int64_t size, const std::string& name, const std::string& directory);

// The whole stream of an address announcement: opening header with "Version" only, one ip message
// carrying `address` (dotted IPv4 text, possibly empty), and the two line feeds after it.
// `replace` sets Flags:1, asking the receiver to replace an address its user already has.
std::string AddressAnnouncementText(const std::string& address, bool replace);

}  // namespace transfer
