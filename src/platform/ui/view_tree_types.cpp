#include "platform/ui/view_tree_types.h"

namespace ui::tree {

void addScrollingTypes(TypeMap&) {}

}  // namespace ui::tree
