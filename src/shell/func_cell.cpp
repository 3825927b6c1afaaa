/*
 * Registers the cell by name with its funcImg outlet.
 */
#include "shell/func_cell.h"

#include "platform/ui/class_registry.h"

UI_REGISTER_CLASS(FuncCell, .outlet("funcImg", &FuncCell::funcImg))
