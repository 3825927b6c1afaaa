#pragma once
// Where the banner carousel puts its page control along its lower edge.

enum class PageControlAliment { CenterBottom, LeftBottom, RightBottom };
