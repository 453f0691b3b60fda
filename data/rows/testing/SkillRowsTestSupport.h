#pragma once

// Shared set-up of the tests of the skill, buff, servant, actor and
// animation rows: fixture tables built with the table builder, hand-made
// records (fewer or more members than the class has), the row classes'
// static state back to a fresh process, and a log recorder.

#include "data/rows/testing/LogLines.h"
#include "data/rows/testing/RowStaticsTest.h"
#include "data/rows/testing/RowTableTestSupport.h"

namespace skillrows {

// The shared records, tables and log recorder, by their short names.
using namespace rowtables;

// Every static container of these row classes as at start-up.
void ResetRowStatics();

class RowsTest : public rowtables::RowStaticsTest {
 protected:
  RowsTest();
};

}  // namespace skillrows
