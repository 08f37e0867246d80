#include "timememory/gui/Zeitspeicher.h"

#include "app/gui/Ressourcen.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/Lesbarkeit.h"
#include "app/gui/Masse.h"
#include "app/gui/Pfeiltasten.h"
#include "app/text/Ganzzahl.h"
#include "app/text/Muster.h"
#include "app/text/Namen.h"
#include "calendar/Kalender.h"
#include "calendar/Ostern.h"
#include "files/Einstellungen.h"
#include "app/text/Namenszeichen.h"
#include "timememory/Zeitschritt.h"
#include "app/gui/Bildschirm.h"

namespace kel {

namespace {

// The number fields: their arrows' range and the text they hold until the
// dialog is first opened. The date and time ranges reach one step beyond the
// valid values, so that a click carries into the neighbouring day, month or
// year.
struct Bereich {
    int min, max;
    const char* text;
};
constexpr Bereich BEREICH[10] = {
    {0, 32, "31"},          // day
    {0, 13, "12"},          // month
    {-32767, 32766, "9999"}, // year
    {-1, 24, "23"},         // hour (UT)
    {-1, 60, "59"},         // minute
    {-1, 60, "59"},         // second
    {0, 31, "30"},          // lunar day
    {0, 14, "13"},          // lunar month
    {-32767, 32766, "9999"}, // lunar year
    {1, 9, "12"},           // number of the stored instant
};

// About 6 ms added to an entered time, so that taking the instant apart again
// gives back the whole seconds that were entered.
constexpr double EINGABE_ZUGABE = 0.00000007;

const QColor GRUEN(128, 255, 128);

// How long the hint about refused characters in the name stays.
constexpr int HINWEISDAUER_MS = 5000;

// Sets a flag for the lifetime of the guard and restores what it was, so
// that a nested writer does not release the outer one's lock.
class Sperrwache {
public:
    explicit Sperrwache(bool& sperre) : sperre_(sperre), vorher_(sperre) { sperre_ = true; }
    ~Sperrwache() { sperre_ = vorher_; }
    Sperrwache(const Sperrwache&) = delete;
    Sperrwache& operator=(const Sperrwache&) = delete;

private:
    bool& sperre_;
    bool vorher_;
};

// The "zurück" picture: a hooked arrow turning back to the left, drawn to
// whatever size and scale the button asks for.
class Zurueckpfeil : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State) override {
        const double s = std::min(r.width(), r.height());
        const QPointF o(r.x() + (r.width() - s) / 2.0, r.y() + (r.height() - s) / 2.0);
        auto pt = [&](double x, double y) { return o + QPointF(x * s, y * s); };
        const QColor farbe = mode == QIcon::Disabled ? QColor(150, 150, 150) : QColor(20, 60, 140);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath bogen;
        bogen.moveTo(pt(0.30, 0.32));
        bogen.lineTo(pt(0.60, 0.32));
        bogen.arcTo(QRectF(pt(0.38, 0.32), pt(0.82, 0.76)), 90, -180);
        bogen.lineTo(pt(0.30, 0.76));
        QPen stift(farbe, s * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p->setPen(stift);
        p->setBrush(Qt::NoBrush);
        p->drawPath(bogen);
        QPainterPath spitze;
        spitze.moveTo(pt(0.10, 0.32));
        spitze.lineTo(pt(0.36, 0.14));
        spitze.lineTo(pt(0.36, 0.50));
        spitze.closeSubpath();
        p->setPen(Qt::NoPen);
        p->setBrush(farbe);
        p->drawPath(spitze);
        p->restore();
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode mode, QIcon::State state) override {
        QPixmap bild(groesse);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        paint(&p, QRect(QPoint(0, 0), groesse), mode, state);
        return bild;
    }
    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode mode, QIcon::State state, qreal skala) override {
        QPixmap bild = pixmap(groesse * skala, mode, state);
        bild.setDevicePixelRatio(skala);
        return bild;
    }
    QIconEngine* clone() const override { return new Zurueckpfeil; }
};

// Keeps unsavable characters out of the name field, whether typed, pasted or
// set from code, and says so.
class Namenspruefer : public QValidator {
public:
    Namenspruefer(std::function<void()> abgelehnt, QObject* parent)
        : QValidator(parent), abgelehnt_(std::move(abgelehnt)) {}
    State validate(QString& text, int& pos) const override {
        QString bereinigt;
        if (!Zeitspeichername_zulaessig(text, &bereinigt)) {
            // The cursor keeps its place among the characters that stay.
            QString davor;
            Zeitspeichername_zulaessig(text.left(pos), &davor);
            pos = static_cast<int>(davor.size());
            text = bereinigt;
            abgelehnt_();
        }
        return Acceptable;
    }

private:
    std::function<void()> abgelehnt_;
};

} // namespace

bool Zeitspeichername_zulaessig(const QString& name, QString* bereinigt) {
    bool zulaessig = true;
    QString rein;
    for (const char32_t c : name.toUcs4()) {
        if (!im_Namen_zulaessig(c)) {
            zulaessig = false;
            continue;
        }
        rein += QString::fromUcs4(&c, 1);
    }
    if (bereinigt) *bereinigt = rein;
    return zulaessig;
}

Zeitspeicher::Zeitspeicher(Anwendung& anwendung, QWidget* parent, std::function<double()> uhr)
    : QDialog(parent), a_(anwendung), z_(anwendung.zustand), uhr_(std::move(uhr)) {
    if (!uhr_) {
        uhr_ = [] { return Systemzeit_JD(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0); };
    }
    setObjectName("Zeitspeicher");
    setWindowIcon(Fenstersymbol("Zeitspeicher"));
    setWindowTitle(QString::fromUtf8("Zeitspeicher ändern"));
    setModal(true);
    aufbauen();
}

void Zeitspeicher::aufbauen() {
    QFont arial("Arial");
    arial.setPointSize(8);
    setFont(arial);
    auto g = [this](int l, int o, int b, int h) { return QRect(px(l, this), px(o, this), px(b, this), px(h, this)); };

    auto rahmen = [&](int nummer, const char* titel, int l, int o, int b, int h) {
        auto* r = new QGroupBox(QString::fromUtf8(titel), this);
        r->setObjectName(QString("Frame(%1)").arg(nummer));
        r->setGeometry(g(l, o, b, h));
        return r;
    };
    auto beschriftung = [&](QWidget* eltern, int nummer, const char* text, int l, int o, int b) {
        auto* w = new QLabel(QString::fromUtf8(text), eltern);
        w->setObjectName(QString("Bezeichnung(%1)").arg(nummer));
        w->setGeometry(g(l, o, b, 225));
        bezeichnung_.at(static_cast<std::size_t>(nummer)) = w;
        return w;
    };
    // A number field with its arrow pair at its right.
    auto zahlfeld = [&](QWidget* eltern, int i, int l, int o, int b, const QString& name) {
        auto* feld = new QLineEdit(QString::fromUtf8(BEREICH[i].text), eltern);
        feld->setObjectName(QString("Daten(%1)").arg(i));
        feld->setAlignment(Qt::AlignCenter);
        feld->setGeometry(g(l, o, b, 300));
        feld->setAccessibleName(name);
        feld->installEventFilter(this);
        auto* pfeile = new Pfeiltasten(eltern);
        pfeile->setObjectName(QString("UpDown1(%1)").arg(i));
        pfeile->setGeometry(g(l + b, o, 225, 300));
        pfeile->setFocusPolicy(Qt::NoFocus); // the field takes the arrow keys
        pfeile->setAccessibleName(name);
        connect(pfeile, &Pfeiltasten::schritt, this, [this, i](bool hoch) { UpDown1_Schritt(i, hoch); });
        daten_.at(static_cast<std::size_t>(i)) = feld;
        pfeile_.at(static_cast<std::size_t>(i)) = pfeile;
        festgelegt_.at(static_cast<std::size_t>(i)) = feld->text();
    };
    auto kasten = [&](QWidget* eltern, const char* name, const char* text, QRect ort) {
        auto* w = new QLabel(QString::fromUtf8(text), eltern);
        w->setObjectName(QString::fromUtf8(name));
        w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        w->setAlignment(Qt::AlignCenter);
        w->setGeometry(ort);
        return w;
    };

    // Number and name.
    auto* f2 = rahmen(2, "Zeitspeichernummer und Bezeichnung", 0, 0, 4320, 855);
    zahlfeld(f2, 9, 105, 255, 405, QStringLiteral("Zeitspeichernummer"));
    name_ = new QLineEdit(f2);
    name_->setObjectName("Zeitspeichername");
    name_->setAccessibleName(QStringLiteral("Bezeichnung"));
    name_->setGeometry(g(840, 255, 3375, 300));
    name_->setValidator(new Namenspruefer([this] { name_abgelehnt(); }, name_));
    connect(name_, &QLineEdit::textChanged, this, [this] { Zeitspeichername_Change(); });
    namenshinweis_ = new QLabel(QString::fromUtf8("Nicht speicherbares Zeichen entfernt"), f2);
    namenshinweis_->setObjectName("Namenshinweis");
    namenshinweis_->setToolTip(QString::fromUtf8(
        "Der Name wird in Kelvara.ini gespeichert: „;“, Zeilenumbrüche und Zeichen außerhalb von Windows-1252 "
        "sind darin nicht möglich."));
    namenshinweis_->setGeometry(g(840, 570, 3375, 225));
    {
        // Red in a shade the palette's background lets read.
        QPalette rot = namenshinweis_->palette();
        const QColor grund = rot.color(QPalette::Window);
        const Rgb r = lesbar({200, 0, 0}, {grund.red(), grund.green(), grund.blue()});
        rot.setColor(QPalette::WindowText, QColor(r.r, r.g, r.b));
        namenshinweis_->setPalette(rot);
    }
    namenshinweis_->hide();
    hinweiszeit_ = new QTimer(this);
    hinweiszeit_->setSingleShot(true);
    hinweiszeit_->setInterval(HINWEISDAUER_MS);
    connect(hinweiszeit_, &QTimer::timeout, namenshinweis_, &QWidget::hide);

    // Calendar kind; "Automatisch" is on until an instant is loaded.
    auto* f3 = rahmen(3, "Kalendertyp", 0, 840, 1590, 1065);
    kalendergruppe_ = new QButtonGroup(this);
    const char* arten[] = {"Julianisch", "Gregorianisch", "Automatisch"};
    for (int i = 0; i < 3; ++i) {
        auto* k = new QRadioButton(QString::fromUtf8(arten[i]), f3);
        k->setObjectName(QString("Kalendertyp(%1)").arg(i));
        k->setGeometry(g(75, 255 + 255 * i, 1470, 240));
        // The green mark of the calendar in force is the button's own back colour.
        k->setAutoFillBackground(true);
        kalendergruppe_->addButton(k, i);
        kalendertyp_.at(static_cast<std::size_t>(i)) = k;
    }
    kalendertyp_[2]->setChecked(true);
    connect(kalendergruppe_, &QButtonGroup::idToggled, this, [this](int i, bool an) {
        if (an) Kalendertyp_Click(i);
    });

    // Julian day and weekday.
    auto* f1 = rahmen(1, "Julianisches Datum", 1680, 840, 1905, 1065);
    julianisches_datum_ = new QLineEdit(f1);
    julianisches_datum_->setObjectName("Julianisches_Datum");
    julianisches_datum_->setAccessibleName(QStringLiteral("Julianisches Datum"));
    julianisches_datum_->setToolTip(QString::fromUtf8("Eingabe mit Return abschließen"));
    julianisches_datum_->setAlignment(Qt::AlignCenter);
    julianisches_datum_->setGeometry(g(105, 255, 1695, 300));
    julianisches_datum_->installEventFilter(this);
    pruefergebnis_ = kasten(f1, "Prüfergebnis", "", g(105, 660, 1695, 300));

    // Lunar date: free inputs that only name the month.
    auto* f4 = rahmen(4, "Monddatum", 0, 1890, 3585, 1170);
    beschriftung(f4, 11, "Tag", 105, 330, 540);
    zahlfeld(f4, 6, 105, 570, 315, QStringLiteral("Mondtag"));
    mondmonatsname_ = kasten(f4, "Mondmonatsname", "Addaru arku", g(675, 570, 1035, 300));
    beschriftung(f4, 10, "Mondmonat", 1740, 330, 900);
    zahlfeld(f4, 7, 1740, 570, 315, QStringLiteral("Mondmonat"));
    beschriftung(f4, 9, "Mondjahr", 2670, 330, 855);
    zahlfeld(f4, 8, 2670, 570, 630, QStringLiteral("Mondjahr"));

    // Calendar date and universal time.
    auto* f0 = rahmen(0, "Kalenderdatum und Uhrzeit in UTC", 0, 3045, 4320, 1170);
    const struct {
        int i;
        const char* text;
        int links, breite;
        const char* name;
    } felder[] = {
        {0, "Tag", 105, 315, "Tag"},     {1, "Monat", 735, 315, "Monat"},   {2, "", 1365, 630, "Jahr"},
        {3, "Std", 2385, 315, "Stunde"}, {4, "Min", 3015, 315, "Minute"},   {5, "Sek", 3645, 315, "Sekunde"},
    };
    for (const auto& f : felder) {
        beschriftung(f0, f.i, f.text, f.links, 330, f.breite + 225);
        zahlfeld(f0, f.i, f.links, 570, f.breite, QString::fromUtf8(f.name));
    }
    // Two hidden labels only hold the year captions, so that the caption
    // file can replace them.
    jahr_ = new QLabel(QStringLiteral("Jahr"), f0);
    jahr_->setObjectName("Label(0)");
    jahr_->hide();
    schaltjahr_ = new QLabel(QStringLiteral("Schaltjahr"), f0);
    schaltjahr_->setObjectName("Label(1)");
    schaltjahr_->hide();

    // The buttons. None is a default button: Return belongs to the fields.
    auto knopf = [&](const char* name, const char* text, int o) {
        auto* k = new QPushButton(QString::fromUtf8(text), this);
        k->setObjectName(QString::fromUtf8(name));
        k->setGeometry(g(3675, o, 645, 645));
        k->setAutoDefault(false);
        k->setDefault(false);
        return k;
    };
    hilfe_ = knopf("Hilfe", "Hilfe", 945);
    zurueck_ = knopf("zurück", "", 1680);
    zurueck_->setIcon(QIcon(new Zurueckpfeil));
    zurueck_->setIconSize(QSize(px(420, this), px(420, this)));
    zurueck_->setToolTip(QString::fromUtf8("Gespeicherten Stand aus Kelvara.ini zurückholen"));
    zurueck_->setAccessibleName(QString::fromUtf8("zurück"));
    jetzt_ = knopf("jetzt", "jetzt", 2415);
    connect(hilfe_, &QPushButton::clicked, this, [this] { Hilfe_Click(); });
    connect(zurueck_, &QPushButton::clicked, this, [this] { zurueck_Click(); });
    connect(jetzt_, &QPushButton::clicked, this, [this] { jetzt_Click(); });

    setFixedSize(px(4335, this), px(4215, this));
}

void Zeitspeicher::bearbeiten(int n) {
    if (n < 1 || n > 9) return;
    laden(n);
    in_den_Bildschirm(*this);
    exec();
}

void Zeitspeicher::laden(int n) {
    if (n < 1 || n > 9) return;
    const QString text = QString::number(n);
    if (daten_[9]->text() != text || festgelegt_[9] != text) {
        Daten_setzen(9, text);
    } else if (!gezeigt_ || *gezeigt_ != z_.Zeitpunkt(n)) {
        // The same number changes no text; the instant was stepped meanwhile.
        Sperrwache wache(sperre_);
        zeitpunkt_laden(n);
        Felder_aktualisieren();
    }
}

void Zeitspeicher::done(int r) {
    alle_festlegen();
    if (const int n = nummer()) gezeigt_ = z_.Zeitpunkt(n);
    QDialog::done(r);
}

std::optional<double> Zeitspeicher::zahl_lesen(const QString& text) const {
    bool ok = false;
    const double x = Gebietszahl_Wert(text.toStdString(), z_.gebiet, &ok);
    // "nan" and "inf" are no numbers here: NaN would pass every range check.
    if (!ok || !std::isfinite(x)) return std::nullopt;
    return x;
}

int Zeitspeicher::wert(int i) const {
    const Bereich& b = BEREICH[i];
    const auto x = zahl_lesen(festgelegt_.at(static_cast<std::size_t>(i)));
    if (!x) return 0;
    return Ganzzahl<int>(std::clamp(std::floor(*x), static_cast<double>(b.min), static_cast<double>(b.max)), b.min);
}

int Zeitspeicher::nummer() const {
    const auto x = zahl_lesen(festgelegt_[9]);
    if (!x || *x != std::floor(*x) || *x < 1 || *x > 9) return 0;
    return Ganzzahl<int>(*x, 0);
}

void Zeitspeicher::Daten_setzen(int i, const QString& text) {
    QLineEdit* feld = Daten(i);
    auto& fest = festgelegt_.at(static_cast<std::size_t>(i));
    if (feld->text() == text && fest == text) return;
    feld->setText(text);
    fest = text;
    Daten_Change(i);
}

void Zeitspeicher::festlegen(int i) {
    if (Daten(i)->text() == festgelegt_.at(static_cast<std::size_t>(i))) return;
    festgelegt_.at(static_cast<std::size_t>(i)) = Daten(i)->text();
    Daten_Change(i);
}

void Zeitspeicher::alle_festlegen() {
    for (int i = 0; i < 10; ++i) festlegen(i);
}

void Zeitspeicher::UpDown1_Schritt(int i, bool hoch) {
    // Whatever is typed counts first, the step goes from there.
    alle_festlegen();
    const Bereich& b = BEREICH[i];
    const auto x = zahl_lesen(Daten(i)->text());
    if (!x) return;
    const double v = std::clamp(std::floor(*x) + (hoch ? 1 : -1), static_cast<double>(b.min), static_cast<double>(b.max));
    Daten_setzen(i, QString::number(Ganzzahl<int>(v, b.min)));
}

void Zeitspeicher::Daten_Change(int i) {
    if (sperre_) return;
    Sperrwache wache(sperre_);

    const Bereich& b = BEREICH[i];
    const double x = zahl_lesen(Daten(i)->text()).value_or(b.min + 1);
    const int v = Ganzzahl<int>(std::clamp(std::floor(x), static_cast<double>(b.min), static_cast<double>(b.max)), b.min);
    const QString text = QString::number(v);
    Daten(i)->setText(text);
    festgelegt_.at(static_cast<std::size_t>(i)) = text;

    if (i == 9) {
        // Another stored instant chosen.
        zeitpunkt_laden(v);
    } else if (i <= 5) {
        const int n = nummer();
        if (n == 0) return;
        // The date is read in the calendar in force before this edit.
        speicher_jd_ = JD_begrenzen(JD_aus_Datum(wert(2), wert(1), wert(0), Uhrzeit_lesen(), z_.gregorianisch_gilt));
        z_.Zeitpunkt(n).JD = speicher_jd_;
    } else {
        // The lunar fields are free inputs: they only name the month and
        // leave the instant alone.
        mondmonatsname_->setText(QString::fromStdString(Mondmonat_Name(wert(7))));
        return;
    }
    Felder_aktualisieren();
}

void Zeitspeicher::zeitpunkt_laden(int v) {
    const Zeitpunktdaten& zp = z_.Zeitpunkt(v);
    hinweiszeit_->stop();
    namenshinweis_->hide();
    name_setzen(QString::fromStdString(zp.Name));
    speicher_jd_ = z_.Zeitpunkt(v).JD;
    z_.Kalenderart = z_.Zeitpunkt(v).Kalender;
    kalendertyp_waehlen(z_.Kalenderart);
    if (Hauptfenster* h = a_.fenster.haupt) h->Option1_waehlen(v);
}

double Zeitspeicher::Uhrzeit_lesen() const {
    return (3600.0 * wert(3) + 60.0 * wert(4) + wert(5)) / 86400 + EINGABE_ZUGABE;
}

void Zeitspeicher::Felder_aktualisieren() {
    z_.gregorianisch_gilt = Kalender_setzen(speicher_jd_, z_.Kalenderart, z_.gregorianisch_gilt);
    kalender_markieren();
    const Zeitfelder t = Zeitfelder_aus_JD(speicher_jd_, z_.gregorianisch_gilt);
    const int jahr = t.datum.jahr;
    {
        Sperrwache wache(sperre_);
        Daten_setzen(3, QString::number(t.stunde));
        Daten_setzen(4, QString::number(t.minute));
        Daten_setzen(5, QString::number(t.sekunde));
        Daten_setzen(0, QString::number(t.datum.tag));
        Daten_setzen(1, QString::number(t.datum.monat));
        Daten_setzen(2, QString::number(jahr));
        mondmonatsname_->setText(QString::fromStdString(Mondmonat_Name(wert(7))));
    }
    const Gebietsschema& g = z_.gebiet;
    julianisches_datum_->setText(QString::fromStdString(Format_Zahl(speicher_jd_, "0.000000", g)));
    const bool gleich = Wochentag(JD_aus_Datum(jahr, 1, 1, 0, z_.gregorianisch_gilt)) ==
                        Wochentag(JD_aus_Datum(jahr, 12, 31, 0, z_.gregorianisch_gilt));
    Bezeichnung(2)->setText(gleich ? jahr_->text() : schaltjahr_->text());
    // The weekday of the date shown, taken apart with the same headroom.
    pruefergebnis_->setText(QString::fromStdString(Format_Datum(t.datum.wochentag, "dddd", g)));
    if (Hauptfenster* h = a_.fenster.haupt) {
        h->Zeitspeicher_setzen();
        h->update();
    }
}

void Zeitspeicher::kalender_markieren() {
    // The green button tells which calendar is in force; with "Automatisch"
    // chosen it tells which one applies at the instant.
    QRadioButton* gilt = kalendertyp_[z_.gregorianisch_gilt ? 1 : 0];
    QRadioButton* andere = kalendertyp_[z_.gregorianisch_gilt ? 0 : 1];
    // The light green needs dark text, also where the palette writes light on dark.
    QPalette p = gilt->palette();
    p.setColor(gilt->backgroundRole(), GRUEN);
    p.setColor(gilt->foregroundRole(), Qt::black);
    gilt->setPalette(p);
    const QPalette& grund = kalendertyp_[2]->palette();
    QPalette q = andere->palette();
    q.setColor(andere->backgroundRole(), grund.color(kalendertyp_[2]->backgroundRole()));
    q.setColor(andere->foregroundRole(), grund.color(kalendertyp_[2]->foregroundRole()));
    andere->setPalette(q);
}

void Zeitspeicher::kalendertyp_waehlen(unsigned char art) {
    int i = -1;
    if (art == KALENDER_AUTOMATISCH) i = 2;
    if (art == KALENDER_GREGORIANISCH) i = 1;
    if (art == KALENDER_JULIANISCH) i = 0;
    if (i >= 0) {
        kalendertyp_.at(static_cast<std::size_t>(i))->setChecked(true);
        return;
    }
    // A kind that was never set: no button on, which an exclusive group forbids.
    kalendergruppe_->setExclusive(false);
    for (auto* k : kalendertyp_) k->setChecked(false);
    kalendergruppe_->setExclusive(true);
}

void Zeitspeicher::Julianisches_Datum_KeyPress(int& taste) {
    if (taste != 13) return;
    taste = 0;
    const int n = nummer();
    if (n == 0) return;
    auto x = zahl_lesen(julianisches_datum_->text());
    if (!x) {
        const double gespeichert = z_.Zeitpunkt(n).JD;
        julianisches_datum_->setText(QString::fromStdString(Gebietszahl_Text(gespeichert, z_.gebiet)));
        x = gespeichert;
    }
    speicher_jd_ = JD_begrenzen(*x + EINGABE_ZUGABE);
    z_.Zeitpunkt(n).JD = speicher_jd_;
    Felder_aktualisieren();
}

void Zeitspeicher::Kalendertyp_Click(int i) {
    const int n = nummer();
    if (n == 0) return;
    static constexpr unsigned char ART[] = {KALENDER_JULIANISCH, KALENDER_GREGORIANISCH, KALENDER_AUTOMATISCH};
    z_.Kalenderart = ART[i];
    z_.Zeitpunkt(n).Kalender = z_.Kalenderart;
    Felder_aktualisieren();
}

void Zeitspeicher::name_setzen(const QString& name) { name_->setText(name); }

void Zeitspeicher::Zeitspeichername_Change() {
    const int n = nummer();
    if (n == 0) return;
    const std::string name = name_->text().toStdString();
    z_.Zeitpunkt(n).Name = name;
    if (Hauptfenster* h = a_.fenster.haupt) h->Speichername_setzen(name);
}

void Zeitspeicher::name_abgelehnt() {
    // The hint stays a few seconds, long enough to be read while typing on.
    namenshinweis_->show();
    hinweiszeit_->start();
}

void Zeitspeicher::jetzt_Click() {
    const int n = nummer();
    if (n == 0) return;
    if (Hauptfenster* h = a_.fenster.haupt) h->Ansicht_einstellen();
    // The live clock's calendar, set here: the main window keeps the kind of
    // the stored instant it shows.
    z_.Kalenderart = z_.Kalenderdarstellung == ansicht::JULIANISCH ? KALENDER_JULIANISCH : KALENDER_GREGORIANISCH;
    z_.Zeitpunkt(n).Kalender = z_.Kalenderart;
    name_setzen(QStringLiteral("jetzt"));
    kalendertyp_waehlen(z_.Kalenderart);
    speicher_jd_ = JD_begrenzen(uhr_());
    z_.Zeitpunkt(n).JD = speicher_jd_;
    Felder_aktualisieren();
}

void Zeitspeicher::zurueck_Click() {
    const int n = nummer();
    if (n == 0) return;
    Zeitpunkte_lesen(std::filesystem::path(z_.Programmordner), n, z_.Zeitpunkt(n));
    name_setzen(QString::fromStdString(z_.Zeitpunkt(n).Name));
    // The reloaded kind is the one in force, also when its button is on already.
    z_.Kalenderart = z_.Zeitpunkt(n).Kalender;
    kalendertyp_waehlen(z_.Kalenderart);
    speicher_jd_ = z_.Zeitpunkt(n).JD;
    Felder_aktualisieren();
}

void Zeitspeicher::Hilfe_Click() {
    if (kel::Hilfe* h = a_.fenster.hilfe) h->zeigen(3);
}

bool Zeitspeicher::eventFilter(QObject* objekt, QEvent* ereignis) {
    const auto typ = ereignis->type();
    if (typ != QEvent::KeyPress && typ != QEvent::FocusOut) return QDialog::eventFilter(objekt, ereignis);
    const int taste = typ == QEvent::KeyPress ? static_cast<QKeyEvent*>(ereignis)->key() : 0;
    const bool eingabe = taste == Qt::Key_Return || taste == Qt::Key_Enter;

    if (objekt == julianisches_datum_) {
        if (!eingabe) return false;
        int code = 13;
        Julianisches_Datum_KeyPress(code);
        return code == 0;
    }
    for (int i = 0; i < 10; ++i) {
        if (objekt != daten_[static_cast<std::size_t>(i)]) continue;
        if (typ == QEvent::FocusOut) {
            festlegen(i);
            return false;
        }
        if (eingabe) {
            festlegen(i);
            return true;
        }
        if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
            UpDown1_Schritt(i, taste == Qt::Key_Up);
            return true;
        }
        return false;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

} // namespace kel
