// The page without the VGA font: the browser's monospace font, no font
// embedded and so no attribution; the monochrome set's colours.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/scratch_dir.hpp"
#include "text_out/text_out.hpp"

namespace text_out {
namespace {

TEST(HtmlPage, WithoutTheFontAPlainMonospacePageInTheMonochromeSet) {
  test_support::ScratchDir scratch;
  const int fd = open(scratch.File("pagina.html").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  OutputBuffer buffer(fd);
  const auto page = MakeHtmlOut(buffer, true, scratch.File("geen-lettertype.ttf").c_str());
  page->Begin("A&B.TXT");
  page->Chars("x<y", nullptr);
  page->EndLine();
  page->End();
  ASSERT_TRUE(buffer.Flush());
  close(fd);
  const std::string html = scratch.Read("pagina.html");
  EXPECT_NE(html.find("<title>A&amp;B.TXT</title>"), std::string::npos);
  EXPECT_NE(html.find("font-family: monospace;"), std::string::npos);
  EXPECT_EQ(html.find("@font-face"), std::string::npos);
  EXPECT_EQ(html.find("<footer>"), std::string::npos);
  EXPECT_NE(html.find("background: #000000; color: #AAAAAA;"), std::string::npos);
  EXPECT_NE(html.find("<pre>\nx&lt;y\n</pre>"), std::string::npos);
}

}  // namespace
}  // namespace text_out
