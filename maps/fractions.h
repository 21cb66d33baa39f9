// Truncated fraction products (W x 0.15 and the like): the fraction's nearest double multiplied in
// extended precision and truncated toward zero, so 160 x 0.15 gives 23 and every compiler gives
// the same map. The build turns floating-point contraction off; keep these in one expression.
#pragma once

inline int TruncatedProduct(int value, double fraction) {
    const long double product =
        static_cast<long double>(value) * static_cast<long double>(fraction);
    return static_cast<int>(product);
}
