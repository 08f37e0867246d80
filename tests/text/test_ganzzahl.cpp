/*
 * Tests Ganzzahl, which converts a floating value to an integer type by truncating toward zero.
 * The one-argument form returns an empty optional when the value does not fit the target type or
 * is infinite or NaN. The two-argument form returns the given replacement in those cases. Each
 * value is checked against 16-, 32- and 64-bit targets at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "text/Ganzzahl.h"

namespace kel {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// The edges of each target type: the last value that fits, the first that
// does not, and the values no integer holds.
TEST(Ganzzahl, RandDerZieltypen) {
    struct Fall {
        double x;
        std::optional<long long> i16, i32, i64;
    };
    // Each row straddles a type edge. 32767.99 truncates to 32767 and fits int16_t, while 32768.0
    // does not. 2^63 is one past the long long range, but -2^63 is exactly its minimum.
    const Fall faelle[] = {
        {0.0, 0, 0, 0},
        {-0.0, 0, 0, 0},
        {2.9, 2, 2, 2},          // truncation toward zero, as a cast
        {-2.9, -2, -2, -2},
        {32767.99, 32767, 32767, 32767},
        {32768.0, {}, 32768, 32768},
        {-32768.99, -32768, -32768, -32768},
        {-32769.0, {}, -32769, -32769},
        {2147483647.5, {}, 2147483647, 2147483647},
        {2147483648.0, {}, {}, 2147483648LL},
        {-2147483648.9, {}, -2147483648LL, -2147483648LL},
        {-2147483649.0, {}, {}, -2147483649LL},
        {9223372036854774784.0, {}, {}, 9223372036854774784LL}, // largest double below 2^63
        {9223372036854775808.0, {}, {}, {}},                     // 2^63
        {-9223372036854775808.0, {}, {}, std::numeric_limits<long long>::min()},
        {-9223372036854777856.0, {}, {}, {}},
        {1e39, {}, {}, {}},
        {-1e10, {}, {}, -10000000000LL},
        {INF, {}, {}, {}},
        {-INF, {}, {}, {}},
        {NaN, {}, {}, {}},
        {-NaN, {}, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x);
        const auto i16 = Ganzzahl<std::int16_t>(f.x);
        const auto i32 = Ganzzahl<int>(f.x);
        const auto i64 = Ganzzahl<long long>(f.x);
        // Presence is asserted before the values are dereferenced, so a missing result ends the
        // case instead of reading an empty optional.
        ASSERT_EQ(i16.has_value(), f.i16.has_value());
        ASSERT_EQ(i32.has_value(), f.i32.has_value());
        ASSERT_EQ(i64.has_value(), f.i64.has_value());
        if (i16) { EXPECT_EQ(*i16, *f.i16); }
        if (i32) { EXPECT_EQ(*i32, *f.i32); }
        if (i64) { EXPECT_EQ(*i64, *f.i64); }
    }
}

TEST(Ganzzahl, OhneVorzeichenUndSingleUndErsatz) {
    // -0.9 truncates to 0 and fits an unsigned type; -1.0 does not.
    EXPECT_EQ(Ganzzahl<unsigned>(-0.9), 0u);
    EXPECT_FALSE(Ganzzahl<unsigned>(-1.0));
    EXPECT_EQ(Ganzzahl<unsigned>(4294967295.0), 4294967295u);
    EXPECT_FALSE(Ganzzahl<unsigned>(4294967296.0));
    // 3e9 exceeds int, so the replacement 7 comes back rather than a wrapped value.
    EXPECT_EQ(Ganzzahl<int>(3e9f, 7), 7);
    EXPECT_EQ(Ganzzahl<int>(-1e10f, -7), -7);
    EXPECT_EQ(Ganzzahl<int>(std::numeric_limits<float>::quiet_NaN(), 5), 5);
    // 2^24 is exactly representable in float and converts without loss.
    EXPECT_EQ(Ganzzahl<int>(16777216.0f, 0), 16777216);
    EXPECT_EQ(Ganzzahl<long>(-42.5, 1L), -42L);
}

} // namespace
} // namespace kel
