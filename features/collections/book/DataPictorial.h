/*
 * Stores one book entry behind the read-only IDataPictorial interface. Group, slot and id are
 * fixed at construction, while the registration state and item key can be replaced later.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "features/collections/book/IDataPictorial.h"

namespace Data::PictorialBook {

// A book entry as the targets keep it.
class DataPictorial final : public IDataPictorial {
 public:
  DataPictorial(std::int32_t group, std::int32_t collectNumber, std::string id, std::int32_t itemKey = -1)
      : group_(group), collectNumber_(collectNumber), id_(std::move(id)), itemKey_(itemKey) {}

  // Replaces the whole value and merges no bits: setting 4 over 2 leaves 4, not 6. Returns the
  // entry so that calls can be chained.
  DataPictorial& SetRegistration(std::int32_t value) {
    registered_ = value;
    return *this;
  }
  void SetItemKey(std::int32_t itemKey) { itemKey_ = itemKey; }

  std::int32_t Group() const override { return group_; }
  std::int32_t CollectNumber() const override { return collectNumber_; }
  const std::string& Id() const override { return id_; }
  std::int32_t Registered() const override { return registered_; }
  std::int32_t ItemKey() const override { return itemKey_; }

 private:
  std::int32_t group_;
  std::int32_t collectNumber_;
  std::string id_;
  std::int32_t itemKey_;
  std::int32_t registered_ = 0;
};

}  // namespace Data::PictorialBook
