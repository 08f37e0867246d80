#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Bauangaben.h"
#include "app/Programmordner.h"
#include "tests/support/Tempordner.h"

namespace kel {
namespace {

namespace fs = std::filesystem;

const std::string INSTALLIERT = "Europe/Berlin;MEZ;-60;10;0;5;3;0;MESZ;-60;3;0;5;2;0\r\n";

// A scratch world: an installed program (prefix/bin/kelvara with its data
// folder), a build folder's program, a home and a working directory.
class Programmordnerwahl : public ::testing::Test {
protected:
    void SetUp() override {
        welt.schreiben("prefix/bin/kelvara", "");
        daten = (welt / "prefix/bin" / DATENORDNER_VON_BIN).lexically_normal();
        welt.schreiben(daten.lexically_relative(welt.pfad()) / "Kelvara.dat", INSTALLIERT);
        welt.schreiben("build/kelvara", "");
        fs::create_directories(welt / "home");
        fs::create_directories(welt / "arbeit");
    }
    Programmumgebung installiert() const {
        return {welt / "arbeit", welt / "prefix/bin/kelvara", "", (welt / "home").string()};
    }
    testhilfe::Tempordner welt{"programmordner"};
    fs::path daten;
};

// The working directory stays the program folder when it holds Kelvara.dat
// or the program is not installed; no configuration folder appears then.
TEST_F(Programmordnerwahl, ArbeitsordnerBleibt) {
    struct Fall {
        const char* name;
        bool dat_im_arbeitsordner;
        const char* programm;  // "" = unknown
        bool installiertes_datenverzeichnis;
    };
    const Fall faelle[] = {
        {"installiert, Arbeitsordner mit Kelvara.dat", true, "prefix/bin/kelvara", true},
        {"aus dem Bauordner", false, "build/kelvara", true},
        {"aus dem Bauordner, mit Kelvara.dat", true, "build/kelvara", true},
        {"Programmdatei unbekannt", false, "", true},
        {"installiert, aber ohne Daten", false, "prefix/bin/kelvara", false},
    };
    for (const auto& f : faelle) {
        fs::remove(welt / "arbeit/Kelvara.dat");
        if (f.dat_im_arbeitsordner) welt.schreiben("arbeit/Kelvara.dat", "eigene");
        if (!f.installiertes_datenverzeichnis) fs::remove(daten / "Kelvara.dat");
        Programmumgebung u = installiert();
        u.programmdatei = *f.programm ? welt / f.programm : fs::path();
        const Programmordner p = Programmordner_bestimmen(u);
        EXPECT_EQ(p.ordner, welt / "arbeit") << f.name;
        EXPECT_FALSE(p.konfigurationsordner) << f.name;
        EXPECT_EQ(p.fehler, "") << f.name;
        const bool mit_daten = f.installiertes_datenverzeichnis && std::string(f.programm) == "prefix/bin/kelvara";
        EXPECT_EQ(p.daten, mit_daten ? daten : welt / "arbeit") << f.name;
        EXPECT_FALSE(fs::exists(welt / "home/.config")) << f.name;
        if (f.dat_im_arbeitsordner) {
            EXPECT_EQ(welt.lesen("arbeit/Kelvara.dat"), "eigene") << f.name;
        }
        welt.schreiben(daten.lexically_relative(welt.pfad()) / "Kelvara.dat", INSTALLIERT);
    }
}

// An installed clock started elsewhere: the configuration folder, created
// and given the installed zone file; XDG_CONFIG_HOME only when absolute.
TEST_F(Programmordnerwahl, KonfigurationsordnerWirdEingerichtet) {
    struct Fall {
        const char* name;
        std::string xdg;
        fs::path erwartet;
    };
    const Fall faelle[] = {
        {"ohne XDG_CONFIG_HOME", "", welt / "home/.config/kelvara"},
        {"mit XDG_CONFIG_HOME", (welt / "xdg").string(), welt / "xdg/kelvara"},
        {"relatives XDG_CONFIG_HOME gilt nicht", "xdg", welt / "home/.config/kelvara"},
    };
    for (const auto& f : faelle) {
        Programmumgebung u = installiert();
        u.xdg_config_home = f.xdg;
        const Programmordner p = Programmordner_bestimmen(u);
        EXPECT_EQ(p.ordner, f.erwartet) << f.name;
        EXPECT_TRUE(p.konfigurationsordner) << f.name;
        EXPECT_EQ(p.fehler, "") << f.name;
        EXPECT_EQ(p.daten, daten) << f.name;
        EXPECT_EQ(welt.lesen(f.erwartet.lexically_relative(welt.pfad()) / "Kelvara.dat"), INSTALLIERT) << f.name;
        // Only the zone file: no temporary copy left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(f.erwartet), fs::directory_iterator()), 1) << f.name;
        fs::remove_all(f.erwartet);
    }
}

TEST_F(Programmordnerwahl, EigeneDateienImKonfigurationsordnerBleiben) {
    welt.schreiben("home/.config/kelvara/Kelvara.dat", "meine Zonen\r\n");
    welt.schreiben("home/.config/kelvara/Kelvara.ini", "Ortsauswahl=2\r\n");
    const Programmordner p = Programmordner_bestimmen(installiert());
    EXPECT_EQ(p.ordner, welt / "home/.config/kelvara");
    EXPECT_EQ(welt.lesen("home/.config/kelvara/Kelvara.dat"), "meine Zonen\r\n");
    EXPECT_EQ(welt.lesen("home/.config/kelvara/Kelvara.ini"), "Ortsauswahl=2\r\n");

    // A folder without the zone file gets it, the settings stay.
    fs::remove(welt / "home/.config/kelvara/Kelvara.dat");
    EXPECT_EQ(Programmordner_bestimmen(installiert()).ordner, welt / "home/.config/kelvara");
    EXPECT_EQ(welt.lesen("home/.config/kelvara/Kelvara.dat"), INSTALLIERT);
    EXPECT_EQ(welt.lesen("home/.config/kelvara/Kelvara.ini"), "Ortsauswahl=2\r\n");
}

// When the configuration folder cannot be made ready, the working directory
// after all, with the reason.
TEST_F(Programmordnerwahl, OhneKonfigurationsordnerDerArbeitsordner) {
    struct Fall {
        const char* name;
        std::string home, xdg;
    };
    welt.schreiben("datei", "kein Ordner");
    // The copy cannot be written: its temporary name is taken by a folder.
    welt.schreiben("home2/.config/kelvara/Kelvara.dat.neu/x", "");
    const Fall faelle[] = {
        {"weder HOME noch XDG_CONFIG_HOME", "", ""},
        {"XDG_CONFIG_HOME ist eine Datei", (welt / "home").string(), (welt / "datei").string()},
        {".config unter einer Datei", (welt / "datei").string(), ""},
        {"Kopie misslingt", (welt / "home2").string(), ""},
    };
    for (const auto& f : faelle) {
        Programmumgebung u = installiert();
        u.home = f.home;
        u.xdg_config_home = f.xdg;
        const Programmordner p = Programmordner_bestimmen(u);
        EXPECT_EQ(p.ordner, welt / "arbeit") << f.name;
        EXPECT_FALSE(p.konfigurationsordner) << f.name;
        EXPECT_NE(p.fehler, "") << f.name;
    }
    EXPECT_EQ(welt.lesen("datei"), "kein Ordner");
    EXPECT_FALSE(fs::exists(welt / "home2/.config/kelvara/Kelvara.dat"));
}

} // namespace
} // namespace kel
