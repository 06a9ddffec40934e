// qel's messages on standard error: "qel: " and one of the texts of
// texts.hpp with its words filled in. Every word filled in comes from
// outside (a path, a name from a disk, a tool's words) and is made safe for
// the terminal first (the platform's Printable), so no byte of a disk ever
// reaches the terminal as a control character.
#pragma once

#include <string>
#include <string_view>

#include "launcher/copy_result.hpp"

namespace launcher {

// text with %1 and %2 replaced by first and second, made safe.
std::string FillIn(std::string_view text, std::string_view first = {}, std::string_view second = {});
// Writes "qel: " and the filled-in text on standard error.
void Report(std::string_view text, std::string_view first = {}, std::string_view second = {});

// Writes the message for a copy of the disk shown that failed.
void ReportCopyProblem(const CopyResult& result, std::string_view shown);

}  // namespace launcher
