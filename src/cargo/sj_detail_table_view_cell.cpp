/*
 * Ties the nib's outlet names to the cell's weak pointers; both sides must use the same names.
 */
#include "cargo/sj_detail_table_view_cell.h"

#include "platform/ui/class_registry.h"

UI_REGISTER_CLASS(SJDetailTableViewCell,
                  .outlet("productImage", &SJDetailTableViewCell::productImage)
                  .outlet("timeLabel", &SJDetailTableViewCell::timeLabel)
                  .outlet("desLabel", &SJDetailTableViewCell::desLabel))
