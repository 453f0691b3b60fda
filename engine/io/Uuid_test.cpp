/*
 * Generates a batch of identifiers and checks the layout of each and that none repeats.
 */
#include "engine/io/Uuid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace engine {
namespace {

// xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx in lower-case hexadecimal digits.
bool IsVersion4Shape(const std::string& id) {
  if (id.size() != 36) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    const char c = id[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  // Index 14 opens the third group and holds the version; index 19 opens the fourth and holds the
  // variant.
  return id[14] == '4' && std::string("89ab").find(id[19]) != std::string::npos;
}

TEST(UuidTest, FormatVersionAndVariant) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = Uuid::NewV4();
    EXPECT_TRUE(IsVersion4Shape(id)) << id;
    seen.insert(id);
  }
  // A set drops duplicates, so 200 means all were different.
  EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
}  // namespace engine
