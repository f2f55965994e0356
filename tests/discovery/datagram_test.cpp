/*
 * Pins down the discovery datagram, three fields of fifteen bytes for tag, command and sender id,
 * from both ends. The first tests compare the formatter's output with exact bytes, the table gives
 * the parser received texts with the command expected for each, and the last test passes the
 * formatter's output straight to the parser.
 */
#include "discovery/datagram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using discovery::DiscoveryCommand;
using discovery::FormatDiscoveryDatagram;
using discovery::ParseDiscoveryDatagram;

namespace {

// Handed to the parser as the receiver's own id, so rows meant to be taken must carry another one,
// such as 815.
constexpr std::int32_t kOwnId = 4242;

// Right-aligns with blanks: "notify" has 6 characters and gets 9 in front. Text over 15 characters
// would wrap the unsigned subtraction, so longer names need another helper.
std::string Field(const std::string& text) { return std::string(15 - text.size(), ' ') + text; }

TEST(DatagramTest, NotifyFromInstance815IsTheseFortyFiveBytes) {
  // Spelled out without Field, so a mistake in that helper cannot hide here.
  const std::string expected = std::string(" Halcyonparcels") + "         notify" + "000000000000815";
  ASSERT_EQ(expected.size(), 45u);
  EXPECT_EQ(FormatDiscoveryDatagram("notify", 815), expected);
}

TEST(DatagramTest, RequestFromTheHighestInstanceId) {
  // Eight digits leave room for seven leading zeros.
  EXPECT_EQ(FormatDiscoveryDatagram("request", 10000000),
            " Halcyonparcels        request000000010000000");
}

TEST(DatagramTest, ReceivedDatagramsAreTakenOrDropped) {
  const std::string tag = Field("Halcyonparcels");
  struct Row {
    const char* name;
    std::string text;
    DiscoveryCommand expected;
  };
  // Most rows change one field of a valid datagram. Hand-written command fields must stay 15 bytes
  // wide, or the id would shift. Fifteen nines cut to 32 bits would be -1530494977, and a negative
  // id is dropped.
  const std::vector<Row> rows = {
      {"notify from another copy", tag + Field("notify") + "000000000000815",
       DiscoveryCommand::kNotify},
      {"request from another copy", tag + Field("request") + "000000000000815",
       DiscoveryCommand::kRequest},
      {"this copy's own id", tag + Field("notify") + "000000000004242", DiscoveryCommand::kIgnore},
      {"an id of fifteen zeros", tag + Field("notify") + "000000000000000",
       DiscoveryCommand::kIgnore},
      {"an id field without digits at its start", tag + Field("notify") + "x00000000000815",
       DiscoveryCommand::kIgnore},
      {"a negative id", tag + Field("notify") + "-00000000000815", DiscoveryCommand::kIgnore},
      {"digits after blanks count, as atoi reads them", tag + Field("notify") + "            815",
       DiscoveryCommand::kNotify},
      {"digits up to the first other character", tag + Field("notify") + "000000000000815abc",
       DiscoveryCommand::kNotify},
      {"fifteen nines do not overflow into a small id", tag + Field("notify") + "999999999999999",
       DiscoveryCommand::kNotify},
      {"the tag in other letter case", Field("HALCYONPARCELS") + Field("notify") +
                                           "000000000000815",
       DiscoveryCommand::kIgnore},
      {"the tag with something after it", Field("Halcyonparcels2") + Field("notify") +
                                              "000000000000815",
       DiscoveryCommand::kIgnore},
      {"notify with a capital N", tag + Field("Notify") + "000000000000815",
       DiscoveryCommand::kIgnore},
      {"notify followed by a blank and more text", tag + "notify and more" + "000000000000815",
       DiscoveryCommand::kNotify},
      {"a command left-aligned with blanks after it", tag + "request        " + "000000000000815",
       DiscoveryCommand::kRequest},
      {"another command", tag + Field("hello") + "000000000000815", DiscoveryCommand::kIgnore},
      {"thirty bytes: no id field", tag + Field("notify"), DiscoveryCommand::kIgnore},
      {"thirty-one bytes: an id of one digit", tag + Field("notify") + "7",
       DiscoveryCommand::kNotify},
      {"fifteen bytes", tag, DiscoveryCommand::kIgnore},
      {"nothing", "", DiscoveryCommand::kIgnore},
  };
  for (const Row& row : rows) {
    // EXPECT lets the remaining rows run after a mismatch, and the name tells which row failed.
    EXPECT_EQ(ParseDiscoveryDatagram(row.text, kOwnId), row.expected) << row.name;
  }
}

TEST(DatagramTest, WhatOneCopySendsAnotherTakes) {
  EXPECT_EQ(ParseDiscoveryDatagram(FormatDiscoveryDatagram("notify", 815), kOwnId),
            DiscoveryCommand::kNotify);
  EXPECT_EQ(ParseDiscoveryDatagram(FormatDiscoveryDatagram("request", 1), kOwnId),
            DiscoveryCommand::kRequest);
  // Differs from the request above only in its id, so the id alone causes the drop.
  EXPECT_EQ(ParseDiscoveryDatagram(FormatDiscoveryDatagram("request", kOwnId), kOwnId),
            DiscoveryCommand::kIgnore);
}

}  // namespace
