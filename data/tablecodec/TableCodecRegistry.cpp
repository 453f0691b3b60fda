/*
 * Holds table codecs in a list searched by class name; Production fills its single shared registry
 * on first use.
 */
#include "data/tablecodec/TableCodecRegistry.h"

namespace tablecodec {

TableCodecRegistry& TableCodecRegistry::Production() {
  static TableCodecRegistry registry = [] {
    TableCodecRegistry r;
    RegisterProductionTables(r);
    return r;
  }();
  return registry;
}

void TableCodecRegistry::Add(TableCodec codec) {
  for (TableCodec& existing : codecs_) {
    if (existing.className == codec.className) {
      // Replacing in place keeps class names unique and the table's position in All().
      existing = std::move(codec);
      return;
    }
  }
  codecs_.push_back(std::move(codec));
}

const TableCodec* TableCodecRegistry::Find(std::string_view className) const {
  for (const TableCodec& c : codecs_) {
    // The pointer refers into codecs_, so a later Add may invalidate it.
    if (c.className == className) return &c;
  }
  return nullptr;
}

}  // namespace tablecodec
