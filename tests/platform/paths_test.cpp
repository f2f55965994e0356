/*
 * Converts each path from device form, with backslashes, to native form, with slashes, and then
 * back.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, DeviceAndNativeForms) {
  struct Row {
    const char* name;
    std::string device, native, backToDevice;
  };
  // The way back need not restore the input: a slash in a device path returns as a backslash. The
  // split literals keep the "e" out of the hex escape before it.
  const Row rows[] = {
      {"root", "\\", "/", "\\"},
      {"two levels", "\\My Documents\\Photos", "/My Documents/Photos", "\\My Documents\\Photos"},
      {"trailing separator", "\\a\\b\\", "/a/b/", "\\a\\b\\"},
      {"slash is a separator too", "\\store\\Photos/2010", "/store/Photos/2010",
       "\\store\\Photos\\2010"},
      {"non-ASCII bytes pass", "\\Gr\xC3\xBC\xC3\x9F" "e", "/Gr\xC3\xBC\xC3\x9F" "e",
       "\\Gr\xC3\xBC\xC3\x9F" "e"},
      {"empty", "", "", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(platform::DeviceToNativePath(row.device), row.native) << row.name;
    EXPECT_EQ(platform::NativeToDevicePath(row.native), row.backToDevice) << row.name;
  }
}

}  // namespace
