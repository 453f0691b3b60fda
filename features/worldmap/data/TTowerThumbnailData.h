#pragma once

// What a floor looks like in another dimension (the server's; the client
// keeps the list empty).
struct TTowerThumbnailData {
  int dimension_key = 0;
  int people_count = 0;
  int raid_count = 0;
};
