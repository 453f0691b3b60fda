#pragma once

#include <cstddef>
#include <deque>
#include <memory>

// The spare rows of a pooled row class: a first-in first-out queue that
// grows by a batch of new rows whenever it is found empty. A row taken with
// Get starts from its defaults, whatever it held when it was handed back,
// so a short stored record never shows the members of the row's earlier use.
template <typename Row>
class RowPool {
 public:
  static constexpr std::size_t kBatch = 30;

  std::shared_ptr<Row> Get() {
    if (rows_.empty()) {
      for (std::size_t i = 0; i < kBatch; ++i) rows_.push_back(std::make_shared<Row>());
    }
    std::shared_ptr<Row> row = std::move(rows_.front());
    rows_.pop_front();
    *row = Row();
    return row;
  }

  // Queues a row at the tail; nothing for none.
  void Release(std::shared_ptr<Row> row) {
    if (row) rows_.push_back(std::move(row));
  }

  std::size_t Count() const { return rows_.size(); }
  void Clear() { rows_.clear(); }

 private:
  std::deque<std::shared_ptr<Row>> rows_;
};
