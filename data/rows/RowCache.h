#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The list of a preloaded or cached row list. Its rows are shared by every
// reader for as long as they stay in the list, so they are handed out
// read-only: a reader that wants to change a row copies it first. The list
// object itself is never replaced, so a reader that keeps it sees later
// fills and clears. Main thread only.
template <class Row>
class RowCache {
 public:
  using List = std::vector<std::shared_ptr<const Row>>;

  explicit RowCache(std::size_t capacity = 0) { rows_.reserve(capacity); }

  // Empties the list, then fills it with the rows that `query` appends to a
  // list of new rows (a GameDB list query), in their order.
  template <class Query>
  void Fill(Query&& query) {
    rows_.clear();
    std::vector<std::shared_ptr<Row>> read;
    query(read);
    rows_.reserve(read.size());
    for (auto& row : read) {
      if (row) rows_.push_back(std::move(row));
    }
  }

  // Fill, then order the rows by ascending `key` (a member or a function of
  // the row); rows with equal keys keep the store's order.
  template <class Query, class Key>
  void FillSorted(Query&& query, Key key) {
    Fill(std::forward<Query>(query));
    std::ranges::stable_sort(rows_, std::less<>{}, [&key](const auto& row) { return std::invoke(key, *row); });
  }

  // A cached list: filled through `query` when it holds no row.
  template <class Query>
  const List& Get(Query&& query) {
    if (rows_.empty()) Fill(std::forward<Query>(query));
    return rows_;
  }

  const List& Rows() const { return rows_; }
  // The rows in order, for sorting after a fill.
  List& MutableList() { return rows_; }
  void Clear() { rows_.clear(); }

  // The first row in list order that `match` accepts; null when none does.
  template <class Match>
  std::shared_ptr<const Row> First(Match&& match) const {
    for (const auto& row : rows_) {
      if (match(*row)) return row;
    }
    return nullptr;
  }

 private:
  List rows_;
};
