#include "app/Zustand.h"

#include <cmath>

namespace kel {

Ortsdaten Standardort(const Gebietsschema& g) {
    return {"Greenwich", Zahl_Text(51.0 + 28.0 / 60 + 40.0 / 3600, g), "0", "1"};
}

void Grundzustand(Anwendungszustand& z, const Gebietsschema& g, const std::string& programmordner) {
    z = Anwendungszustand{};
    z.gebiet = g;
    z.Programmordner = programmordner;
    const std::string probe = Format_Zahl(1.5, "0.0", g);
    z.Dezimalpunkt = probe.size() > 1 && probe[1] == '.';
    z.Zeitzonen = {UTC_Zone()};
    z.Ortsnummer = 1;
    z.Ort(1) = Standardort(g);
    z.Zeitspeichernummer = 0;
    z.Zonenoffset = 0;
}

double Systemzeit_JD(double unix_sekunden) {
    const double tage = std::floor(unix_sekunden / 86400);
    const double sekunden = unix_sekunden - tage * 86400;
    const float bruchteil = static_cast<float>(sekunden / 24 / 60 / 60);
    // Day number from 30 December 1899 (1970-01-01 is day 25569), then to JD.
    return (tage + 25569 + static_cast<double>(bruchteil)) + 2415018.5;
}

} // namespace kel
