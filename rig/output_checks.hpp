// Checks of the raw bytes a program wrote to its terminal, beside what the
// emulated screen shows: faults a screen can hide (a sequence cut in two and
// repaired by a later repaint, padding the emulator skipped, a byte the
// terminal's set does not have).
#pragma once

#include <string_view>

namespace e2e {

// Escape sequences broken off before their end: by another Esc, or by a
// byte that cannot stand in one. A sequence still open at the end counts too.
int CutSequences(std::string_view output);
// True when terminfo padding ("$<5>", "$<2/>") reached the terminal as text.
bool HoldsPaddingText(std::string_view output);
// Bytes of 128 and above, outside escape sequences: none may reach a
// terminal whose set is ASCII.
int HighBytes(std::string_view output);

}  // namespace e2e
