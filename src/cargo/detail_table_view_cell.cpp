/*
 * Ties each outlet name to one of the cell's weak pointers; the names must match the outlets in
 * the nib.
 */
#include "cargo/detail_table_view_cell.h"

#include "platform/ui/class_registry.h"

UI_REGISTER_CLASS(DetailTableViewCell,
                  .outlet("productImage", &DetailTableViewCell::productImage)
                  .outlet("placeLabel", &DetailTableViewCell::placeLabel)
                  .outlet("timeLabel", &DetailTableViewCell::timeLabel)
                  .outlet("desLabel", &DetailTableViewCell::desLabel))
