// Which program the intro hands over to at its end. A folder's own MAIN.TBC
// runs when it is a program of this machine (a "#!" script, or an ELF
// program of this machine's kind) that may be executed; otherwise (a DOS
// "MZ" program, anything else, or no MAIN.TBC) and always for an image or a
// ZIP, qel's disk menu stands in: MAIN.TBC in the private copy becomes a
// link to it, and the intro hands over to it as it would to the disk's own.
#pragma once

#include <string>

namespace launcher {

// True when the file at path is a program of this machine (the platform's
// IsProgramOfThisMachine) and may be executed.
bool RunsHere(const std::string& path);

// The disk folder's MAIN.TBC as the intro finds it (exact name first, else
// without regard to case), or empty when it has none.
std::string FindModule(const std::string& diskFolder);

// Puts the menu program in MAIN.TBC's place in diskFolder; false on failure.
bool PlaceMenuAsModule(const std::string& diskFolder, const std::string& menuProgram);

// True when diskFolder holds both files the intro reads (R.ASC and REMS.ASC).
bool HasIntroFiles(const std::string& diskFolder);

}  // namespace launcher
