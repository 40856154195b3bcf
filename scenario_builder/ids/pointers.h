#pragma once

namespace builder::ids::pointer {

// After the arrow, which all the tools share.
enum Pointer : int { kRuin = 2, kCity, kOverview, kSignpost, kLens, kPaint, kBusy };

}  // namespace builder::ids::pointer
