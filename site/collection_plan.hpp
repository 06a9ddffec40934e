// What a build of a collection does with each disk it is given: its folder
// in the site (a name of safe letters, kept from the earlier build), its
// lasting number, and whether it is built again or kept as it stands
// (the same build, and a source of the recorded size and time, or of the
// recorded SHA-256 when those changed). The earlier disks no longer listed
// are named too.
#pragma once

#include <string>
#include <vector>

#include "site/disk_record.hpp"

namespace site {

struct PlannedDisk {
  DiskRecord record;     // what is known before the build: slug, number, source, size, time, date, hash, original, build
  bool build = true;     // false: kept as it stands
  bool touched = false;  // kept, but its record takes the source's new time
};

struct CollectionPlan {
  std::vector<PlannedDisk> disks;    // in the order given, each source once
  std::vector<DiskRecord> removed;   // earlier disks no longer listed
  std::vector<std::string> missing;  // sources that are not there (reported by the build)
  bool rebuildAll = false;           // nothing of the earlier build is kept
};

// build: what the pages depend on beyond the disk. rebuildAll: keep nothing.
CollectionPlan PlanCollection(const std::vector<std::string>& sources, const std::vector<DiskRecord>& previous,
                              const std::string& siteFolder, const std::string& build, bool rebuildAll);

// The name of a disk's folder or original in the site: the name with every
// character but ASCII letters, digits, "-", "_" and "." as "_", never
// starting with "." (the extension dropped for a folder).
std::string SafeName(const std::string& name, bool dropExtension);

}  // namespace site
