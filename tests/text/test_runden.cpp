#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "text/Runden.h"

namespace kel {
namespace {

// The reference: every decimal digit of the double (at most 1074 behind the
// point), then rounded half away from zero by hand.
void genau_runden(double wert, int stellen, std::string& ganz, std::string& bruch) {
    std::string s(1500, '\0');
    const auto r = std::to_chars(s.data(), s.data() + s.size(), std::fabs(wert), std::chars_format::fixed, 1100);
    s.resize(static_cast<std::size_t>(r.ptr - s.data()));
    const auto punkt = s.find('.');
    std::string ziffern = s.substr(0, punkt) + s.substr(punkt + 1, static_cast<std::size_t>(stellen));
    if (s[punkt + 1 + static_cast<std::size_t>(stellen)] >= '5') {
        auto i = ziffern.size();
        while (i > 0 && ziffern[i - 1] == '9') ziffern[--i] = '0';
        if (i == 0) ziffern.insert(ziffern.begin(), '1');
        else ++ziffern[i - 1];
    }
    ganz = ziffern.substr(0, ziffern.size() - static_cast<std::size_t>(stellen));
    bruch = ziffern.substr(ziffern.size() - static_cast<std::size_t>(stellen));
    ganz.erase(0, ganz.find_first_not_of('0') == std::string::npos ? ganz.size() : ganz.find_first_not_of('0'));
}

void vergleichen(double wert, int stellen) {
    std::string g_ref, b_ref, g_schnell, b_schnell, g_aus, b_aus;
    genau_runden(wert, stellen, g_ref, b_ref);
    Runden(wert, stellen, g_schnell, b_schnell);
    Runden_ausgeschrieben(wert, stellen, g_aus, b_aus);
    const std::string ref = g_ref + "." + b_ref;
    ASSERT_EQ(g_schnell + "." + b_schnell, ref) << "fast, " << wert << " to " << stellen;
    ASSERT_EQ(g_aus + "." + b_aus, ref) << "written out, " << wert << " to " << stellen;
}

// Values whose next digit is exactly 5 (binary fractions), those just
// beside such halves, carries through nines, zero and whole numbers.
TEST(Runden, GrenzfaelleWieDieGenauenZiffern) {
    const double faelle[] = {0.0,     0.5,          1.5,  2.5,       0.125, 0.375, 1e-20, 0.999999999999,
                             9.9995,  99999.999995, 1e18, 9.99e18,   1e19,  1.5e19, 12345678.875,
                             0.0625,  0.03125,      359.99999999999994, 23.999999999999996};
    for (const double w : faelle)
        for (int stellen = 0; stellen <= 17; ++stellen) {
            vergleichen(w, stellen);
            vergleichen(std::nextafter(w, 0.0), stellen);
            vergleichen(std::nextafter(w, 1e300), stellen);
            vergleichen(-w, stellen);
        }
}

// Random doubles over every magnitude the clock shows (angles, days,
// kilometres, Julian days) and far beyond, random mantissa bits.
TEST(Runden, ZufallswerteWieDieGenauenZiffern) {
    std::mt19937_64 zufall(20261213);
    std::uniform_int_distribution<int> exponent(-70, 70), stellen(0, 17);
    std::uniform_real_distribution<double> mantisse(1.0, 2.0);
    for (int i = 0; i < 200000; ++i) {
        const double w = std::ldexp(mantisse(zufall), exponent(zufall));
        vergleichen(w, stellen(zufall));
    }
    // Halves at the decimal that decides: k + 0.5 units of the last place.
    std::uniform_int_distribution<long long> k(0, 1'000'000'000LL);
    for (int i = 0; i < 20000; ++i) {
        const int s = stellen(zufall) % 6;
        const double w = (static_cast<double>(k(zufall)) + 0.5) / std::pow(10.0, s);
        vergleichen(w, s);
    }
}

} // namespace
} // namespace kel
