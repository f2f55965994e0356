#pragma once
// A small receiver for tests: reads a whole connection with MessageReader the way the receiving
// server does (opening header, version check, then messages and their bodies until the
// connection ends) and records what it met, both as data and as a compact trace.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "transfer/message.h"
#include "transfer/message_reader.h"

namespace hptest {

struct ReceivedFile {
  std::string name, directory;
  int64_t size = 0;
  std::string content;
  bool operator==(const ReceivedFile&) const = default;
};

struct ReceivedStream {
  transfer::OpeningHeader opening;
  bool accepted = false;
  std::vector<std::string> directories;  // every directory message's "Directory", empty included
  std::vector<ReceivedFile> files;
  std::vector<std::string> addresses;  // bodies of ip messages that carried one
  int32_t lastFlags = 0;
  size_t messages = 0;  // message headers read
  bool failed = false;  // the connection ended with a receive error
  // One word per step: "V:<version>|<total>" then per message "D:<dir>",
  // "F:<name>|<dir>|<size>|<content>", "I:<size>|<flags>|<address>", "O:<type>", or "-" for a
  // header without a type. "!" follows a refused version.
  std::string trace;
};

// The largest address text kept from an ip message; the rest of a longer body is read and dropped.
inline constexpr size_t kAddressKeep = 64;

inline ReceivedStream ReceiveAll(transfer::ByteSource& source) {
  ReceivedStream out;
  transfer::MessageReader reader(source);
  out.opening = reader.ReadOpeningHeader();
  out.trace = "V:" + out.opening.version + "|" + std::to_string(out.opening.total);
  out.accepted = IsAcceptedVersion(out.opening);
  if (!out.accepted) {
    out.trace += " !";
    return out;
  }
  std::vector<char> block(transfer::kDataBlockSize);
  while (!reader.Ended()) {
    const transfer::MessageHeader& header = reader.ReadMessageHeader();
    ++out.messages;
    out.trace += ' ';
    switch (transfer::TypeOf(header)) {
      case transfer::MessageType::kDirectory:
        out.directories.push_back(header.directory);
        out.trace += "D:" + header.directory;
        break;
      case transfer::MessageType::kFile: {
        ReceivedFile file{header.name, header.directory, header.size, {}};
        if (transfer::BodyAfter(header) == transfer::MessageBody::kFileData) {
          int64_t remaining = header.size;
          while (remaining > 0) {
            const size_t want =
                static_cast<size_t>(std::min<int64_t>(remaining, transfer::kDataBlockSize));
            const ssize_t got = reader.ReadBody(block.data(), want);
            if (got <= 0) break;
            file.content.append(block.data(), static_cast<size_t>(got));
            remaining -= got;
          }
        }
        out.trace += "F:" + file.name + "|" + file.directory + "|" + std::to_string(file.size) +
                     "|" + file.content;
        out.files.push_back(std::move(file));
        break;
      }
      case transfer::MessageType::kIp: {
        std::string address;
        out.lastFlags = header.flags;
        if (transfer::BodyAfter(header) == transfer::MessageBody::kAddress) {
          const size_t keep = static_cast<size_t>(std::min<int64_t>(header.size, kAddressKeep));
          address.resize(keep);
          address.resize(reader.ReadBodyFully(address.data(), keep));
          reader.SkipBody(header.size - static_cast<int64_t>(keep));
          out.addresses.push_back(address);
        }
        out.trace += "I:" + std::to_string(header.size) + "|" + std::to_string(header.flags) +
                     "|" + address;
        break;
      }
      case transfer::MessageType::kOther:
        out.trace += header.type.empty() ? "-" : "O:" + header.type;
        break;
    }
  }
  out.failed = reader.Failed();
  return out;
}

}  // namespace hptest
