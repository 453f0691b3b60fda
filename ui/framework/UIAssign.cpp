/*
 * Finds the children that belong to a field by normalising both names in the same way and
 * comparing the results exactly, case included. Assign sorts the context's children once and
 * passes that list to Matching for each field not yet bound. The sort order therefore decides
 * which child a single field takes and how an array's elements are ordered.
 */
#include "ui/framework/UIAssign.h"

#include <algorithm>
#include <cctype>

#include "util/StringHelpers.h"

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// Bytes of multi-byte characters count as letters, as the names' own
// letters do.
bool IsLetter(unsigned char c) { return std::isalpha(c) || c >= 0x80; }

// Case-insensitive first; among names equal but for case, lower case first.
bool CultureLess(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb;
  }
  // Digits compare as characters, so "Item10" sorts before "Item2"; a name that is a prefix of
  // another comes first.
  if (a.size() != b.size()) return a.size() < b.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) != 0;
  }
  return false;
}

}  // namespace

// For an array, "_item01" gives "item", so numbered siblings share one key; for a single field it
// gives "item01". Digits inside a name stay in both cases: "Slot2_Icon" gives "Slot2 Icon".
std::string UIAssign::NormalizedName(std::string_view name, bool array) {
  std::string result;
  std::string digits;
  for (char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsDigit(c)) {
      digits.push_back(ch);
      continue;
    }
    result += digits;
    digits.clear();
    result.push_back(IsLetter(c) ? ch : ' ');
  }
  if (!array) result += digits;
  return std::string(StringHelpers::Trim(result, " "));
}

std::vector<engine::Transform*> UIAssign::SortedChildren(engine::SceneObject* context) {
  std::vector<engine::Transform*> children;
  engine::Transform* t = context->transform();
  for (int i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i));
  // Stable, so children with identical names keep their sibling order.
  std::stable_sort(children.begin(), children.end(), [](engine::Transform* a, engine::Transform* b) {
    return CultureLess(a->sceneObject()->name(), b->sceneObject()->name());
  });
  return children;
}

std::vector<engine::Transform*> UIAssign::Matching(const std::vector<engine::Transform*>& children,
                                                   const std::string& fieldName, bool array) {
  const std::string wanted = NormalizedName(fieldName, array);
  std::vector<engine::Transform*> out;
  for (engine::Transform* child : children) {
    if (NormalizedName(child->sceneObject()->name(), array) != wanted) continue;
    out.push_back(child);
    // A single field takes the first match in sorted order.
    if (!array) break;
  }
  return out;
}
