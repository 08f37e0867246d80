/*
 * Reads a semicolon-separated numeric table from the tests' data folder into rows of doubles, and
 * measures the difference of two angles in degrees. Fields are parsed with std::from_chars, so a
 * dot is the decimal separator whatever the C locale is. A file that cannot be opened gives no
 * rows.
 */
#include "tests/support/Referenztabelle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <system_error>

namespace kel::testhilfe {

std::vector<std::vector<double>> Referenztabelle(const std::string& name) {
    std::ifstream ein(std::string(KELVARA_TEST_DATA_DIR) + "/" + name);
    std::vector<std::vector<double>> zeilen;
    for (std::string zeile; std::getline(ein, zeile);) {
        if (zeile.empty() || zeile[0] == '#') continue;
        std::vector<double> felder;
        // The bound `<=` lets a line ending in ';' produce one last empty field, which from_chars
        // rejects, so the row ends there. For example "1.5;2;Jan" yields {1.5, 2}.
        for (std::size_t anfang = 0; anfang <= zeile.size();) {
            const std::size_t ende = std::min(zeile.find(';', anfang), zeile.size());
            double wert = 0;
            const auto [rest, fehler] = std::from_chars(zeile.data() + anfang, zeile.data() + ende, wert);
            if (fehler != std::errc() || rest != zeile.data() + ende) break;
            felder.push_back(wert);
            anfang = ende + 1;
        }
        zeilen.push_back(felder);
    }
    return zeilen;
}

double Winkelabstand(double a, double b) {
    const double d = (a - b) / 360;
    // Subtracting the nearest whole turn wraps the result. For a=10, b=350: d=-0.944,
    // floor(-0.444)=-1, giving 20. For a=190, b=10: d=0.5, floor(1.0)=1, giving -180, so +180
    // never comes out.
    return 360 * (d - std::floor(d + 0.5));
}

} // namespace kel::testhilfe
