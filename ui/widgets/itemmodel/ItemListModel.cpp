/*
 * Raises the gone event once the derived parts are already destroyed, so its listeners must not
 * read the list.
 */
#include "ui/widgets/itemmodel/ItemListModel.h"

ItemListModel::~ItemListModel() { gone_.Invoke(); }
