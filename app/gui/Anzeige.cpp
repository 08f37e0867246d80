/*
 * Builds the clock's main window from a fixed layout of group boxes and labels, then refreshes it
 * on a timer. aufbauen creates every widget once and records each group box in rahmen_ by number
 * and each value label in labels_ by name; Feld, Rahmen and anzeigen find them only through those
 * maps. Form_Load must run once after construction: it reads the start data, sets up the state,
 * runs a first tick and starts the 200 ms timer. Each tick passes the state and the clock reading
 * to the core's Timer1_Timer, which fills felder_, and anzeigen copies felder_ into the labels and
 * three frame titles.
 */
#include "app/gui/Anzeige.h"

#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>

#include "app/gui/Systemgebiet.h"
#include "calendar/Kalender.h"
#include "app/Start.h"

namespace kel {

namespace {

// Positions are kept in twips as designed; 15 twips make a pixel at 96 dpi.
int px(int twips) { return (twips + 7) / 15; }

// Default message display, used when the caller passes no Meldungen: each message becomes a box
// with an OK button, parented to the main window.
class Meldungsfenster : public Meldungen {
public:
    explicit Meldungsfenster(QWidget* eltern) : eltern_(eltern) {}
    void zeigen(const std::string& titel, const std::string& text) override {
        QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(titel), QString::fromStdString(text),
                        QMessageBox::Ok, eltern_);
        // exec blocks until the box is closed, so messages are shown one after another.
        box.exec();
    }

private:
    QWidget* eltern_;
};

} // namespace

// The milliseconds since the Unix epoch are turned into seconds before Systemzeit_JD turns them
// into the Julian day.
double Systemzeit_lesen() {
    return Systemzeit_JD(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
}

// An empty uhr falls back to the system clock. A null meldungen gets a Meldungsfenster owned
// through eigene_meldungen_, so meldungen_ is never null afterwards.
Anzeige::Anzeige(Anwendung& anwendung, std::function<double()> uhr, Meldungen* meldungen, QWidget* parent)
    : QMainWindow(parent), a_(anwendung), z_(anwendung.zustand), uhr_(uhr ? std::move(uhr) : std::function<double()>(Systemzeit_lesen)),
      meldungen_(meldungen) {
    if (!meldungen_) {
        eigene_meldungen_ = std::make_unique<Meldungsfenster>(this);
        meldungen_ = eigene_meldungen_.get();
    }
    setObjectName("Anzeige");
    aufbauen();
    // The timer is only connected here; Form_Load sets its interval and starts it.
    connect(&timer_, &QTimer::timeout, this, &Anzeige::Timer1_Timer);
}

Anzeige::~Anzeige() = default;

// Positions are in twips relative to the parent frame. Each number or name written into rahmen_ or
// labels_ here is looked up later, and a repeated key would replace the earlier widget in the map.
void Anzeige::aufbauen() {
    auto* mitte = new QWidget(this);
    QFont arial("Arial");
    arial.setPointSize(8);
    mitte->setFont(arial);

    // Creates a group box and registers it under its number, which is also used in its object name
    // "Frame(n)".
    auto rahmen = [this](QWidget* eltern, int nummer, const char* titel, int l, int o, int b, int h) {
        auto* r = new QGroupBox(QString::fromUtf8(titel), eltern);
        r->setObjectName(QString("Frame(%1)").arg(nummer));
        r->setGeometry(px(l), px(o), px(b), px(h));
        rahmen_[nummer] = r;
        return r;
    };
    // Value labels can be selected with the mouse and are registered by name so anzeigen can fill
    // them; the default height of 225 twips is 15 px.
    auto wert = [this](QWidget* eltern, const char* name, int l, int o, int b, int h = 225) {
        auto* w = new QLabel(eltern);
        w->setObjectName(QString::fromUtf8(name));
        w->setGeometry(px(l), px(o), px(b), px(h));
        w->setTextInteractionFlags(Qt::TextSelectableByMouse);
        labels_[name] = w;
        return w;
    };
    // Fixed captions are not registered, so anzeigen never changes them.
    auto text = [](QWidget* eltern, const char* t, int l, int o, int b, int h = 225) {
        auto* w = new QLabel(QString::fromUtf8(t), eltern);
        w->setGeometry(px(l), px(o), px(b), px(h));
        return w;
    };
    // A small frame holding one value.
    auto feldrahmen = [&](QWidget* eltern, int nummer, const char* titel, const char* name, int l, int o, int b,
                          int h = 540) {
        auto* r = rahmen(eltern, nummer, titel, l, o, b, h);
        // The value sits 90 twips in from the left and 255 below the title, 150 twips narrower
        // than its frame: for b = 2430 the label is 2280 twips, px(2280) = 152 px wide.
        wert(r, name, 90, 255, b - 150);
        return r;
    };

    // The place.
    auto* ort = rahmen(mitte, 10, "Ort", 0, 0, 5160, 3270);
    feldrahmen(ort, 11, "Ortsbezeichnung", "Ortsbezeichnung", 105, 315, 2430);
    auto* f12 = rahmen(ort, 12, "geogr. Länge und Breite", 2625, 315, 2430, 540);
    wert(f12, "Länge", 90, 255, 1140);
    wert(f12, "Breite", 1230, 255, 1140);
    feldrahmen(ort, 13, "", "Ortszeit", 105, 840, 3165);
    feldrahmen(ort, 14, "lokale Sternzeit", "lok_St", 3360, 840, 1695);
    // One row each for the sun and the moon; both frames get the same layout and differ only in
    // their x offset and their label names.
    const struct {
        int nummer;
        const char* titel;
        int links;
        const char *auf, *unter, *hoehe, *richtung, *kulm_hoehe, *kulm_zeit;
    } lokal[] = {
        {15, "lokale Sonnendaten", 105, "SA", "SU", "SonnenElevation", "SonnenAzimut", "SonnenHöhe", "SK"},
        {16, "lokale Monddaten", 2625, "MA", "MU", "MondElevation", "MondAzimut", "MondHöhe", "MK"},
    };
    for (const auto& k : lokal) {
        auto* r = rahmen(ort, k.nummer, k.titel, k.links, 1365, 2430, 1800);
        text(r, "Aufgang", 90, 240, 1110);
        wert(r, k.auf, 90, 465, 1110);
        text(r, "Untergang", 1230, 240, 1110);
        wert(r, k.unter, 1230, 465, 1110);
        text(r, "akt. Höhe", 90, 780, 1110);
        wert(r, k.hoehe, 90, 1005, 1110);
        text(r, "akt. Richtung", 1230, 780, 1110);
        wert(r, k.richtung, 1230, 1005, 1110);
        text(r, "Kulminations-Höhe und -Zeit", 90, 1320, 2250);
        wert(r, k.kulm_hoehe, 90, 1545, 1110);
        wert(r, k.kulm_zeit, 1230, 1545, 1110);
    }

    // Universal time.
    auto* ut = rahmen(mitte, 20, "", 5250, 0, 5160, 3270);
    feldrahmen(ut, 21, "UTC", "UTC", 105, 315, 3165);
    feldrahmen(ut, 22, "Julianisches Datum", "Julianisches_Datum", 3360, 315, 1695);
    feldrahmen(ut, 23, "Monddatum", "Monddatum", 105, 840, 3165);
    feldrahmen(ut, 24, "Osterdatum", "Osterdatum", 3360, 840, 1695);
    rahmen(ut, 25, "Zeitmaschine", 105, 1365, 4950, 1800);

    // Sun and moon share one grid of small frames.
    const int spalte[] = {105, 1785, 3465};
    const struct {
        int basis, links;
        const char* titel;
        const char *ekl_l, *ekl_b, *abstand, *aeq_l, *aeq_b, *geschw;
    } koerper[] = {
        {30, 0, "Sonne (geozentrisch)", "EklSonnenLänge", "EklSonnenBreite", "Sonne_Abstand", "ÄqSonnenLänge",
         "ÄqSonnenBreite", "SonnenGeschwindigkeit"},
        {40, 5250, "Mond (geozentrisch)", "EklMondLänge", "EklMondBreite", "Mond_Abstand", "ÄqMondLänge",
         "ÄqMondBreite", "MondGeschwindigkeit"},
    };
    for (const auto& k : koerper) {
        auto* r = rahmen(mitte, k.basis, k.titel, k.links, 3255, 5160, 2640);
        feldrahmen(r, k.basis + 1, "eklipt. Länge", k.ekl_l, spalte[0], 315, 1590);
        feldrahmen(r, k.basis + 2, "eklipt. Breite", k.ekl_b, spalte[1], 315, 1590);
        feldrahmen(r, k.basis + 3, "Abstand", k.abstand, spalte[2], 315, 1590);
        feldrahmen(r, k.basis + 4, "äquat. Länge", k.aeq_l, spalte[0], 840, 1590);
        feldrahmen(r, k.basis + 5, "äquat. Breite", k.aeq_b, spalte[1], 840, 1590);
        feldrahmen(r, k.basis + 6, "Radial-Geschw.", k.geschw, spalte[2], 840, 1590);
    }
    // The seasons frame goes inside the sun frame, so it relies on the loop above having
    // registered rahmen_[30]; the moon phases below rely on rahmen_[40] in the same way.
    auto* jz = rahmen(rahmen_[30], 37, "Beginn der Jahreszeiten in UTC", 105, 1365, 3270, 1170);
    const char* jahreszeiten[][2] = {{"Frühling:", "Frühling"}, {"Sommer:", "Sommer"}, {"Herbst:", "Herbst"},
                                     {"Winter:", "Winter"}};
    // Rows are one label height (225 twips) apart: the fourth row, i = 3, starts at 240 + 675 =
    // 915 twips.
    for (int i = 0; i < 4; ++i) {
        text(jz, jahreszeiten[i][0], 90, 240 + 225 * i, 750);
        wert(jz, jahreszeiten[i][1], 870, 240 + 225 * i, 2310);
    }
    feldrahmen(rahmen_[30], 38, "Zeitgleichung", "Sonne_Zeitgleichung", 3465, 1365, 1590);
    feldrahmen(rahmen_[30], 39, "nächste Finsternis", "SoFi", 3465, 1890, 1590, 645);
    auto* mp = rahmen(rahmen_[40], 47, "Mondphasen in UTC", 105, 1365, 3270, 1170);
    const char* phasen[][2] = {{"1.Viertel:", "erstes_Viertel"}, {"Vollmond:", "Vollmond"},
                               {"3.Viertel:", "letztes_Viertel"}, {"Neumond:", "Neumond"}};
    for (int i = 0; i < 4; ++i) {
        text(mp, phasen[i][0], 90, 240 + 225 * i, 750);
        wert(mp, phasen[i][1], 870, 240 + 225 * i, 2310);
    }
    // Like frames 13 and 20, this frame is created without a title; anzeigen sets its title on
    // every tick.
    feldrahmen(rahmen_[40], 48, "", "Phase", 3465, 1365, 1590);
    feldrahmen(rahmen_[40], 49, "nächste Finsternis", "MoFi", 3465, 1890, 1590, 645);

    // 10410 twips is the right edge of the right-hand frames (5250 + 5160) and 5895 the bottom of
    // the sun and moon frames (3255 + 2640), giving px(10410) = 694 by px(5895) = 393 pixels.
    mitte->setFixedSize(px(10410), px(5895));
    setCentralWidget(mitte);
}

// Returns null for a name that aufbauen never registered.
QLabel* Anzeige::Feld(const std::string& name) const {
    const auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second;
}

QGroupBox* Anzeige::Rahmen(int nummer) const {
    const auto it = rahmen_.find(nummer);
    return it == rahmen_.end() ? nullptr : it->second;
}

// The order matters: the start data are read first, then the zones from the place list, the
// display instant, the time zone and the view are set, and the first tick runs before the timer
// starts.
void Anzeige::Form_Load() {
    // There is no development folder on this platform: the program folder is
    // always the working directory the clock was started from.
    const std::string ordner = QDir::currentPath().toStdString();
    setWindowTitle(QString("%1 Version %2").arg(PRODUKTNAME, VERSION));
    const Startergebnis start = Starten(z_, Systemgebiet(), ordner, *meldungen_);
    a_.einstellungen_fehlerhaft = start.einstellungen_fehlerhaft;
    const Fensterposition& pos = start.position;
    // The saved position is only applied when it was read, and it is converted from twips like the
    // layout.
    if (pos.gelesen) move(px(static_cast<int>(pos.links)), px(static_cast<int>(pos.oben)));

    Zonen_aus_Ortsliste(a_.zeilen, z_);
    z_.JD_Anzeige = uhr_();
    z_.Zonenoffset = 0;
    Zeitzone_aktualisieren(a_.zeilen, z_.Ortsnummer, z_);
    z_.Zeitspeichernummer = 0;
    Ansicht_einstellen(z_);
    // 200 ms gives five ticks a second.
    timer_.setInterval(200);
    update();
    timer_.start();
}

// This hides QWidget::update: a call through Anzeige runs a full tick at once instead of
// scheduling a repaint.
void Anzeige::update() { Timer1_Timer(); }

void Anzeige::Timer1_Timer() {
    // Bundles the place rows, the captions and felder_ for the core's tick, which fills felder_.
    Taktumgebung u{a_.zeilen, a_.beschriftungen, felder_};
    try {
        kel::Timer1_Timer(z_, uhr_(), u);
    } catch (const std::exception&) {
        // A computation that faults leaves the fields as they were; the clock
        // goes on with the next tick rather than ending the program.
    }
    // This runs even when the tick threw, so the labels then show felder_ as the tick left it.
    anzeigen();
}

// Feldliste pairs each label name with a member of Feldtexte; names without a label are skipped. A
// text is only set when it differs, so unchanged labels are not repainted on every tick.
void Anzeige::anzeigen() {
    for (const auto& [name, mitglied] : Feldliste()) {
        if (QLabel* l = Feld(name)) {
            const QString text = QString::fromStdString(felder_.*mitglied);
            if (l->text() != text) l->setText(text);
        }
    }
    // These three frames exist from aufbauen, so operator[] finds them rather than inserting
    // nulls.
    rahmen_[13]->setTitle(QString::fromStdString(felder_.Frame13));
    rahmen_[20]->setTitle(QString::fromStdString(felder_.Frame20));
    rahmen_[48]->setTitle(QString::fromStdString(felder_.Frame48));
}

} // namespace kel
