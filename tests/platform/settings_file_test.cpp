#include "platform/settings_file.h"

#include <gtest/gtest.h>

#include "tests/temp_dir.h"

namespace {

using platform::SettingsKey;
using platform::SettingsValue;

TEST(SettingsFileTest, FormatAndParseKeepKeysNamesAndBytes) {
  const std::vector<SettingsKey> keys = {
      {"Software\\Quillmere\\Halcyonparcels",
       {{"IP", "sz", {0x31, 0x00, 0x00, 0x00}},
        {"odd name=[x]:%", "sz", {}},
        {"B\xc3\xa4r", "bin", {0x00, 0xff, 0x0a, 0x0d}}}},
      {"Other\\Key with blank", {{"v", "sz", {0x41}}}},
  };
  const std::string text = platform::FormatSettings(keys);
  const std::vector<SettingsKey> back = platform::ParseSettings(text);
  ASSERT_EQ(back.size(), keys.size());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    EXPECT_EQ(back[k].path, keys[k].path);
    ASSERT_EQ(back[k].values.size(), keys[k].values.size());
    for (std::size_t v = 0; v < keys[k].values.size(); ++v) {
      EXPECT_EQ(back[k].values[v].name, keys[k].values[v].name);
      EXPECT_EQ(back[k].values[v].type, keys[k].values[v].type);
      EXPECT_EQ(back[k].values[v].bytes, keys[k].values[v].bytes);
    }
  }
  // One value per line, nothing but printable ASCII.
  for (const char c : text) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << int(c);
}

TEST(SettingsFileTest, LinesThatDoNotParseAreSkipped) {
  const struct {
    const char* name;
    const char* line;
  } rows[] = {
      {"count larger than data", "A=sz:3:4100"},
      {"count smaller than data", "A=sz:1:410000"},
      {"odd hex", "A=sz:1:4"},
      {"bad hex digit", "A=sz:1:4g"},
      {"no count", "A=sz:4100"},
      {"no name", "=sz:1:41"},
      {"bad escape", "A%zz=sz:1:41"},
      {"cut escape", "A%4=sz:1:41"},
      {"raw blank in name", "A B=sz:1:41"},
      {"huge count", "A=sz:99999999999:41"},
  };
  for (const auto& row : rows) {
    const std::string text =
        std::string("Halcyonparcels settings 1\n[K]\n") + row.line + "\nB=sz:1:42\n";
    const auto keys = platform::ParseSettings(text);
    ASSERT_EQ(keys.size(), 1u) << row.name;
    ASSERT_EQ(keys[0].values.size(), 1u) << row.name;
    EXPECT_EQ(keys[0].values[0].name, "B") << row.name;
  }
}

TEST(SettingsFileTest, AQuotedTextReadsAsAStoredText) {
  const auto keys = platform::ParseSettings(
      "Halcyonparcels settings 1\n[K]\nAdServer=\"ads.example:8080\"\nW=\"\xc3\xa4\xf0\x9f\x93\x81\"\n"
      "Bad=\"open\nE=\"\"\n");
  ASSERT_EQ(keys.size(), 1u);
  ASSERT_EQ(keys[0].values.size(), 3u);
  std::vector<std::uint8_t> expected;
  for (const char c : std::string("ads.example:8080")) expected.insert(expected.end(), {std::uint8_t(c), 0});
  expected.insert(expected.end(), {0, 0});
  EXPECT_EQ(keys[0].values[0].bytes, expected);
  EXPECT_EQ(keys[0].values[0].type, "sz");
  // U+00E4, then U+1F4C1 as a surrogate pair, then the NUL.
  EXPECT_EQ(keys[0].values[1].bytes,
            (std::vector<std::uint8_t>{0xe4, 0, 0x3d, 0xd8, 0xc1, 0xdc, 0, 0}));
  EXPECT_EQ(keys[0].values[2].name, "E");
  EXPECT_EQ(keys[0].values[2].bytes, (std::vector<std::uint8_t>{0, 0}));
}

TEST(SettingsFileTest, AFileWithoutTheHeaderLineHoldsNothing) {
  EXPECT_TRUE(platform::ParseSettings("[K]\nA=sz:1:41\n").empty());
  EXPECT_TRUE(platform::ParseSettings("").empty());
  EXPECT_TRUE(platform::ParseSettings(std::string("\0\0\0", 3)).empty());
}

TEST(SettingsFileTest, ValuesBeforeAnyKeyOrUnderABrokenKeyLineAreSkipped) {
  const auto keys = platform::ParseSettings(
      "Halcyonparcels settings 1\nA=sz:1:41\n[K\nB=sz:1:42\n[K]\r\nC=sz:1:43\r\n");
  ASSERT_EQ(keys.size(), 1u);
  ASSERT_EQ(keys[0].values.size(), 1u);
  EXPECT_EQ(keys[0].values[0].name, "C");
}

TEST(SettingsFileTest, WritesKeepOtherKeysAndReplaceValuesByName) {
  hptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string d = (dir.path() / "deeper" / "Halcyonparcels").string();
  ASSERT_TRUE(platform::WriteSettingsValue(d, "K1", {"A", "sz", {1}}));
  ASSERT_TRUE(platform::WriteSettingsValue(d, "K2", {"A", "sz", {2}}));
  ASSERT_TRUE(platform::WriteSettingsValue(d, "k1", {"a", "sz", {3, 4}}));
  std::vector<SettingsValue> values;
  ASSERT_TRUE(platform::ReadSettingsKey(d, "K1", values));
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].bytes, (std::vector<std::uint8_t>{3, 4}));
  ASSERT_TRUE(platform::ReadSettingsKey(d, "K2", values));
  EXPECT_EQ(values[0].bytes, (std::vector<std::uint8_t>{2}));
  EXPECT_FALSE(platform::ReadSettingsKey(d, "K3", values));
  EXPECT_FALSE(platform::ReadSettingsKey(d + "/missing", "K1", values));
}

}  // namespace
