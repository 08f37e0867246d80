#include "calendar/Ostern.h"

#include "calendar/Kalender.h"

#include "text/Ganzzahl.h"

#include <array>

namespace kel {

namespace {

// Floor division and the remainder that goes with it (0 <= r < b for b > 0),
// in whole numbers: exact for every year, with no detour through a double.
// With the floor remainder the cycles of the computus run on through year 0
// and before it, so a year before 1 gets the Easter Sunday of its calendar
// instead of a day outside March and April.
long long fdiv(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

long long frest(long long a, long long b) { return a - b * fdiv(a, b); }

int computus_m(long long k) { return static_cast<int>(fdiv(3 * k + 3, 4) - fdiv(8 * k + 13, 25)); }

struct Vollmond {
    long long og; // Paschal full moon, day of March
    long long s;  // solar correction
};

Vollmond ostervollmond(long long x, bool gregorianisch) {
    const long long k = fdiv(x, 100);
    long long m = 15, s = 0;
    if (gregorianisch) {
        m = 15 + fdiv(3 * k + 3, 4) - fdiv(8 * k + 13, 25);
        s = 2 - fdiv(3 * k + 3, 4);
    }
    const long long a = frest(x, 19);
    const long long d = frest(19 * a + m, 30);
    const long long r = (fdiv(d, 28) - fdiv(d, 29)) * fdiv(a, 11) + fdiv(d, 29);
    return {21 + d - r, s};
}

} // namespace

int Ostergrenze(int jahr, bool gregorianisch) { return static_cast<int>(ostervollmond(jahr, gregorianisch).og); }

int Ostersonntag(int jahr, bool gregorianisch) {
    const long long x = jahr;
    const auto [og, s] = ostervollmond(x, gregorianisch);
    const long long sz = 7 - frest(x + fdiv(x, 4) + s, 7);
    const long long oe = 7 - frest(og - sz, 7);
    return static_cast<int>(og + oe);
}

std::string Ostern(int jahr, bool gregorianisch, const Gebietsschema& g) {
    const int os = Ostersonntag(jahr, gregorianisch);
    // Only day and month are written; the formatter is given a date in 1904.
    const double tag = os > 31 ? Tagnummer(1904, 4, os - 31) : Tagnummer(1904, 3, os);
    return Format_Datum(tag, "d. MMM ", g) + std::to_string(jahr);
}

double JD_gregorianisch(std::int32_t jahr, int monat, int tag, double bruchteil) {
    return JD_aus_Datum(jahr, monat, tag, bruchteil, true);
}

Monddatum Mondkalender(int jahr, int monat, int tag, bool gregorianisch) {
    const double j = JD_gregorianisch(jahr, monat, tag, 0.5);
    double n = JD_gregorianisch(jahr, 3, Ostergrenze(jahr, gregorianisch), 0.5) - 14;
    long long ly = jahr;
    if (j - n <= 0) {
        n = JD_gregorianisch(jahr - 1, 3, Ostergrenze(jahr - 1, gregorianisch), 0.5) - 14;
        ly = jahr - 1;
    }
    const long long goldene = ly % 19 + 1;
    const bool in_z = goldene == 3 || goldene == 6 || goldene == 8 || goldene == 11 || goldene == 14 ||
                      goldene == 17 || goldene == 19;
    const long long folgejahr = ly + 1;
    const bool schaltjahr = folgejahr % 4 == 0 && (folgejahr % 100 != 0 || folgejahr % 400 == 0);

    std::array<int, 13> l{}; // L(1)..L(12) at indexes 1..12
    for (int i = 1; i <= 12; ++i) l[static_cast<std::size_t>(i)] = i % 2 == 1 ? 29 : 30;
    if (goldene == 19) l[10] = 29;
    if (schaltjahr || in_z) l[11] = 30;
    if (!schaltjahr && in_z) l[12] = 29;
    if (goldene == 6 || goldene == 17) {
        for (int i = 1; i <= 11; ++i) l[static_cast<std::size_t>(i)] = l[static_cast<std::size_t>(i + 1)];
        l[12] = 30;
    }
    if (gregorianisch && folgejahr % 100 == 0) {
        const long long f = folgejahr / 100;
        const int c = computus_m(f) - computus_m(f - 1);
        if (c == -1 || c == 1) {
            const int von = c == -1 ? 30 : 29;
            for (int i = 10; i >= 1; --i) {
                if (l[static_cast<std::size_t>(i)] == von) {
                    l[static_cast<std::size_t>(i)] = c == -1 ? 29 : 30;
                    break;
                }
            }
        }
    }
    long long t = Ganzzahl<long long>(j - n, 0);
    int mon = 1;
    for (int i = 1; i <= 12; ++i) {
        if (t <= l[static_cast<std::size_t>(i)]) break;
        t -= l[static_cast<std::size_t>(i)];
        ++mon;
    }
    return {static_cast<int>(ly), mon, static_cast<int>(t)};
}

std::string Mondmonat_Name(int monat) {
    static const char* const namen[] = {"Nisannu", "Airu", "Sivannu", "Du'uzu", "Abu", "Ululu", "Tashritu",
                                        "Arah'samna", "Kislivu", "Dhabitu", "Sabadhu", "Addaru", "Addaru arku"};
    return monat >= 1 && monat <= 13 ? namen[monat - 1] : "";
}

} // namespace kel
