/*
 * Runs a table of replies through Advertisiment::extractElement, a static call that needs no
 * window or server. It returns the unescaped text between the first opening and the first closing
 * tag, searching the whole reply, headers included. An element that is missing, out of order or
 * longer than 253 characters gives an empty string.
 */
#include <gtest/gtest.h>

#include "banner/advertisiment.h"

using banner::Advertisiment;

namespace {

TEST(ExtractElementTest, FindsAndUnescapesElements) {
  const std::string long253(253, 'x');
  const std::string long254(254, 'x');
  // Each entity gets one pass, with &amp; first. So "&amp;lt;" becomes "&lt;" and then "<", while
  // "&amp;amp;" stops at "&amp;" because a pass does not revisit its own output.
  const struct {
    const char* name;
    std::string reply;
    std::string element;
    std::string expected;
  } rows[] = {
      {"ampersand", "<title>Tea &amp; cake</title>", "title", "Tea & cake"},
      {"escaped entity: &amp; goes first", "<title>a &amp;lt;b&amp;gt;</title>", "title", "a <b>"},
      {"each pass once", "<title>x &amp;amp; y</title>", "title", "x &amp; y"},
      {"quote and brackets", "<t>&quot;&lt;&gt;&quot;</t>", "t", "\"<>\""},
      {"other entities stay", "<t>&apos;&#65;&nbsp;</t>", "t", "&apos;&#65;&nbsp;"},
      {"253 characters", "<t>" + long253 + "</t>", "t", long253},
      {"254 characters", "<t>" + long254 + "</t>", "t", ""},
      {"empty element", "<link></link>", "link", ""},
      {"closing tag first", "</link>http://a/<link>", "link", ""},
      {"missing closing tag", "<link>http://a/", "link", ""},
      {"missing element", "<title>T</title>", "link", ""},
      {"pictureUrl does not match pictureUrlPng",
       "<pictureUrlPng>http://p/</pictureUrlPng><pictureUrl>http://g/</pictureUrl>",
       "pictureUrl", "http://g/"},
      {"pictureUrl missing, pictureUrlPng present", "<pictureUrlPng>http://p/</pictureUrlPng>",
       "pictureUrl", ""},
      {"first occurrence, in the headers",
       "HTTP/1.1 200 OK\r\nX-Ad: <id>7</id>\r\n\r\n<id>9</id>", "id", "7"},
      {"first opening and first closing tag", "<t>a</t><t>b</t>", "t", "a"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(Advertisiment::extractElement(row.reply, row.element), row.expected) << row.name;
}

}  // namespace
