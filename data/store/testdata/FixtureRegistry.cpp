/*
 * Builds the registry once, on the first call, by adding the fixture tables to a local copy of the
 * production registry.
 */
#include "data/store/testdata/FixtureRegistry.h"

const tablecodec::TableCodecRegistry& FixtureRegistry() {
  static const tablecodec::TableCodecRegistry registry = [] {
    tablecodec::TableCodecRegistry r = tablecodec::TableCodecRegistry::Production();
    tablecodec::RegisterFixtureTables(r);
    return r;
  }();
  return registry;
}
