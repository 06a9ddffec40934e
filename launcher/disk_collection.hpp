// A folder of disks: one that holds disk images or archives (told by their
// content, as every disk is) and no disk of its own (no MENU.IDX, R.ASC or
// MAIN.TBC at its top; a LEESMIJ beside the images does not make it one).
// qel --web writes such a folder as a collection, and qel on a terminal
// offers its disks to choose from. And a floppy image's volume label, which
// names a disk that names itself nowhere else.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace launcher {

// The disks of the folder at path, in name order (paths with the folder in
// front), when it is a folder of disks; nothing when it is not one.
std::optional<std::vector<std::string>> CollectionDisks(const std::string& path);

// The volume label of a raw FAT image from its first bytes (the boot sector
// and the root folder, as far as given): the root folder's label entry,
// else the boot sector's; blanks at the end dropped; empty when none
// (or "NO NAME").
std::string VolumeLabel(std::span<const std::uint8_t> image);

}  // namespace launcher
