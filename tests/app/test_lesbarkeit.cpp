#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Lesbarkeit.h"
#include "app/Steuerelemente.h"
#include "app/Vorlesenamen.h"

namespace kel {
namespace {

TEST(Lesbarkeit, KontrastWieDieRichtlinienIhnMessen) {
    EXPECT_NEAR(Kontrast({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(Kontrast({255, 255, 255}, {0, 0, 0}), 21.0, 1e-9);
    EXPECT_NEAR(Kontrast({119, 119, 119}, {255, 255, 255}), 4.48, 0.01);
    // The Julian green of the live clock is too light even on a light window.
    EXPECT_NEAR(Kontrast({0, 150, 0}, {239, 239, 239}), 3.4, 0.05);
}

TEST(Lesbarkeit, SchattierungBehaeltFarbtonUndErreichtKontrast) {
    const Rgb hell{239, 239, 239}, dunkel{53, 53, 53};
    const Rgb farben[] = {{120, 70, 0}, {0, 150, 0}, {200, 0, 0}, {0, 0, 150}, {176, 0, 0}, {0, 0, 0}};
    for (const Rgb& grund : {hell, dunkel}) {
        for (const Rgb& f : farben) {
            const Rgb l = lesbar(f, grund);
            EXPECT_GE(Kontrast(l, grund), MINDESTKONTRAST) << f.r << "," << f.g << "," << f.b;
            // The hue stays: the order of the channels does not change.
            EXPECT_EQ(l.r >= l.g, f.r >= f.g);
            EXPECT_EQ(l.g >= l.b, f.g >= f.b);
            EXPECT_EQ(l.r >= l.b, f.r >= f.b);
        }
    }
    // A colour that reads already stays exactly as it is.
    EXPECT_EQ(lesbar({200, 0, 0}, {255, 255, 255}), (Rgb{200, 0, 0}));
    // On dark the blue becomes a lighter blue, not white.
    const Rgb blau = lesbar({0, 0, 150}, dunkel);
    EXPECT_GT(blau.b, blau.r);
    EXPECT_LT(blau.r, 255);
    // A middle grey background: the best there is, never less than before.
    const Rgb mitte{118, 118, 118};
    EXPECT_GE(Kontrast(lesbar({120, 70, 0}, mitte), mitte), Kontrast({120, 70, 0}, mitte));
}

TEST(Vorlesenamen, JederWertSagtSeineBeschriftung) {
    std::map<std::string, std::string> titel;
    for (const Steuerelement& s : Steuerelemente()) titel[s.name] = s.text;
    const Beschriftung_von beschriftung = [&](const std::string& n) -> std::optional<std::string> {
        const auto it = titel.find(n);
        if (it == titel.end()) return std::nullopt;
        return it->second;
    };
    // Every value label of the control table has a name, and no name is empty or doubled.
    std::map<std::string, std::string> gesehen;
    for (const Steuerelement& s : Steuerelemente()) {
        if (s.art != Steuerart::Wert) continue;
        const auto n = Wertname(s.name, beschriftung);
        ASSERT_TRUE(n.has_value()) << s.name;
        EXPECT_FALSE(n->empty()) << s.name;
        EXPECT_TRUE(gesehen.emplace(*n, s.name).second) << *n << " twice: " << s.name << ", " << gesehen[*n];
    }
    EXPECT_EQ(gesehen.size(), Benannte_Werte().size());
    const struct {
        const char* wert;
        const char* name;
    } faelle[] = {
        {"lok_St", "lokale Sternzeit"},
        {"EklMondLänge", "Mond eklipt. Länge"},
        {"ÄqSonnenBreite", "Sonne äquat. Breite"},
        {"SA", "lokale Sonnendaten Aufgang"},
        {"MK", "lokale Monddaten Kulminations-Zeit"},
        {"Frühling", "Frühling"},
        {"MoFi", "Mond nächste Finsternis"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Wertname(f.wert, beschriftung), f.name);
    // A caption file's replacement reaches the name.
    titel["Frame(40)"] = "Moon (geocentric)";
    titel["Frame(41)"] = "eclipt. longitude";
    EXPECT_EQ(Wertname("EklMondLänge", beschriftung), "Moon eclipt. longitude");
    EXPECT_EQ(Wertname("Kein_Feld", beschriftung), std::nullopt);
    // So does a replacement of a word no caption says, through its hidden source.
    const std::vector<std::string> eigene = Eigene_Woerter();
    EXPECT_NE(std::find(eigene.begin(), eigene.end(), "Kulminations-Zeit"), eigene.end());
    EXPECT_EQ(Wertname("MK", beschriftung), "lokale Monddaten Kulminations-Zeit");
    titel[Wortquelle("Kulminations-Zeit")] = "Culmination time";
    EXPECT_EQ(Wertname("MK", beschriftung), "lokale Monddaten Culmination time");
}

TEST(Vorlesenamen, KnoepfeUndZellen) {
    EXPECT_EQ(Speicherknopfname(0, "&jetzt", ""), "jetzt");
    EXPECT_EQ(Speicherknopfname(3, "3", "Jahrtausend"), "Zeitspeicher 3: Jahrtausend");
    EXPECT_EQ(Speicherknopfname(9, "9", ""), "Zeitspeicher 9");
    EXPECT_EQ(Zellenname(2, "Länge"), "Ort 2, Länge");
    EXPECT_EQ(Zellenname(10, "Aus- wahl"), "Ort 10, Auswahl");
    EXPECT_EQ(Zellenname(1, "Zeitzonen:"), "Ort 1, Zeitzonen");
    // In the captions' language.
    EXPECT_EQ(Speicherknopfname(3, "3", "Millennium", "Time memory"), "Time memory 3: Millennium");
    EXPECT_EQ(Zellenname(2, "Longitude", "Place"), "Place 2, Longitude");
    EXPECT_EQ(Schrittname("Tag", "aufwärts"), "Tag aufwärts");
    EXPECT_EQ(Schrittname("Sek:", "down"), "Sek down");
}

} // namespace
} // namespace kel
