#pragma once
// The light grey behind the query screens, the form, the cargo detail screens
// and the history tables.
#include "platform/ui/color.h"

inline ui::Color screenGrey() { return ui::Color::rgba(229 / 255.0, 229 / 255.0, 229 / 255.0, 1.0); }
