#pragma once

#include <memory>
#include <utility>

// The ways the row classes read one row through a typed GameDB query. A
// query is a callable taking `std::shared_ptr<Row>&` and returning whether
// the store answered with a row (the generated `GameDB::Find` overloads,
// bound to their keys).
//
// Rows that are read into again (a class's shared row, a caller's row) are
// decoded into a blank scratch row first and moved over only on a hit, so
// that they always hold exactly one stored row: a stored row with fewer
// members than the class leaves the members it lacks at 0, false and none
// instead of keeping the previous row's values, and a miss leaves the target
// as it was. A stored null row reads as a miss.
class RowLookup {
 public:
  RowLookup() = delete;

  // New-row lookup: a fresh row per call; null on a miss.
  template <class Row, class Query>
  static std::shared_ptr<Row> NewRow(Query&& query) {
    auto row = std::make_shared<Row>();
    if (!query(row) || !row) return nullptr;
    return row;
  }

  // A new-row lookup that answers a miss with a blank row instead of null.
  template <class Row, class Query>
  static std::shared_ptr<Row> NewRowOrBlank(Query&& query) {
    std::shared_ptr<Row> row = NewRow<Row>(std::forward<Query>(query));
    return row ? row : std::make_shared<Row>();
  }

  // Caller-row lookup: on a hit `target` holds the row (filled in place when
  // it holds one, else a new row), and the result is true; on a miss it is
  // untouched and the result is false.
  template <class Row, class Query>
  static bool Into(std::shared_ptr<Row>& target, Query&& query) {
    std::shared_ptr<Row>& scratch = Scratch<Row>();
    if (!scratch) scratch = std::make_shared<Row>();
    *scratch = Row{};
    if (!query(scratch)) return false;
    if (!scratch) return false;  // a stored null row
    if (target) {
      *target = std::move(*scratch);
    } else {
      target = std::make_shared<Row>(std::move(*scratch));
    }
    *scratch = Row{};
    return true;
  }

  // Shared-row lookup: the class's one row, filled in place and returned on
  // a hit; null on a miss, the shared row keeping the last hit.
  template <class Row, class Query>
  static std::shared_ptr<Row> Shared(std::shared_ptr<Row>& single, Query&& query) {
    return Into(single, std::forward<Query>(query)) ? single : nullptr;
  }

 private:
  // One blank row per class to decode into.
  template <class Row>
  static std::shared_ptr<Row>& Scratch() {
    static std::shared_ptr<Row> scratch;
    return scratch;
  }
};
