#pragma once

#include <memory>
#include <utility>

// The one static row of a row class that its shared-row lookups hand out:
// every lookup returns the same object, and the next lookup that finds a row
// overwrites it. A stored record is decoded into a second row at its
// defaults first and only then moved into the shared row, so a short record
// leaves its missing members at their defaults (not at the previous row's
// values), and a miss leaves the shared row exactly as it was.
template <typename Row>
class SharedRow {
 public:
  SharedRow() : row_(std::make_shared<Row>()), scratch_(std::make_shared<Row>()) {}

  const std::shared_ptr<Row>& Get() const { return row_; }

  // `query(std::shared_ptr<Row>&)` runs one single-row GameDB query into the
  // row it is given and tells whether the store had a row. Returns the
  // shared row on a hit, null on a miss or a stored null record.
  template <typename Query>
  std::shared_ptr<Row> Lookup(Query&& query) {
    if (!scratch_) scratch_ = std::make_shared<Row>();
    *scratch_ = Row();
    if (!std::forward<Query>(query)(scratch_)) return nullptr;
    if (!scratch_) return nullptr;  // a stored null record
    *row_ = std::move(*scratch_);
    return row_;
  }

 private:
  std::shared_ptr<Row> row_;
  std::shared_ptr<Row> scratch_;
};
