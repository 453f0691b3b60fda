#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "net/session/model/IMyCopyListItem.h"

namespace KVNFCopyClass {

// Client copies of server records that arrive again and again under the same
// key (the items of an inventory, server-kept option parameters), in
// arrival order with a key index:
//
//   MyCopyList<std::int64_t, KVNFCopyClass::InvenItem, KVNF::InvenItem> items;
//   items.UpdateRange(res.item());          // adds new keys, refills known ones
//   if (auto item = items.Get(id)) ...;
//
// The list owns its copies (shared, so that a holder keeps a copy alive past
// its removal); received records are only copied from. Update of a known key
// refills the stored copy in place: same object, same position. Get is a
// hash lookup; FindIndex, Update, ContainsKey and Remove scan the list.
// Main thread only.
template <class KEY, class DST, class SRC>
class MyCopyList {
  static_assert(std::is_base_of_v<IMyCopyListItem<SRC, KEY>, DST>, "DST implements IMyCopyListItem<SRC, KEY>");
  static_assert(std::is_default_constructible_v<DST>, "DST is default-constructible");

 public:
  using Item = std::shared_ptr<DST>;

  // The container's own list, in order.
  const std::vector<Item>& GetList() const { return _list; }

  // A new list of the stored copies (in list order); changing the list does
  // not change the container, changing a copy does.
  std::vector<Item> ToCopyList() const { return _list; }

  // Null when the key is not stored.
  Item Get(const KEY& key) const {
    auto it = _dic.find(key);
    return it == _dic.end() ? nullptr : it->second;
  }

  // Stores a new copy of src. A key that is already stored is refused with
  // std::invalid_argument, and the container stays as it was; use Update
  // for records whose key may be known.
  void Add(const SRC& src) {
    auto made = std::make_shared<DST>();
    made->CopyEx(src);
    Add(std::move(made));
  }
  // Stores a copy the caller made and filled, refused as Add refuses.
  void Add(Item made) {
    const auto [at, added] = _dic.try_emplace(made->GetID(), made);
    if (!added) throw std::invalid_argument("MyCopyList.Add: the key is already stored");
    try {
      _list.push_back(std::move(made));
    } catch (...) {
      _dic.erase(at);
      throw;
    }
  }

  // Add for each element in order; a refused element stops the range, the
  // earlier ones stay added.
  template <class Range>
  void AddRange(const Range& list) {
    for (const SRC& src : list) Add(src);
  }

  // Position of the first copy with the key of src; -1 when none.
  int FindIndex(const SRC& src) const {
    for (std::size_t i = 0; i < _list.size(); ++i) {
      if (_list[i]->EqualsEx(src)) return static_cast<int>(i);
    }
    return -1;
  }

  // The copy at the position; std::out_of_range outside 0 .. count - 1.
  DST& GetAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _list.size()) {
      throw std::out_of_range("MyCopyList.GetAt: position " + std::to_string(index));
    }
    return *_list[static_cast<std::size_t>(index)];
  }

  // Refills the copy with the key of src (true), or adds one (false).
  bool Update(const SRC& src) {
    const int index = FindIndex(src);
    if (index == -1) {
      Add(src);
      return false;
    }
    _list[static_cast<std::size_t>(index)]->CopyEx(src);
    return true;
  }

  template <class Range>
  void UpdateRange(const Range& list) {
    for (const SRC& src : list) Update(src);
  }

  bool ContainsKey(const SRC& src) const {
    const int index = FindIndex(src);
    return index != -1 && _dic.count(_list[static_cast<std::size_t>(index)]->GetID()) > 0;
  }

  // Removes the copy with the key of src; later copies move up by one.
  bool Remove(const SRC& src) {
    const int index = FindIndex(src);
    if (index == -1) return false;
    if (ContainsKey(src)) _dic.erase(_list[static_cast<std::size_t>(index)]->GetID());
    _list.erase(_list.begin() + index);
    return true;
  }

  void Clear() {
    _list.clear();
    _dic.clear();
  }

 private:
  std::vector<Item> _list;
  std::unordered_map<KEY, Item> _dic;
};

}  // namespace KVNFCopyClass
