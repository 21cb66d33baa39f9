// Fraction products: the fraction's nearest double times the value in extended precision,
// truncated toward zero, so a product whose decimal value is whole but whose double lies just
// below it comes out one less.
#include <gtest/gtest.h>

#include "shell/fractions.h"

TEST(Fractions, ProductsAreTruncatedFromExtendedPrecision) {
    struct Case {
        int value;
        double fraction;
        int product;
    } const cases[] = {
        {5, 0.6, 2},       {50, 0.6, 29},     {10, 0.6, 5},    {160, 0.15, 23},
        {100, 0.7, 69},    {10, 0.7, 6},      {100, 0.5, 50},  {160, 0.75, 120},
        {3, 1.5, 4},       {200, 1.33, 266},  {266, 1.25, 332}, {0, 0.66, 0},
        {-5, 0.6, -2},     {-50, 0.6, -29},   {90000, 0.45, 40500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TruncatedProduct(c.value, c.fraction), c.product)
            << c.value << " x " << c.fraction;
}

TEST(Fractions, AnExtendedFactorKeepsTheSumWhole) {
    // 80 x 0.15 lies just below 12, so 2 + 80 x 0.15 - 1 lies just below 13.
    EXPECT_EQ(static_cast<int>(2 + ExtendedFraction(0.15) * 80 - 1), 12);
    EXPECT_EQ(static_cast<int>(2 + 0.15 * 80 - 1), 13) << "double precision rounds up to 12";
}
