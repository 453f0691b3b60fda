/*
 * Answers the default text lookup from GameStringData, without reporting through Called.
 */
#include "net/session/StaticDataRowServices.h"

#include "data/strings/GameStringData.h"

std::string StaticDataRowServices::FindText(const std::string& key) { return GameStringData::Find2(NullableString(key)); }
