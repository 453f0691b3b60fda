/*
 * Sorts the group table into two static lists, filled by ClassifyPictorialData and read by the
 * lookups until Clear. Both are searched linearly, which keeps table order; an unknown key, or a
 * lookup before the read, gives a shared empty list.
 */
#include "features/collections/book/PictorialGroupTabs.h"

#include <algorithm>

#include "data/rows/GamePictorialGroupData.h"

namespace {

// Returns the key's value, appending an empty one if missing. The reference holds only until the
// same list grows again.
template <class K, class V>
V& Entry(std::vector<std::pair<K, V>>& list, const K& key) {
  for (auto& [k, v] : list) {
    if (k == key) return v;
  }
  list.emplace_back(key, V{});
  return list.back().second;
}

}  // namespace

void PictorialGroupTabs::ClassifyPictorialData() {
  if (!_picDic.empty()) return;
  for (const GamePictorialGroupData::Ptr& row : GamePictorialGroupData::FindAll()) {
    if (!row) continue;
    const std::string& tab = row->tab.str();
    // Children are appended per row, repeats included, while a tab enters its filter's list once:
    // two rows of one tab give two children but one tab name.
    Entry(Entry(_picDic, tab), row->sort_1_string.str()).push_back(row->sort_2_string.str());
    std::vector<std::string>& tabs = Entry(_collectionTab, static_cast<int>(row->filter_key));
    if (std::find(tabs.begin(), tabs.end(), tab) == tabs.end()) tabs.push_back(tab);
  }
}

const PictorialGroupTabs::Parents& PictorialGroupTabs::ParentsOf(const std::string& tab) {
  static const Parents kNone;
  for (const auto& [name, parents] : _picDic) {
    if (name == tab) return parents;
  }
  return kNone;
}

const std::vector<std::string>& PictorialGroupTabs::TabsOf(int filterKey) {
  static const std::vector<std::string> kNone;
  for (const auto& [key, tabs] : _collectionTab) {
    if (key == filterKey) return tabs;
  }
  return kNone;
}

void PictorialGroupTabs::Clear() {
  _picDic.clear();
  _collectionTab.clear();
}
