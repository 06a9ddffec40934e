// The site's forms of names and bytes, as tables of cases: the JSON string
// that no text can break out of, the URL path, the page file name that
// stays in its folder, base64 at every padding, a name that is no UTF-8.
#include "site/web_text.hpp"

#include <gtest/gtest.h>

namespace {

TEST(WebText, JsonStringsCannotEndTheirScript) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"KLOK.TXT", "\"KLOK.TXT\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"</script><!--", "\"\\u003C/script\\u003E\\u003C!--\""},
      {"&amp;", "\"\\u0026amp;\""},
      {"\n\x01\x7F", "\"\\u000A\\u0001\\u007F\""},
      {"x\xE2\x80\xA8y\xE2\x80\xA9", "\"x\\u2028y\\u2029\""},
      {"caf\xC3\xA9 \xE2\x82\xAC", "\"caf\xC3\xA9 \xE2\x82\xAC\""},
  };
  for (const auto& c : cases) EXPECT_EQ(site::JsonString(c.in), c.out) << c.in;
}

TEST(WebText, AddressesAndPageNamesStayWhereTheyBelong) {
  EXPECT_EQ(site::UrlPath("ARTIKEL/KLOK 2.TXT"), "ARTIKEL/KLOK%202.TXT");
  EXPECT_EQ(site::UrlPath("a?b#c%d\"<"), "a%3Fb%23c%25d%22%3C");
  EXPECT_EQ(site::UrlPath("caf\xC3\xA9"), "caf%C3%A9");
  EXPECT_EQ(site::PageFileName(3, "KLOK.TXT"), "03-KLOK.TXT.html");
  EXPECT_EQ(site::PageFileName(12, "../../etc/passwd"), "12-.._.._etc_passwd.html");
  EXPECT_EQ(site::PageFileName(100, "caf\xC3\xA9 <b>"), "100-caf____b_.html");  // é is two bytes
}

TEST(WebText, Base64AtEveryPaddingAndNamesAsUtf8) {
  auto base64 = [](std::string_view text) {
    return site::Base64({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  };
  EXPECT_EQ(base64(""), "");
  EXPECT_EQ(base64("Q"), "UQ==");
  EXPECT_EQ(base64("QE"), "UUU=");
  EXPECT_EQ(base64("QEL"), "UUVM");
  EXPECT_EQ(base64(std::string_view("\xFF\xFE\xFD\x00", 4)), "//79AA==");
  EXPECT_EQ(site::NameAsUtf8("caf\xC3\xA9.TXT"), "caf\xC3\xA9.TXT");
  EXPECT_EQ(site::NameAsUtf8("CAF\x82.TXT"), "CAF\xC3\xA9.TXT");  // code page 437's é
}

}  // namespace
