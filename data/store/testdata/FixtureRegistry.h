#pragma once

#include "data/tablecodec/TableCodecRegistry.h"

namespace tablecodec {
void RegisterFixtureTables(TableCodecRegistry& registry);
}

// The client's tables and the fixture tables of the tests.
const tablecodec::TableCodecRegistry& FixtureRegistry();
