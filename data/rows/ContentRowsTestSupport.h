#pragma once

// Shared set-up of the tests of the content, quest and system rows: fixture
// tables built with the table builder, hand-made records (fewer or more
// members than the class has), the row classes' static state back to a
// fresh process, and a log recorder.

#include <gtest/gtest.h>

#include "data/rows/RowTableTestSupport.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/store/LanguageType.h"
#include "data/store/RecordReader.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringData_Eng.h"
#include "data/tablecodec/JsonFields.h"
#include "data/tablecodec/TableCodecRegistry.h"
#include "engine/core/Log.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "tools/tablebuilder/StoreFileWriter.h"
#include "tools/tablebuilder/TableBuilder.h"

namespace contentrows {

using rowtables::Bytes;
using rowtables::Lengthened;
using rowtables::LogLines;
using rowtables::RawRow;
using rowtables::RecordOf;
using rowtables::Shortened;
using rowtables::WriteRawTable;

// Every static container of these row classes as at start-up.
void ResetContentStatics();

// The English string table holds these key-text pairs; the current language
// becomes English.
void UseEnglishTexts(tablebuilder::FixtureTables& tables, const std::vector<std::pair<std::string, std::string>>& texts);

class ContentRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetContentStatics();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
  }
  void TearDown() override {
    ResetContentStatics();
    engine::Log::SetLevel(previousLevel_);
  }

  engine::LogLevel previousLevel_ = engine::Log::Level();

  tablebuilder::FixtureTables tables;
};

}  // namespace contentrows
