// The text out's own failure; the failures of reading the text are the
// reading rules' (reading/texts.hpp).
#pragma once

#include <string_view>

namespace text_out {

constexpr std::string_view kOutputError = "FOUT tijdens schrijven van de uitvoer";

}  // namespace text_out
