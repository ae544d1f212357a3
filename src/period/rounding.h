#pragma once

namespace period {

// Rounding as the figures read on paper: a value is first taken as its
// 15-significant-digit decimal form, so that 2.345 (stored in binary as
// 2.34499999…) rounds as 2.345 does.

// To `decimals` places, halves away from zero.
double roundHalfAwayFromZero(double value, int decimals);

// To a whole number, halves up (towards +infinity): 2.5 gives 3, -2.5 gives -2.
double roundHalfUp(double value);

} // namespace period
