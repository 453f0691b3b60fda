#pragma once

#include <cstddef>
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
// The list is the one owner of its copies: it holds each by a shared
// pointer, so that a holder keeps a copy alive past its removal; the key
// index holds positions in the list, not further owners. Received records
// are only copied from. Update of a known key refills the stored copy in
// place: same object, same position. Get and Find are hash lookups;
// FindIndex, Update, ContainsKey and Remove scan the list. Main thread only.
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
    return it == _dic.end() ? nullptr : _list[it->second];
  }
  // The stored copy without sharing it; null when the key is not stored.
  // Valid while the copy stays in the list.
  DST* Find(const KEY& key) const {
    auto it = _dic.find(key);
    return it == _dic.end() ? nullptr : _list[it->second].get();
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
    const auto [at, added] = _dic.try_emplace(made->GetID(), _list.size());
    if (!added) throw std::invalid_argument("MyCopyList.Add: the key is already stored");
    try {
      _list.push_back(std::move(made));
    } catch (...) {
      _dic.erase(at);
      throw;
    }
  }

  // The stored copy of key, or (none stored) the one make() returns, which
  // joins the list as key's: one look-up either way. `added` tells which.
  template <class Make>
  DST* FindOrAdd(const KEY& key, Make&& make, bool& added) {
    const auto [at, fresh] = _dic.try_emplace(key, _list.size());
    added = fresh;
    if (!fresh) return _list[at->second].get();
    try {
      _list.push_back(make());
    } catch (...) {
      _dic.erase(at);
      throw;
    }
    return _list.back().get();
  }

  // Room for `count` copies in all, list and index.
  void Reserve(std::size_t count) {
    _list.reserve(count);
    _dic.reserve(count);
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
    const auto at = static_cast<std::size_t>(index);
    _dic.erase(_list[at]->GetID());
    _list.erase(_list.begin() + index);
    Reindex(at);
    return true;
  }

  // Removes every copy `drop` is true of, in one pass; the others keep
  // their order. How many went.
  template <class Pred>
  std::size_t RemoveWhere(Pred drop) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _list.size(); ++i) {
      if (drop(static_cast<const DST&>(*_list[i]))) {
        _dic.erase(_list[i]->GetID());
        continue;
      }
      if (kept != i) _list[kept] = std::move(_list[i]);
      ++kept;
    }
    const std::size_t removed = _list.size() - kept;
    if (removed == 0) return 0;
    _list.resize(kept);
    Reindex(0);
    return removed;
  }

  void Clear() {
    _list.clear();
    _dic.clear();
  }

 private:
  // The index's positions of the copies from `from` on, after they moved.
  void Reindex(std::size_t from) {
    for (std::size_t i = from; i < _list.size(); ++i) _dic.find(_list[i]->GetID())->second = i;
  }

  std::vector<Item> _list;
  std::unordered_map<KEY, std::size_t> _dic;
};

}  // namespace KVNFCopyClass
