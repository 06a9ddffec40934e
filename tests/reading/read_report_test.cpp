// The notice after a load: each form fits the status line beside its
// suffix, and a whole read says nothing.
#include "reading/read_report.hpp"

#include <gtest/gtest.h>

namespace reading {
namespace {

TEST(LoadNotice, EveryNoticeFitsTheStatusLine) {
  const LoadReport reports[] = {{64000, false, false}, {64000, true, false}, {64000, false, true},
                                {0, true, false},      {0, false, true},     {1, false, true}};
  for (const LoadReport& r : reports) {
    const std::string notice = LoadNotice(r);
    EXPECT_LE(notice.size() + 22, 78u) << notice;  // ". Druk een toets in..." beside it
  }
  EXPECT_EQ(LoadNotice({1, false, true}), "Lezen afgebroken, 1 regel ingekort tot 128 tekens");
  EXPECT_EQ(LoadNotice({0, false, false}), "");
}

}  // namespace
}  // namespace reading
