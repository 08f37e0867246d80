// The moon and sun pictures as the user sees them: each is rendered to PNG
// in the build folder (bilder/) at four phases, in several window sizes and
// at 200 %, and the pixels are checked where a fault would show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <cmath>

#include "app/Anwendung.h"
#include "fenster/Ressourcen.h"
#include "astro/Phasen.h"
#include "fenster/Mondbild.h"
#include "fenster/Sonnenbild.h"

namespace kel {
namespace {

// 2024-04-08 0:00 UT.
constexpr double APRIL_8 = 2460408.5;
double jd(int tage_nach_8_april, int stunde, int minute) {
    return APRIL_8 + tage_nach_8_april + (stunde * 60 + minute) / 1440.0;
}

struct Phase {
    const char* name;
    double jd;
    enum { dunkel, links_dunkel, hell, rechts_dunkel } schatten;
};
const Phase PHASEN[] = {
    {"neumond", jd(0, 18, 21), Phase::dunkel},
    {"erstes_viertel", jd(7, 19, 13), Phase::links_dunkel},
    {"vollmond", jd(15, 23, 49), Phase::hell},
    {"letztes_viertel", jd(23, 11, 27), Phase::rechts_dunkel},
};

QString ablage(const QString& datei) {
    const QString ordner = QCoreApplication::applicationDirPath() + "/bilder";
    QDir().mkpath(ordner);
    return ordner + "/" + datei;
}

// The whole window (children included) as the screen would show it at `dpr`.
QImage aufnahme(QWidget& w, double dpr, const QString& datei = {}) {
    QImage bild(QSize(std::max(1, static_cast<int>(std::lround(w.width() * dpr))),
                      std::max(1, static_cast<int>(std::lround(w.height() * dpr)))),
                QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::magenta);
    w.render(&bild);
    if (!datei.isEmpty()) {
        EXPECT_TRUE(bild.save(ablage(datei))) << datei.toStdString();
    }
    return bild;
}

void zeigen_und_warten(QWidget& w) {
    w.show();
    QCoreApplication::processEvents();
}

// Pixels of the disc at `dpr`: centre and radius from the photograph's place.
struct Scheibe {
    double cx, cy, r, dpr;
    Scheibe(const Mondbild& w, double dpr_) : dpr(dpr_) {
        const QRectF m = w.Mond();
        const double s = w.logicalDpiX() / 1440.0;
        cx = m.center().x() * s * dpr;
        cy = m.center().y() * s * dpr;
        r = m.width() * s * dpr * 0.489;
    }
    // Mean grey of a small square at (dx, dy) times the radius from the centre.
    double grau(const QImage& b, double dx, double dy) const {
        const int x0 = static_cast<int>(cx + dx * r), y0 = static_cast<int>(cy + dy * r);
        const int h = std::max(2, static_cast<int>(r / 12));
        double summe = 0;
        int n = 0;
        for (int y = y0 - h; y <= y0 + h; ++y)
            for (int x = x0 - h; x <= x0 + h; ++x, ++n) summe += qGray(b.pixel(x, y));
        return summe / n;
    }
};

class BilderTest : public ::testing::Test {
protected:
    void SetUp() override { a_.zustand.gebiet = Gebietsschema::deutsch(); }
    Anwendung a_;
};

TEST_F(BilderTest, MondschattenAufDerRichtigenSeite) {
    for (const Phase& ph : PHASEN) {
        a_.zustand.JD_Anzeige = ph.jd;
        Mondbild w(a_);
        zeigen_und_warten(w);
        // What the rare update does.
        w.Schatten(Mondphase(ph.jd, true));
        for (const double dpr : {1.0, 2.0}) {
            const QImage b = aufnahme(w, dpr, QString("mond_%1_%2x.png").arg(ph.name).arg(dpr));
            const Scheibe s(w, dpr);
            const double links = s.grau(b, -0.5, 0), rechts = s.grau(b, 0.5, 0);
            const bool links_dunkel = ph.schatten == Phase::dunkel || ph.schatten == Phase::links_dunkel;
            const bool rechts_dunkel = ph.schatten == Phase::dunkel || ph.schatten == Phase::rechts_dunkel;
            EXPECT_EQ(links < 20, links_dunkel) << ph.name << " " << dpr << " links " << links;
            EXPECT_EQ(rechts < 20, rechts_dunkel) << ph.name << " " << dpr << " rechts " << rechts;
            EXPECT_EQ(links > 60, !links_dunkel) << ph.name << " " << dpr << " links " << links;
            EXPECT_EQ(rechts > 60, !rechts_dunkel) << ph.name << " " << dpr << " rechts " << rechts;
            // Black around the photograph.
            EXPECT_EQ(b.pixel(1, 1), qRgb(0, 0, 0)) << ph.name;
        }
    }
}

TEST_F(BilderTest, MondschattenOhneStreifen) {
    // At new moon the shadow covers the disc: the bands of 14 twips must
    // close up at every pixel ratio, leaving no row of the photograph.
    a_.zustand.JD_Anzeige = PHASEN[0].jd;
    Mondbild w(a_);
    zeigen_und_warten(w);
    w.Schatten(0.0);
    for (const QSize groesse : {QSize(253, 287), QSize(517, 500)}) {
        w.resize(groesse);
        QCoreApplication::processEvents();
        w.Schatten(0.0);
        for (const double dpr : {1.0, 1.25, 1.5, 2.0}) {
            const QImage b = aufnahme(w, dpr);
            const Scheibe s(w, dpr);
            int hell = 0;
            for (int y = static_cast<int>(s.cy - 0.95 * s.r); y <= s.cy + 0.95 * s.r; ++y)
                for (int x = static_cast<int>(s.cx - 0.95 * s.r); x <= s.cx + 0.95 * s.r; ++x)
                    if (std::hypot(x - s.cx, y - s.cy) < 0.95 * s.r && b.pixel(x, y) != qRgb(16, 16, 16)) ++hell;
            EXPECT_EQ(hell, 0) << groesse.width() << "x" << groesse.height() << " @" << dpr;
        }
    }
}

TEST_F(BilderTest, MondbildGroesseLageUndKleinstesFenster) {
    a_.zustand.JD_Anzeige = PHASEN[1].jd;
    Mondbild w(a_);
    zeigen_und_warten(w);
    const double s = 1440.0 / w.logicalDpiX();
    struct Fall {
        const char* name;
        QSize groesse;
    };
    for (const Fall& f : {Fall{"breit", QSize(500, 240)}, Fall{"hoch", QSize(220, 460)}}) {
        w.resize(f.groesse);
        QCoreApplication::processEvents();
        const QRectF m = w.Mond();
        EXPECT_DOUBLE_EQ(m.width(), m.height());
        EXPECT_NEAR(m.center().x(), f.groesse.width() * s / 2, 1) << f.name;
        EXPECT_NEAR(m.center().y(), f.groesse.height() * s / 2, 1) << f.name;
        EXPECT_NEAR(m.width(), std::min(f.groesse.width(), f.groesse.height()) * s - 40, 1) << f.name;
        // The shadow follows the photograph at once.
        ASSERT_FALSE(w.Schattenlinien().empty());
        EXPECT_FLOAT_EQ(w.Schattenlinien().front().y, static_cast<float>(m.top()) + 0.011f * m.width() - 8);
        for (const double dpr : {1.0, 2.0}) aufnahme(w, dpr, QString("mond_%1_%2x.png").arg(f.name).arg(dpr));
    }
    // Too small for a picture: it keeps its size, the shadow stays with it.
    const QRectF vorher = w.Mond();
    const auto linien = w.Schattenlinien().size();
    w.resize(2, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Mond().width(), vorher.width());
    EXPECT_EQ(w.Schattenlinien().size(), linien);
    EXPECT_FALSE(aufnahme(w, 2, "mond_winzig_2x.png").isNull());
    EXPECT_FALSE(w.grab().isNull());
}

TEST_F(BilderTest, MalenAendertKeinenZustand) {
    Mondbild mond(a_);
    Sonnenbild sonne(a_);
    EXPECT_FALSE(a_.zustand.Neuberechnung);   // creating the windows asks for nothing
    // Showing the moon asks the next tick for a fresh shadow.
    zeigen_und_warten(mond);
    EXPECT_TRUE(a_.zustand.Neuberechnung);
    zeigen_und_warten(sonne);
    a_.zustand.Neuberechnung = false;
    const Anwendungszustand vorher = a_.zustand;
    for (QWidget* w : {static_cast<QWidget*>(&mond), static_cast<QWidget*>(&sonne)}) {
        w->repaint();
        w->update();
        QCoreApplication::processEvents();
        aufnahme(*w, 1);
        aufnahme(*w, 2);
    }
    EXPECT_FALSE(a_.zustand.Neuberechnung);
    EXPECT_EQ(a_.zustand.Schattenzaehler, vorher.Schattenzaehler);
    EXPECT_EQ(a_.zustand.JD_Anzeige, vorher.JD_Anzeige);
}

TEST_F(BilderTest, FensterSchliessenVerstecktUndBehaeltDieGroesse) {
    Mondbild mond(a_);
    Sonnenbild sonne(a_);
    for (QWidget* w : {static_cast<QWidget*>(&mond), static_cast<QWidget*>(&sonne)}) {
        EXPECT_TRUE(w->isWindow());
        EXPECT_FALSE(w->isModal());
        EXPECT_FALSE(w->windowIcon().isNull());
        EXPECT_EQ(w->windowTitle(), w->objectName());
        zeigen_und_warten(*w);
        w->resize(333, 444);
        QCoreApplication::processEvents();
        w->close();
        EXPECT_FALSE(w->isVisible());
    }
    mond.zeigen();
    sonne.zeigen();
    QCoreApplication::processEvents();
    EXPECT_TRUE(mond.isVisible());
    EXPECT_TRUE(sonne.isVisible());
    EXPECT_EQ(mond.size(), QSize(333, 444));
    EXPECT_EQ(sonne.size(), QSize(333, 444));
    EXPECT_EQ(mond.windowTitle(), "Mondbild");
    EXPECT_EQ(sonne.windowTitle(), "Sonnenbild");
}

TEST_F(BilderTest, SonnenbildWerteUndBild) {
    Sonnenbild w(a_);
    EXPECT_EQ(w.Label(7)->text(), "Rotation-Nr.");
    EXPECT_EQ(w.Label(4)->text(), "B");
    EXPECT_EQ(w.Label(5)->text(), "P");
    EXPECT_EQ(w.Label(6)->text(), "L");
    EXPECT_EQ(w.Wert(4)->objectName(), "Wert(4)");
    EXPECT_EQ(w.Label(7)->objectName(), "Label(7)");
    // Hidden, the values are written but nothing is rendered.
    w.Ahnert(2451545);
    EXPECT_EQ(w.Wert(4)->text(), "-3,0149");
    EXPECT_EQ(w.Wert(5)->text(), "2,1344");
    EXPECT_EQ(w.Wert(6)->text(), "1,4501");
    EXPECT_EQ(w.Wert(7)->text(), "1957,995972");
    EXPECT_TRUE(w.Bild().isNull());
    // Shown, the picture follows the shown instant.
    a_.zustand.JD_Anzeige = 2451545;
    zeigen_und_warten(w);
    ASSERT_FALSE(w.Bild().isNull());
    EXPECT_EQ(w.Wert(4)->text(), "-3,0149");
    const QImage erstes = w.Bild();
    w.Ahnert(PHASEN[1].jd);
    EXPECT_NE(w.Wert(6)->text(), "1,4501");
    EXPECT_NE(w.Bild(), erstes);

    // The picture: black corners, the pale yellow disc with its red outline,
    // red, grey and black grid lines, the white compass at the top right.
    const QImage b = w.Bild();
    const int n = b.width();
    EXPECT_EQ(b.pixel(2, n - 3), qRgb(0, 0, 0));
    int gelb = 0, rot = 0, grau = 0, schwarz_innen = 0, weiss = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const QRgb p = b.pixel(x, y);
            const double r = std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0) / (n / 2.0);
            gelb += p == qRgb(255, 255, 150);
            rot += p == qRgb(255, 0, 0) && r < 0.95;
            grau += p == qRgb(190, 190, 190);
            schwarz_innen += p == qRgb(0, 0, 0) && r < 0.5;
            weiss += p == qRgb(255, 255, 255) && x > 0.9 * n && y < 0.1 * n;
        }
    EXPECT_GT(gelb, n * n / 3);
    EXPECT_GT(rot, n);
    EXPECT_GT(grau, n);
    EXPECT_GT(schwarz_innen, n / 2);   // the equator and the central meridian pass the centre
    EXPECT_GT(weiss, 4);
    // Grey stays away from the limb.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (b.pixel(x, y) == qRgb(190, 190, 190)) {
                ASSERT_LT(std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0) / (n / 2.0), 0.96) << x << "," << y;
            }
}

TEST_F(BilderTest, SonnenbildGroessenUndPixeldichte) {
    for (const Phase& ph : PHASEN) {
        a_.zustand.JD_Anzeige = ph.jd;
        Sonnenbild w(a_);
        zeigen_und_warten(w);
        w.Ahnert(ph.jd);
        aufnahme(w, 1, QString("sonne_%1_1x.png").arg(ph.name));
        // At 200 % the picture is rendered anew at twice the pixels.
        const int logisch = w.Bild().width();
        aufnahme(w, 2, QString("sonne_%1_2x.png").arg(ph.name));
        EXPECT_EQ(w.Bild().devicePixelRatio(), 2);
        EXPECT_NEAR(w.Bild().width(), 2 * logisch, 1);
        aufnahme(w, 1);
        EXPECT_EQ(w.Bild().devicePixelRatio(), 1);
    }
    a_.zustand.JD_Anzeige = PHASEN[2].jd;
    Sonnenbild w(a_);
    zeigen_und_warten(w);
    const double s = 1440.0 / w.logicalDpiX();
    struct Fall {
        const char* name;
        QSize groesse;
    };
    for (const Fall& f : {Fall{"breit", QSize(520, 260)}, Fall{"hoch", QSize(230, 480)}}) {
        w.resize(f.groesse);
        QCoreApplication::processEvents();
        const QRectF p = w.Picture1();
        EXPECT_NEAR(p.center().x(), f.groesse.width() * s / 2, 1) << f.name;
        EXPECT_NEAR(p.center().y(), (f.groesse.height() * s + 500) / 2, 1) << f.name;
        // In logical pixels, so that the check holds at any scale factor.
        EXPECT_NEAR(w.Bild().deviceIndependentSize().width(), p.width() / s, 1) << f.name;
        aufnahme(w, 1, QString("sonne_%1_1x.png").arg(f.name));
        aufnahme(w, 2, QString("sonne_%1_2x.png").arg(f.name));
    }
    // Tiny windows keep the last picture; just above the limit the picture
    // is a few pixels, never a null image.
    const QRectF vorher = w.Picture1();
    for (const QSize winzig : {QSize(2, 2), QSize(3, 40)}) {
        w.resize(winzig);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.Picture1().width(), vorher.width()) << winzig.width() << "x" << winzig.height();
        EXPECT_FALSE(w.Bild().isNull());
        EXPECT_FALSE(aufnahme(w, 2).isNull());
    }
    w.resize(6, 50);   // side 50 twips
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(w.Picture1().width(), 6 * s - 40);
    EXPECT_FALSE(w.Bild().isNull());
    EXPECT_FALSE(aufnahme(w, 2, "sonne_winzig_2x.png").isNull());
}

TEST(Fenstersymbole, AlleLassenSichZeichnen) {
    for (const char* name : {"Anzeige", "Orte", "Zeitspeicher", "Infofenster", "Hilfe", "Mondbild", "Sonnenbild"}) {
        const QIcon icon = Fenstersymbol(name);
        // Every side is there, so the window system need not scale one.
        QList<QSize> seiten;
        for (const int s : FENSTERSYMBOL_SEITEN) seiten.append(QSize(s, s));
        EXPECT_EQ(icon.availableSizes(), seiten) << name;
        const QImage bild = icon.pixmap(32, 32).toImage();
        ASSERT_FALSE(bild.isNull()) << name;
        // Drawn, not blank: several colours.
        QSet<QRgb> farben;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) farben.insert(bild.pixel(x, y));
        EXPECT_GT(farben.size(), 3) << name;
        bild.save(ablage(QString("symbol_%1.png").arg(name)));
    }
}

} // namespace
} // namespace kel
