/*
 * Gives callers one place to reach the book's three targets, handing on whatever pointer each
 * target's own Get returns and keeping no state itself.
 */
#include "features/collections/book/PictorialBookMain.h"

#include "features/collections/book/TargetPictorialBook.h"
#include "features/collections/book/TargetPictorialItem.h"
#include "features/collections/book/TargetPictorialServant.h"

namespace Data::PictorialBook {

TargetPictorialBook* Main::Information() { return TargetPictorialBook::Get(); }
TargetPictorialServant* Main::Servant() { return TargetPictorialServant::Get(); }
TargetPictorialItem* Main::Item() { return TargetPictorialItem::Get(); }

}  // namespace Data::PictorialBook
