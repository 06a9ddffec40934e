// A font of the oldschool pack is told by its file's name (Px_..., as
// fonts-pc installs them): the credit names the pack, its author and its
// licence, and that the site holds the font's dots, not the font itself.
#include "site/font_credit.hpp"

#include "platform/text/dos_files.hpp"
#include "platform/text/html_text.hpp"

namespace site {

namespace {

constexpr const char* kPackCredit =
    "Lettertype: %s uit The Ultimate Oldschool PC Font Pack, &#169; 2015-2016 VileR "
    "(<a href=\"https://int10h.org/oldschool-pc-fonts/\">int10h.org/oldschool-pc-fonts</a>), "
    "omgezet naar de punten van het scherm (8 &#215; 16) onder de licentie "
    "<a href=\"https://creativecommons.org/licenses/by-sa/4.0/\">CC BY-SA 4.0</a>, zonder enige garantie.";

bool FromThePack(const std::string& name) {
  return name.starts_with("Px_") || name.starts_with("PxPlus_") || name.starts_with("Mx_");
}

// "Px_IBM_VGA9.ttf" as the pack names it: "Px IBM VGA9".
std::string PackName(std::string name) {
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  for (char& c : name) {
    if (c == '_') c = ' ';
  }
  return name;
}

}  // namespace

std::string FontCredit(const std::string& fontPath) {
  const std::string name = platform::NamePart(fontPath);
  if (!FromThePack(name)) return "Lettertype: " + platform::HtmlEscaped(name) + ".";
  std::string credit = kPackCredit;
  credit.replace(credit.find("%s"), 2, platform::HtmlEscaped(PackName(name)));
  return credit;
}

}  // namespace site
