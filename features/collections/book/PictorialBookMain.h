#pragma once

namespace Data::PictorialBook {

class TargetPictorialBook;
class TargetPictorialItem;
class TargetPictorialServant;

// Where views read the pictorial book: the data observer's current targets,
// none while they are not registered.
class Main {
 public:
  static TargetPictorialBook* Information();
  static TargetPictorialServant* Servant();
  static TargetPictorialItem* Item();
};

}  // namespace Data::PictorialBook
