// Text made safe for a web page: the characters that mean something in
// HTML written as entities, and a code-page-437 text as its glyphs (the PC's
// pictures for the control bytes, never a control character), so no text
// from a disk can become markup or reach a page raw.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// utf8 with & < > " ' as entities; fit for element content and quoted
// attribute values.
std::string HtmlEscaped(std::string_view utf8);

// A code-page-437 text as UTF-8 glyphs, escaped as HtmlEscaped does.
std::string Cp437AsHtml(std::string_view cp437);

}  // namespace platform
