// Where a collection goes: the target as site_target tells it (missing, an
// empty folder, a site of one disk qel --web wrote: these are built anew
// beside it and put in place whole), or a collection qel --web wrote
// before, which holds nothing but its own entries and the folders of the
// disks its record names: that one is brought up to date in place, and its
// disks' records are read back for it.
#pragma once

#include <string>
#include <vector>

#include "site/disk_record.hpp"
#include "site/site_target.hpp"

namespace site {

struct CollectionTarget {
  Target target;             // kind Taken (with why) when not to be touched
  bool earlierCollection = false;
  std::vector<DiskRecord> previous;  // an earlier collection's disks, as their records say
  std::vector<std::string> leftovers;  // work folders an interrupted build left (to remove)
};

// The entries of a collection beside its disks' folders.
bool IsCollectionEntry(const std::string& name);

CollectionTarget LookAtCollectionTarget(const std::string& path);

}  // namespace site
