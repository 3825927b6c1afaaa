#pragma once
// The widths the query screens lay out their history header with. Both are
// taken once, on first use, from the main screen (thread-safe), and keep
// their values for the rest of the run, whatever the screen does later.

// The main screen's width in points.
double screenWidth();
// The width of each of the two dividers beside the 55-point caption, with
// four 5-point gaps: (screenWidth - 55 - 20) / 2.
double dividerWidth();
// The same rule for any screen width.
double dividerWidthFor(double screenWidth);
