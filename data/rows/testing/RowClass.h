#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/TableJson.h"
#include "data/rows/testing/RowTableTestSupport.h"
#include "data/store/RecordReader.h"
#include "data/store/RecordWriter.h"
#include "data/store/RowBase.h"

namespace contentrows {

// What the round trip of the row writers asks of a row class, reached
// without its type, so that the checks compile once rather than once per
// class.
struct RowClass {
  int memberCount;
  std::unique_ptr<RowBase> (*fromJson)(const nlohmann::json& source, const char* name);
  rowtables::Bytes (*toRecord)(const RowBase& row, bool utf8);
  std::shared_ptr<RowBase> (*decode)(const rowtables::Bytes& bytes);
  // The record with its first `members` members only.
  rowtables::Bytes (*shortened)(const rowtables::Bytes& record, int members);
  std::unique_ptr<RowBase> (*blank)();
  // What Serialize writes for no row.
  rowtables::Bytes (*noRow)();
};

template <class Row>
RowClass ClassOf() {
  return {
      Row::MemberCount,
      [](const nlohmann::json& source, const char* name) -> std::unique_ptr<RowBase> {
        auto row = std::make_unique<Row>();
        tablecodec::FromJson(source, *row, tablecodec::Context(name));
        return row;
      },
      [](const RowBase& row, bool utf8) { return Row::ToRecord(static_cast<const Row&>(row), utf8); },
      [](const rowtables::Bytes& bytes) -> std::shared_ptr<RowBase> {
        RecordReader reader(bytes.data(), bytes.size());
        std::shared_ptr<Row> row;
        Row::Deserialize(reader, row);
        return row;
      },
      [](const rowtables::Bytes& record, int members) { return rowtables::Shortened<Row>(record, members); },
      []() -> std::unique_ptr<RowBase> { return std::make_unique<Row>(); },
      [] {
        RecordWriter w;
        Row::Serialize(w, nullptr);
        return w.Take();
      },
  };
}

}  // namespace contentrows
