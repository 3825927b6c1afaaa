/*
 * Registers the cell class with its four label outlets; the delivery detail screen fills them, one
 * cell per track.
 */
#include "tracking/content_table_view_cell.h"

#include "platform/ui/class_registry.h"

UI_REGISTER_CLASS(contentTableViewCell,
                  .outlet("timeLabel", &contentTableViewCell::timeLabel)
                  .outlet("contentLabel", &contentTableViewCell::contentLabel)
                  .outlet("peopleLabel", &contentTableViewCell::peopleLabel)
                  .outlet("statusLabel", &contentTableViewCell::statusLabel))
