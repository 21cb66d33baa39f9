// Fraction products of the game's rules (x 0.6, x 1.5, W x 0.15 and the like): the fraction's
// nearest double multiplied in extended precision and truncated toward zero at once. The double
// nearest 0.6 lies just below it, so 5 x 0.6 gives 2, 50 x 0.6 gives 29 and 160 x 0.15 gives 23,
// whatever the compiler. The build turns floating-point contraction off; keep each product in one
// expression.
#pragma once

#include <cstdint>

// The fraction as an extended-precision factor, for a rule that adds to the product, compares with
// it or goes on multiplying before it truncates.
inline long double ExtendedFraction(double fraction) {
    return static_cast<long double>(fraction);
}

inline int TruncatedProduct(int value, double fraction) {
    return static_cast<int>(static_cast<long double>(value) * ExtendedFraction(fraction));
}

inline int64_t TruncatedProduct(int64_t value, double fraction) {
    return static_cast<int64_t>(static_cast<long double>(value) * ExtendedFraction(fraction));
}
