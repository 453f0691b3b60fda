#pragma once

#include <filesystem>
#include <string>

#include "tools/devserver/http/DevHttpSite.h"

// Serves `path` of the site with only part of `file`'s body and then drops
// the connection, `times` times; afterwards the file as it is. For the
// download tests' retries.
void RouteDroppingHalfway(devserver::DevHttpSite& site, const std::string& path, const std::filesystem::path& file,
                          int times);
