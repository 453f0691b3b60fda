/*
 * Opens the static data at start unless scenario strings are loaded.
 */
#include "input/cutscene/MirelVirtualCameraTest.h"

#include "data/store/DB_FILE_TYPE.h"
#include "data/store/GameDB.h"

void MirelVirtualCameraTest::Start() {
  if (!GameDB::IsLoaded(DB_FILE_TYPE::SCENARIO_STRING)) GameDB::Initialize(true);
}
