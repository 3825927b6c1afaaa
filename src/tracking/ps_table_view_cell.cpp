/*
 * Registers the cell class and its eight label outlets by name. The delivery detail screen
 * dequeues it as a section header and writes one value of the order record into each label.
 */
#include "tracking/ps_table_view_cell.h"

#include "platform/ui/class_registry.h"

UI_REGISTER_CLASS(PsTableViewCell,
                  .outlet("pdhLabel", &PsTableViewCell::pdhLabel)
                  .outlet("ydhLabel", &PsTableViewCell::ydhLabel)
                  .outlet("pdTypeLabel", &PsTableViewCell::pdTypeLabel)
                  .outlet("stationLabel", &PsTableViewCell::stationLabel)
                  .outlet("hzsLabel", &PsTableViewCell::hzsLabel)
                  .outlet("cphLabel", &PsTableViewCell::cphLabel)
                  .outlet("jsyLabel", &PsTableViewCell::jsyLabel)
                  .outlet("jsydhLabel", &PsTableViewCell::jsydhLabel))
