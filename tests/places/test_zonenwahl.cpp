#include <gtest/gtest.h>

#include "places/Zonenwahl.h"

namespace kel {
namespace {

std::vector<Zeitzonendaten> Tabelle() {
    std::vector<Zeitzonendaten> t(5);
    t[0].Winterzeitname = "UTC"; // the built-in first zone has no identifier
    t[1].Zonenkennung = "America/New_York";
    t[2].Zonenkennung = "Europe/Berlin";
    t[3].Zonenkennung = "Europe/Busingen";
    t[4].Zonenkennung = "Asia/Kolkata";
    return t;
}

TEST(Zonenwahl, NameFuehrtZurZeileDerTabelle) {
    const auto t = Tabelle();
    EXPECT_EQ(Zone_nach_Kennung(t, "Europe/Berlin"), 3);
    EXPECT_EQ(Zone_nach_Kennung(t, "europe/berlin"), 0); // the choice is exact; the filter forgives case
    EXPECT_EQ(Zone_nach_Kennung(t, "Europe/Paris"), 0);
    EXPECT_EQ(Zone_nach_Kennung(t, ""), 0); // the zone without identifier is not found by an empty one
    EXPECT_EQ(Zonenwahlname(t[0]), "UTC");
    EXPECT_EQ(Zonenwahlname(t[2]), "Europe/Berlin");
}

TEST(Zonenwahl, FilterFindetTeileOhneRuecksichtAufGrossUndUnterstrich) {
    const auto t = Tabelle();
    const struct {
        const char* filter;
        std::vector<long> treffer;
    } faelle[] = {
        {"Berl", {3}},
        {"berl", {3}},
        {"  Berl ", {3}},
        {"new york", {2}},
        {"Europe/B", {3, 4}},
        {"utc", {1}},
        {"", {1, 2, 3, 4, 5}},
        {"Paris", {}},
    };
    for (const auto& f : faelle) EXPECT_EQ(Zonen_filtern(t, f.filter), f.treffer) << f.filter;
}

TEST(Zonenwahl, SystemzoneAusTzOderDemZonenlink) {
    const struct {
        Systemzonenangaben a;
        const char* erwartet;
    } faelle[] = {
        {{"Europe/Berlin", std::nullopt, std::nullopt}, "Europe/Berlin"},
        {{":Asia/Kolkata", "/usr/share/zoneinfo/Europe/Berlin", std::nullopt}, "Asia/Kolkata"},
        {{"/usr/share/zoneinfo/posix/America/New_York", std::nullopt, std::nullopt}, "America/New_York"},
        // A TZ rule names no zone, and TZ decides alone when it is set.
        {{"CET-1CEST,M3.5.0,M10.5.0/3", "/usr/share/zoneinfo/Europe/Berlin", std::nullopt}, ""},
        // An empty TZ counts as unset.
        {{"", "../usr/share/zoneinfo/Europe/Berlin", std::nullopt}, "Europe/Berlin"},
        {{std::nullopt, "/usr/share/zoneinfo/Etc/UTC", std::nullopt}, "Etc/UTC"},
        {{std::nullopt, std::nullopt, "Europe/Busingen\n"}, "Europe/Busingen"},
        {{std::nullopt, "/etc/kaputt", "Europe/Busingen\n"}, "Europe/Busingen"},
        {{std::nullopt, std::nullopt, std::nullopt}, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(Systemzone(f.a), f.erwartet) << f.erwartet;
}

TEST(Zonenwahl, NeueZeileBekommtDieZoneDesRechners) {
    const auto t = Tabelle();
    EXPECT_EQ(Vorgabezone("", "M", false, 1, t, "Europe/Berlin"), std::optional<long>(3));
    // Only the first name of a row without place counts.
    EXPECT_EQ(Vorgabezone("M", "Mü", false, 1, t, "Europe/Berlin"), std::nullopt);
    EXPECT_EQ(Vorgabezone("M", "", false, 1, t, "Europe/Berlin"), std::nullopt);
    EXPECT_EQ(Vorgabezone("", "München", true, 1, t, "Europe/Berlin"), std::nullopt);
    // A zone the user chose before typing the name stays.
    EXPECT_EQ(Vorgabezone("", "M", false, 5, t, "Europe/Berlin"), std::nullopt);
    // A zone the table does not have leaves the row as it is.
    EXPECT_EQ(Vorgabezone("", "M", false, 1, t, "Europe/Paris"), std::nullopt);
    EXPECT_EQ(Vorgabezone("", "M", false, 1, t, ""), std::nullopt);
}

TEST(Zonenwahl, SeiteDerLaengeWestPositiv) {
    EXPECT_EQ(Laengenseite(-11.58), "östl."); // Munich
    EXPECT_EQ(Laengenseite(74.0), "westl.");  // New York
    EXPECT_EQ(Laengenseite(0.0), "");
    EXPECT_EQ(Laengenseite(-0.0), "");
}

} // namespace
} // namespace kel
