// The main window's place as the WindowGeometry setting holds it.
#include "app/window_geometry.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>


namespace {

using app::ParseWindowGeometry;
using app::WindowGeometryText;

TEST(WindowGeometryTest, TextRoundTripsAndOnlyFiveSoundNumbersParse) {
  const win::WindowPlacement placed{true, -40, 75, 640, 480, true};
  win::WindowPlacement read;
  ASSERT_TRUE(ParseWindowGeometry(WindowGeometryText(placed), read));
  EXPECT_EQ(read, placed);
  EXPECT_EQ(WindowGeometryText(placed), L"-40,75,640,480,1");
  // The refused rows break one rule at a time: exactly five fields, a third and fourth number
  // above zero, a last number of 0 or 1, and no blank, empty field or exponent. A seven-digit
  // first number is refused too, though the negative -40 above is accepted.
  const struct {
    const wchar_t* text;
    bool parses;
  } rows[] = {
      {L"10,20,300,200,0", true}, {L"10,20,300,200", false},   {L"10,20,300,200,0,0", false},
      {L"10,20,0,200,0", false},  {L"10,20,300,-2,0", false},  {L"10,20,300,200,2", false},
      {L" 10,20,300,200,0", false}, {L"10,,300,200,0", false}, {L"10,20,3e2,200,0", false},
      {L"1234567,20,300,200,0", false}, {L"", false},
  };
  for (const auto& row : rows) {
    win::WindowPlacement p;
    EXPECT_EQ(ParseWindowGeometry(row.text, p), row.parses) << std::string(row.text, row.text + std::wcslen(row.text));
    if (!row.parses) {
      // p is new in each row, so a refused text must not leave it marked as known.
      EXPECT_FALSE(p.known);
    }
  }
}

}  // namespace
