// qel FOLDER on a folder of disks (launcher/disk_collection): a chooser in
// the menu's look, one line a disk with its title (its MENU.IDX's heading,
// else its volume label, else its file's name); Enter runs the disk as qel
// runs it (the intro, the menu, the viewer), and the chooser comes back
// when it ends; Esc or q ends the chooser. What the run of a disk wrote on
// standard error becomes the chooser's notice.
#pragma once

#include <string>
#include <vector>

#include "hosts/program_places.hpp"

namespace hosts {

// Runs the chooser of the disks (in folder) on the terminal; qel's exit code.
int ChooseDisk(const std::string& folder, const std::vector<std::string>& disks, const ProgramPlaces& places);

}  // namespace hosts
