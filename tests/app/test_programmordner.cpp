#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "app/Bauangaben.h"
#include "app/Programmordner.h"
#include "files/Pruefsumme.h"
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
        return {welt / "arbeit", welt / "prefix/bin/kelvara", "", (welt / "home").string(), "de_DE.UTF-8", "de_DE.UTF-8"};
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
        // The zone file and its checksum: no temporary copy left beside them.
        EXPECT_EQ(std::distance(fs::directory_iterator(f.erwartet), fs::directory_iterator()), 2) << f.name;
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
    // The zone file's name is taken by a folder.
    welt.schreiben("home2/.config/kelvara/Kelvara.dat/x", "");
    const Fall faelle[] = {
        {"weder HOME noch XDG_CONFIG_HOME", "", ""},
        {"XDG_CONFIG_HOME ist eine Datei", (welt / "home").string(), (welt / "datei").string()},
        {".config unter einer Datei", (welt / "datei").string(), ""},
        {"Kelvara.dat ist ein Ordner", (welt / "home2").string(), ""},
    };
    for (const auto& f : faelle) {
        Programmumgebung u = installiert();
        u.home = f.home;
        u.xdg_config_home = f.xdg;
        const Programmordner p = Programmordner_bestimmen(u);
        EXPECT_EQ(p.ordner, welt / "arbeit") << f.name;
        EXPECT_FALSE(p.konfigurationsordner) << f.name;
        EXPECT_NE(p.fehler, "") << f.name;
        // The user learns why, and where the files go instead.
        const Ordnermeldung m = Programmordner_Meldung(p);
        EXPECT_NE(m.text.find(p.fehler), std::string::npos) << f.name;
        EXPECT_NE(m.text.find((welt / "arbeit").string()), std::string::npos) << f.name;
    }
    EXPECT_EQ(Programmordner_Meldung(Programmordner_bestimmen(installiert())).text, "");
    EXPECT_EQ(welt.lesen("datei"), "kein Ordner");
    EXPECT_TRUE(fs::is_directory(welt / "home2/.config/kelvara/Kelvara.dat"));
}

// The copy in the configuration folder follows the installed zone file as
// long as the user has not edited it.
TEST_F(Programmordnerwahl, MitgelieferteZonenKommenAn) {
    const std::string NEU = "Europe/Berlin;MEZ;-60;10;0;5;3;0;MESZ;-60;3;0;5;2;0\r\nAsia/Tokyo;JST;-540;0;0;0;0;0;;0;0;0;0;0;0\r\n";
    const fs::path kopie = "home/.config/kelvara/Kelvara.dat";
    const auto neue_fassung_installieren = [&] {
        welt.schreiben(daten.lexically_relative(welt.pfad()) / "Kelvara.dat", NEU);
    };
    const auto start = [&] { return Programmordner_bestimmen(installiert()); };

    // Missing: created, with the checksum beside it.
    Programmordner p = start();
    EXPECT_EQ(welt.lesen(kopie), INSTALLIERT);
    EXPECT_EQ(welt.lesen("home/.config/kelvara/Kelvara.dat.sha256"),
              "03305502fde549824b4713686a25ac8f0ea1c3ee1b60fded4407c2d960b9a0a8  Kelvara.dat\n");
    EXPECT_TRUE(p.hinweise.empty());

    // Unedited old copy: replaced by the new shipped file.
    neue_fassung_installieren();
    p = start();
    EXPECT_EQ(welt.lesen(kopie), NEU);
    EXPECT_TRUE(p.hinweise.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(welt / "home/.config/kelvara"), fs::directory_iterator()), 2);

    // Edited copy: kept, with one note.
    welt.schreiben(kopie, NEU + "X;X;0;0;0;0;0;0;;0;0;0;0;0;0\r\n");
    welt.schreiben(daten.lexically_relative(welt.pfad()) / "Kelvara.dat", INSTALLIERT);
    p = start();
    EXPECT_EQ(welt.lesen(kopie), NEU + "X;X;0;0;0;0;0;0;;0;0;0;0;0;0\r\n");
    ASSERT_EQ(p.hinweise.size(), 1u);
    EXPECT_NE(p.hinweise[0].find("eigene Fassung bleibt"), std::string::npos);
    EXPECT_EQ(p.ordner, welt / "home/.config/kelvara");

    // The replacement fails (the copy was made read-only): the old file stays.
    welt.schreiben(kopie, NEU);
    welt.schreiben("home/.config/kelvara/Kelvara.dat.sha256", SHA256_hex(NEU) + "  Kelvara.dat\n");
    fs::permissions(welt / kopie, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    p = start();
    EXPECT_EQ(welt.lesen(kopie), NEU);
    ASSERT_EQ(p.hinweise.size(), 1u);
    EXPECT_NE(p.hinweise[0].find("nicht erneuert"), std::string::npos);
    EXPECT_EQ(p.ordner, welt / "home/.config/kelvara");
    EXPECT_EQ(std::distance(fs::directory_iterator(welt / "home/.config/kelvara"), fs::directory_iterator()), 2);
}

// Name, kind and bytes of everything under `ordner`, links not followed.
std::map<std::string, std::string> bestand(const fs::path& ordner) {
    std::map<std::string, std::string> b;
    for (auto it = fs::recursive_directory_iterator(ordner); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& p = it->path();
        const auto st = fs::symlink_status(p);
        std::string was;
        if (fs::is_symlink(st)) was = "-> " + fs::read_symlink(p).string();
        else if (fs::is_regular_file(st)) {
            was = "Datei " + std::to_string(fs::file_size(p)) + " ";
            if (fs::file_size(p) < 4096) {
                std::ifstream ein(p, std::ios::binary);
                was += std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
            }
        }
        else if (fs::is_directory(st)) was = "Ordner";
        else was = "anderes";
        b[p.lexically_relative(ordner).string()] = was;
    }
    return b;
}

// Kelvara.dat.sha256 is the program's own file. Whatever else stands under
// its name is neither read nor written: the unedited older copy then stays,
// with one note, and nothing outside the folder changes. Each kind is looked
// at without waiting (a FIFO is never opened for a blocking read) and without
// reading more than a checksum line, so the start is not held up: a reader
// that blocked on the FIFO would hang this test.
TEST_F(Programmordnerwahl, PruefsummendateiJederArt) {
    const std::string NEU = INSTALLIERT + "Asia/Tokyo;JST;-540;0;0;0;0;0;;0;0;0;0;0;0\r\n";
    const fs::path ordner = welt / "home/.config/kelvara";
    const fs::path merker = ordner / "Kelvara.dat.sha256";
    const fs::path aussen = welt / "aussen";
    struct Fall {
        const char* name;
        std::function<void()> anlegen;
        bool erneuert;
    };
    const Fall faelle[] = {
        {"gewöhnliche Datei", [&] { welt.schreiben(merker.lexically_relative(welt.pfad()), Pruefsummenzeile(INSTALLIERT, "Kelvara.dat")); }, true},
        {"Verweis im Ordner", [&] {
             welt.schreiben("home/.config/kelvara/andere", Pruefsummenzeile(INSTALLIERT, "Kelvara.dat"));
             fs::create_symlink("andere", merker);
         }, false},
        {"Verweis nach außen", [&] { fs::create_symlink(aussen / "wichtig", merker); }, false},
        {"Verweis auf /dev/zero", [&] { fs::create_symlink("/dev/zero", merker); }, false},
        {"ins Leere", [&] { fs::create_symlink(aussen / "neu", merker); }, false},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(merker.c_str(), 0600), 0); }, false},
        {"Ordner", [&] { fs::create_directories(merker / "x"); }, false},
        {"riesig", [&] {
             welt.schreiben(merker.lexically_relative(welt.pfad()), Pruefsummenzeile(INSTALLIERT, "Kelvara.dat"));
             fs::resize_file(merker, 2ull << 30);  // sparse: no disk used
         }, false},
        {"zu kurz", [&] { welt.schreiben(merker.lexically_relative(welt.pfad()), "abc\n"); }, false},
    };
    for (const auto& f : faelle) {
        fs::remove_all(ordner);
        fs::remove_all(aussen);
        welt.schreiben("aussen/wichtig", "nicht anfassen\n");
        welt.schreiben("home/.config/kelvara/Kelvara.dat", INSTALLIERT);
        welt.schreiben(daten.lexically_relative(welt.pfad()) / "Kelvara.dat", NEU);
        f.anlegen();
        const auto vorher = bestand(welt.pfad());
        const Programmordner p = Programmordner_bestimmen(installiert());
        EXPECT_EQ(p.ordner, ordner) << f.name;
        if (f.erneuert) {
            EXPECT_EQ(welt.lesen("home/.config/kelvara/Kelvara.dat"), NEU) << f.name;
            EXPECT_EQ(welt.lesen("home/.config/kelvara/Kelvara.dat.sha256"), Pruefsummenzeile(NEU, "Kelvara.dat"))
                << f.name;
            EXPECT_TRUE(p.hinweise.empty()) << f.name;
            continue;
        }
        // Nothing anywhere changed: not the copy, not the name, not a target.
        EXPECT_EQ(bestand(welt.pfad()), vorher) << f.name;
        ASSERT_EQ(p.hinweise.size(), 1u) << f.name;
        EXPECT_NE(p.hinweise[0].find(merker.string()), std::string::npos) << f.name;
        EXPECT_FALSE(fs::exists(aussen / "neu")) << f.name;
    }

    // A first start beside a dangling link: the zone file is copied, the
    // checksum not written through the link, and a note says why.
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    fs::create_symlink(aussen / "neu", merker);
    const Programmordner p = Programmordner_bestimmen(installiert());
    EXPECT_EQ(welt.lesen("home/.config/kelvara/Kelvara.dat"), NEU);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(merker)));
    EXPECT_FALSE(fs::exists(aussen / "neu"));
    EXPECT_EQ(p.hinweise.size(), 1u);
}

// The decision for a start as root: only a configuration folder that root
// would have to create in someone else's home turns the clock read-only.
TEST(Programmordner, NurLesenAlsRoot) {
    const std::optional<unsigned> fehlt;
    const struct {
        unsigned benutzer;
        std::optional<unsigned> ordner, home;
        bool nur_lesen;
    } faelle[] = {
        {0, fehlt, 1000u, true},     // sudo -E, first start: not in the user's home
        {0, 1000u, 1000u, false},    // the user's existing folder: used, new files go to its owner
        {0, fehlt, 0u, false},       // root's own home
        {0, 0u, 1000u, false},       // a folder root made earlier
        {0, fehlt, fehlt, false},    // no home to protect
        {1000, fehlt, 1000u, false}, // the user
        {1000, fehlt, 0u, false},    // another user: the system's permissions decide
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Nur_lesen_als_root(f.benutzer, f.ordner, f.home), f.nur_lesen)
            << f.benutzer << " " << f.ordner.value_or(99) << " " << f.home.value_or(99);
}

// Root with the user's HOME: nothing is created there, the installed files
// are read, and the message says why nothing is saved. The user's existing
// folder is used, and what root writes into it belongs to the user.
TEST_F(Programmordnerwahl, RootLegtImFremdenHomeNichtsAn) {
    const fs::path home = welt / "home";
    const bool root = ::geteuid() == 0;
    // Someone else's home: as root the test gives it away, otherwise it is
    // the test user's.
    if (root) {
        ASSERT_EQ(::chown(home.c_str(), 4321, 4321), 0);
    }
    Programmumgebung u = installiert();
    u.benutzer = 0;
    Programmordner p = Programmordner_bestimmen(u);
    EXPECT_FALSE(fs::exists(home / ".config"));
    EXPECT_EQ(p.ordner, daten);
    EXPECT_FALSE(p.konfigurationsordner);
    EXPECT_NE(p.nur_lesen, "");
    const Ordnermeldung m = Programmordner_Meldung(p);
    EXPECT_NE(m.text.find("speichert nichts"), std::string::npos) << m.text;
    EXPECT_NE(m.text.find(p.nur_lesen), std::string::npos) << m.text;

    fs::create_directories(home / ".config/kelvara");
    if (root) {
        ASSERT_EQ(::chown((home / ".config/kelvara").c_str(), 4321, 4321), 0);
    }
    p = Programmordner_bestimmen(u);
    EXPECT_EQ(p.ordner, home / ".config/kelvara");
    EXPECT_EQ(p.nur_lesen, "");
    if (!root) return;
    for (const char* name : {"Kelvara.dat", "Kelvara.dat.sha256"}) {
        struct stat st {};
        ASSERT_EQ(::lstat((home / ".config/kelvara" / name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_uid, 4321u) << name;
        EXPECT_EQ(st.st_gid, 4321u) << name;
    }
}

// A configuration folder created under an English interface gets the
// English captions; an existing folder, a German language or none, or the C
// locale, does not.
TEST_F(Programmordnerwahl, EnglischBeimErstenStart) {
    welt.schreiben(daten.lexically_relative(welt.pfad()) / "Kelvara.en.txt", "Datei=File\r\n");
    struct Fall {
        const char* sprache;
        bool ordner_vorhanden;
        bool englisch;
    } const faelle[] = {
        {"en_GB.UTF-8", false, true},  {"fr_FR.UTF-8", false, true}, {"de_AT.UTF-8", false, false},
        {"en_US.UTF-8", true, false},  {"", false, false},           {"C.UTF-8", false, false},
    };
    for (const auto& f : faelle) {
        fs::remove_all(welt / "home/.config");
        if (f.ordner_vorhanden) fs::create_directories(welt / "home/.config/kelvara");
        Programmumgebung u = installiert();
        u.sprache = f.sprache;
        EXPECT_TRUE(Programmordner_bestimmen(u).konfigurationsordner) << f.sprache;
        EXPECT_EQ(welt.lesen("home/.config/kelvara/Kelvara.txt"), f.englisch ? "Datei=File\r\n" : "") << f.sprache;
    }
}

// The almanac's reading: the same folders, nothing created.
TEST_F(Programmordnerwahl, NurLesen) {
    Programmordner p = Programmordner_finden(installiert());
    EXPECT_EQ(p.ordner, daten);
    EXPECT_FALSE(fs::exists(welt / "home/.config"));
    welt.schreiben("home/.config/kelvara/Kelvara.dat", INSTALLIERT);
    p = Programmordner_finden(installiert());
    EXPECT_EQ(p.ordner, welt / "home/.config/kelvara");
    EXPECT_TRUE(p.konfigurationsordner);
    welt.schreiben("arbeit/Kelvara.dat", INSTALLIERT);
    EXPECT_EQ(Programmordner_finden(installiert()).ordner, welt / "arbeit");
    Programmumgebung u = installiert();
    u.programmdatei = welt / "build/kelvara";
    fs::remove(welt / "arbeit/Kelvara.dat");
    EXPECT_EQ(Programmordner_finden(u).ordner, welt / "arbeit");
    EXPECT_EQ(std::distance(fs::directory_iterator(welt / "home/.config/kelvara"), fs::directory_iterator()), 1);
}

} // namespace
} // namespace kel
