/*
 * Builds the Qt widgets of the stored-instant dialog and wires them to the widget-free model m_.
 * Each input (a keystroke, Return, leaving a field, an arrow click, a button, a radio toggle) is
 * handed to one model operation. After that, anzeigen copies the model's texts, captions and
 * calendar kind back into the widgets. The model reports through gewaehlt, geaendert and benannt,
 * which pass the news on to the main window when one exists. An event filter on the number fields
 * and the Julian-day field turns Return and focus loss into commits, and Up/Down into arrow steps.
 * Closing commits every field before the dialog hides.
 */
#include "timememory/gui/Zeitspeicher.h"

#include "app/gui/Ressourcen.h"
#include "app/gui/Zeichensymbol.h"

#include <QButtonGroup>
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
#include <string>
#include <vector>

#include "app/Lesbarkeit.h"
#include "app/gui/Formular.h"
#include "app/gui/Masse.h"
#include "app/gui/Pfeiltasten.h"
#include "app/gui/Vorlesewoerter.h"
#include "app/Vorlesenamen.h"
#include "text/Muster.h"
#include "text/Namen.h"
#include "calendar/Kalender.h"
#include "files/Einstellungen.h"
#include "text/Namenszeichen.h"
#include "app/gui/Bildschirm.h"

namespace kel {

namespace {

// Back colour of the calendar button in force; kalender_markieren pairs it with black text.
const QColor GRUEN(128, 255, 128);

// The "zurück" picture: a hooked arrow turning back to the left, drawn to
// whatever size and scale the button asks for.
class Zurueckpfeil : public Zeichensymbol {
public:
    // Draws in a square of side s, the smaller side of r, centred in r; pt turns fractions of s
    // into points. For a 40×20 rect, s is 20 and the square starts 10 pixels to the right of r's
    // left edge. A disabled button gets grey instead of blue.
    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State) override {
        const double s = std::min(r.width(), r.height());
        const QPointF o(r.x() + (r.width() - s) / 2.0, r.y() + (r.height() - s) / 2.0);
        auto pt = [&](double x, double y) { return o + QPointF(x * s, y * s); };
        const QColor farbe = mode == QIcon::Disabled ? QColor(150, 150, 150) : QColor(20, 60, 140);
        // save and restore keep the pen, brush and antialiasing from staying on the painter after
        // the icon is drawn.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath bogen;
        bogen.moveTo(pt(0.30, 0.32));
        bogen.lineTo(pt(0.60, 0.32));
        // The half circle starts at the top of its box (90°, the point the line just reached) and
        // sweeps clockwise by 180° through x 0.82 down to (0.60, 0.76); from there the stroke runs
        // back left.
        bogen.arcTo(QRectF(pt(0.38, 0.32), pt(0.82, 0.76)), 90, -180);
        bogen.lineTo(pt(0.30, 0.76));
        QPen stift(farbe, s * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p->setPen(stift);
        p->setBrush(Qt::NoBrush);
        p->drawPath(bogen);
        // The filled triangle's tip at x 0.10 points left, level with the stroke's start at height
        // 0.32.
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
    // The arrow holds no state, so a fresh engine draws the same picture as this one.
    QIconEngine* clone() const override { return new Zurueckpfeil; }
};

} // namespace

bool Zeitspeichername_zulaessig(const QString& name, QString* bereinigt) {
    // zulaessig starts true, so the name counts as inadmissible only when Namen_bereinigen clears
    // the flag; the cleaned text is returned only when a target is given.
    bool zulaessig = true;
    const QString rein = Namen_bereinigen(name, &zulaessig);
    if (bereinigt) *bereinigt = rein;
    return zulaessig;
}

// The model works on references into the application's state, so its edits land in the stored
// instants at once. The observer is set before aufbauen, whose widgets hand their inputs to the
// model. uhr_ is passed through Uhr_oder_System, and the result is the clock jetzt_Click reads.
Zeitspeicher::Zeitspeicher(Anwendung& anwendung, QWidget* parent, std::function<double()> uhr)
    : QDialog(parent), a_(anwendung), z_(anwendung.zustand), uhr_(std::move(uhr)),
      m_(z_.Zeitpunkte, z_.Kalenderart, z_.gregorianisch_gilt, z_.gebiet) {
    m_.beobachten(this);
    uhr_ = Uhr_oder_System(std::move(uhr_));
    setObjectName("Zeitspeicher");
    setWindowIcon(Fenstersymbol("Zeitspeicher"));
    setWindowTitle(QString::fromUtf8("Zeitspeicher ändern"));
    setModal(true);
    aufbauen();
}

Zeitspeicher::~Zeitspeicher() {
    // The widgets outlive the model (they go with the base class): no focus
    // change or signal of theirs may reach it any more.
    for (QObject* kind : findChildren<QObject*>()) {
        kind->removeEventFilter(this);
        // Only connections whose receiver is this dialog are cut; the children's connections among
        // themselves stay.
        QObject::disconnect(kind, nullptr, this, nullptr);
    }
}

void Zeitspeicher::aufbauen() {
    Formschrift_setzen(this);
    // All geometry is given in the form's own units, and px converts them for this dialog's
    // screen; g builds a QRect from left, top, width and height.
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
        // The label's number indexes bezeichnung_; number 2, over the year field, gets the
        // year-kind caption from anzeigen.
        bezeichnung_.at(static_cast<std::size_t>(nummer)) = w;
        return w;
    };
    // A number field with its arrow pair at its right.
    auto zahlfeld = [&](QWidget* eltern, int i, int l, int o, int b, const char* name) {
        const Zeitfeld f = static_cast<Zeitfeld>(i);
        // The field starts with the model's shown text; from then on, anzeigen keeps the two
        // alike.
        auto* feld = new QLineEdit(QString::fromStdString(m_.text(f)), eltern);
        feld->setObjectName(QString("Daten(%1)").arg(i));
        feld->setAlignment(Qt::AlignCenter);
        feld->setGeometry(g(l, o, b, 300));
        feldnamen_.at(static_cast<std::size_t>(i)) = name;
        // With the filter, Return, focus loss and Up/Down reach eventFilter before the line edit
        // handles them.
        feld->installEventFilter(this);
        auto* pfeile = new Pfeiltasten(eltern);
        pfeile->setObjectName(QString("UpDown1(%1)").arg(i));
        pfeile->setGeometry(g(l + b, o, 225, 300));
        pfeile->setFocusPolicy(Qt::NoFocus); // the field takes the arrow keys
        connect(pfeile, &Pfeiltasten::schritt, this, [this, i](bool hoch) { UpDown1_Schritt(i, hoch); });
        // Every keystroke, and every setText from anzeigen, reaches the model only as typed text;
        // nothing is committed here.
        connect(feld, &QLineEdit::textChanged, this, [this, f](const QString& t) { m_.tippen(f, t.toStdString()); });
        daten_.at(static_cast<std::size_t>(i)) = feld;
        pfeile_.at(static_cast<std::size_t>(i)) = pfeile;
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
    // Field 9 is the stored-instant number (Zeitfeld::Nummer): committing a number there loads
    // that instant.
    zahlfeld(f2, 9, 105, 255, 405, "Zeitspeichernummer");
    name_ = new QLineEdit(f2);
    name_->setObjectName("Zeitspeichername");
    name_->setGeometry(g(840, 255, 3375, 300));
    // The callback handed to the validator shows the hint under the name whenever a character is
    // refused.
    name_->setValidator(new Namenspruefer([this] { name_abgelehnt(); }, name_));
    // anzeigen after the model's name rule writes the model's name back into the field when the
    // two differ.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_.Zeitspeichername_Change(t.toStdString());
        anzeigen();
    });
    namenshinweis_ = Namenshinweis_anlegen(f2, "Namenshinweis", "Nicht speicherbares Zeichen entfernt");
    namenshinweis_->setToolTip(QString::fromUtf8(
        "Der Name wird in Kelvara.ini gespeichert: „;“, Zeilenumbrüche und Zeichen außerhalb von Windows-1252 "
        "sind darin nicht möglich."));
    namenshinweis_->setGeometry(g(840, 570, 3375, 225));

    // Calendar kind; "Automatisch" is on until an instant is loaded.
    auto* f3 = rahmen(3, "Kalendertyp", 0, 840, 1590, 1065);
    // Button ids 0, 1 and 2 match the kinds Kalendertyp_Click takes: Julian, Gregorian, automatic.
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
    // idToggled also fires for the button that turns off; only the one turning on is passed on. A
    // button checked from anzeigen lands here too, so the model hears the kind it already holds.
    connect(kalendergruppe_, &QButtonGroup::idToggled, this, [this](int i, bool an) {
        if (!an) return;
        m_.Kalendertyp_Click(i);
        anzeigen();
    });

    // Julian day and weekday.
    auto* f1 = rahmen(1, "Julianisches Datum", 1680, 840, 1905, 1065);
    julianisches_datum_ = new QLineEdit(f1);
    julianisches_datum_->setObjectName("Julianisches_Datum");
    julianisches_datum_->setToolTip(QString::fromUtf8("Eingabe mit Return abschließen"));
    julianisches_datum_->setAlignment(Qt::AlignCenter);
    julianisches_datum_->setGeometry(g(105, 255, 1695, 300));
    // Only Return in this field enters the Julian day; eventFilter lets other keys and focus loss
    // pass.
    julianisches_datum_->installEventFilter(this);
    connect(julianisches_datum_, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_.JD_tippen(t.toStdString()); });
    // This box shows the model's weekday text.
    pruefergebnis_ = kasten(f1, "Prüfergebnis", "", g(105, 660, 1695, 300));

    // Lunar date: free inputs that only name the month.
    auto* f4 = rahmen(4, "Monddatum", 0, 1890, 3585, 1170);
    beschriftung(f4, 11, "Tag", 105, 330, 540);
    zahlfeld(f4, 6, 105, 570, 315, "Mondtag");
    // The starting text equals the model's initial month name, so anzeigen finds nothing to change
    // before loading.
    mondmonatsname_ = kasten(f4, "Mondmonatsname", "Addaru arku", g(675, 570, 1035, 300));
    beschriftung(f4, 10, "Mondmonat", 1740, 330, 900);
    zahlfeld(f4, 7, 1740, 570, 315, "Mondmonat");
    beschriftung(f4, 9, "Mondjahr", 2670, 330, 855);
    zahlfeld(f4, 8, 2670, 570, 630, "Mondjahr");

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
        // The caption is 225 wider than its field, so it also spans the arrow pair. The year's
        // caption starts empty until anzeigen sets it.
        beschriftung(f0, f.i, f.text, f.links, 330, f.breite + 225);
        zahlfeld(f0, f.i, f.links, 570, f.breite, f.name);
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
    // The picture takes 420 of the button's 645 units.
    zurueck_->setIconSize(QSize(px(420, this), px(420, this)));
    zurueck_->setToolTip(QString::fromUtf8("Gespeicherten Stand aus Kelvara.ini zurückholen"));
    jetzt_ = knopf("jetzt", "jetzt", 2415);
    connect(hilfe_, &QPushButton::clicked, this, [this] { Hilfe_Click(); });
    connect(zurueck_, &QPushButton::clicked, this, [this] { zurueck_Click(); });
    connect(jetzt_, &QPushButton::clicked, this, [this] { jetzt_Click(); });

    setFixedSize(px(4335, this), px(4215, this));

    // The words of the screen reader's names, where the caption file reaches them.
    std::vector<std::string> woerter{"Bezeichnung", "Julianisches Datum", "zurück", "aufwärts", "abwärts"};
    // The field names join the words, so the caption file can rename each field for the screen
    // reader.
    for (const char* name : feldnamen_) woerter.push_back(name);
    Vorlesewoerter_anlegen(this, woerter);
    Vorlesenamen_setzen();
}

// Reads every word anew through Vorlesewort, so a later call picks up words the caption file has
// replaced; each arrow's name joins the field's name with the up or down word.
void Zeitspeicher::Vorlesenamen_setzen() {
    const auto wort = [this](const char* w) { return Vorlesewort(this, w); };
    const std::string auf = wort("aufwärts"), ab = wort("abwärts");
    for (std::size_t i = 0; i < feldnamen_.size(); ++i) {
        const std::string name = wort(feldnamen_.at(i));
        daten_.at(i)->setAccessibleName(QString::fromStdString(name));
        pfeile_.at(i)->benennen(QString::fromStdString(name), QString::fromStdString(Schrittname(name, auf)),
                                QString::fromStdString(Schrittname(name, ab)));
    }
    name_->setAccessibleName(QString::fromStdString(wort("Bezeichnung")));
    julianisches_datum_->setAccessibleName(QString::fromStdString(wort("Julianisches Datum")));
    zurueck_->setAccessibleName(QString::fromStdString(wort("zurück")));
}

void Zeitspeicher::showEvent(QShowEvent* e) {
    // The caption file is applied after the dialog is built.
    Vorlesenamen_setzen();
    QDialog::showEvent(e);
}

void Zeitspeicher::bearbeiten(int n) {
    // A number outside 1..9 opens nothing; exec blocks until done is called.
    if (n < 1 || n > 9) return;
    laden(n);
    in_den_Bildschirm(*this);
    exec();
}

void Zeitspeicher::laden(int n) {
    m_.laden(n);
    anzeigen();
}

void Zeitspeicher::done(int r) {
    // The model commits every field first, so anzeigen shows the committed results before the
    // dialog hides.
    m_.schliessen();
    namenshinweis_->hide();
    anzeigen();
    QDialog::done(r);
}

void Zeitspeicher::Daten_setzen(int i, const QString& text) {
    m_.setzen(static_cast<Zeitfeld>(i), text.toStdString());
    anzeigen();
}

void Zeitspeicher::UpDown1_Schritt(int i, bool hoch) {
    m_.schritt(static_cast<Zeitfeld>(i), hoch);
    anzeigen();
}

// Writes a widget only when its text differs. Each setText emits textChanged, which hands the text
// back to the model as typed, and for the name reruns the name rule.
void Zeitspeicher::anzeigen() {
    auto feld = [](QLineEdit* w, const std::string& text) {
        const QString t = QString::fromStdString(text);
        if (w->text() != t) w->setText(t);
    };
    auto schild = [](QLabel* w, const QString& t) {
        if (w->text() != t) w->setText(t);
    };
    for (int i = 0; i < ZEITFELDANZAHL; ++i) feld(Daten(i), m_.text(static_cast<Zeitfeld>(i)));
    feld(julianisches_datum_, m_.JD_Text());
    feld(name_, m_.Name());
    schild(mondmonatsname_, QString::fromStdString(m_.Mondmonatsname()));
    schild(pruefergebnis_, QString::fromStdString(m_.Wochentag()));
    // Before the first instant the year caption stays empty. Afterwards it takes the text of the
    // hidden label jahr_ or schaltjahr_, so a caption replaced by the caption file shows.
    if (m_.Jahresbezeichnung() != Jahresart::keine) {
        schild(Bezeichnung(2), m_.Jahresbezeichnung() == Jahresart::Gemeinjahr ? jahr_->text() : schaltjahr_->text());
    }
    const int k = m_.Kalendertyp();
    // Checking a button emits idToggled, which hands the model the kind it already holds.
    if (k >= 0) {
        kalendertyp_.at(static_cast<std::size_t>(k))->setChecked(true);
    } else if (kalendergruppe_->checkedId() != -1) {
        // A kind that was never set: no button on, which an exclusive group forbids.
        kalendergruppe_->setExclusive(false);
        for (auto* b : kalendertyp_) b->setChecked(false);
        kalendergruppe_->setExclusive(true);
    }
}

void Zeitspeicher::gewaehlt(int n) {
    // Another instant: the edit the hint spoke of has ended.
    namenshinweis_->hide();
    // Without a main window the choice goes nowhere; the hint is hidden either way.
    if (Hauptfenster* h = a_.fenster.haupt) h->Option1_waehlen(n);
}

void Zeitspeicher::geaendert() {
    // The mark follows the application's state, which the model has just updated; the main window
    // then reloads the stored instant and repaints.
    kalender_markieren(z_.gregorianisch_gilt);
    if (Hauptfenster* h = a_.fenster.haupt) {
        h->Zeitspeicher_setzen();
        h->update();
    }
}

void Zeitspeicher::benannt(const std::string& name) {
    if (Hauptfenster* h = a_.fenster.haupt) h->Speichername_setzen(name);
}

void Zeitspeicher::kalender_markieren(bool gregorianisch) {
    // The green button tells which calendar is in force; with "Automatisch"
    // chosen it tells which one applies at the instant.
    QRadioButton* gilt = kalendertyp_[gregorianisch ? 1 : 0];
    QRadioButton* andere = kalendertyp_[gregorianisch ? 0 : 1];
    // The light green needs dark text, also where the palette writes light on dark.
    QPalette p = gilt->palette();
    p.setColor(gilt->backgroundRole(), GRUEN);
    p.setColor(gilt->foregroundRole(), Qt::black);
    gilt->setPalette(p);
    // The other button copies the colours of the "Automatisch" button, which this method never
    // changes, so it returns to the plain look.
    const QPalette& grund = kalendertyp_[2]->palette();
    QPalette q = andere->palette();
    q.setColor(andere->backgroundRole(), grund.color(kalendertyp_[2]->backgroundRole()));
    q.setColor(andere->foregroundRole(), grund.color(kalendertyp_[2]->foregroundRole()));
    andere->setPalette(q);
}

void Zeitspeicher::Julianisches_Datum_eingeben() {
    m_.Julianisches_Datum_eingeben();
    anzeigen();
}

void Zeitspeicher::name_abgelehnt() {
    // The hint stays while this instant is edited.
    namenshinweis_->show();
}

void Zeitspeicher::jetzt_Click() {
    // Before any instant is loaded (number 0) the button does nothing. Ansicht_einstellen runs
    // before Kalenderdarstellung is read.
    if (m_.nummer() == 0) return;
    if (Hauptfenster* h = a_.fenster.haupt) h->Ansicht_einstellen();
    // The live clock's calendar, as the view has just been read: the main
    // window keeps the kind of the stored instant it shows.
    m_.jetzt_Click(uhr_(), z_.Kalenderdarstellung == ansicht::JULIANISCH);
    anzeigen();
}

void Zeitspeicher::zurueck_Click() {
    const int n = m_.nummer();
    // Nothing is read before an instant is loaded.
    if (n == 0) return;
    // gelesen starts as the application's copy of instant n and is handed to Zeitpunkte_lesen with
    // the program folder; the model gets the result.
    Zeitpunktdaten gelesen = z_.Zeitpunkt(n);
    Zeitpunkte_lesen(std::filesystem::path(z_.Programmordner), n, gelesen);
    m_.zurueck(gelesen);
    anzeigen();
}

void Zeitspeicher::Hilfe_Click() {
    if (kel::Hilfefenster* h = a_.fenster.hilfe) h->zeigen(hilfethema::ZEITSPEICHER);
}

bool Zeitspeicher::eventFilter(QObject* objekt, QEvent* ereignis) {
    const auto typ = ereignis->type();
    if (typ != QEvent::KeyPress && typ != QEvent::FocusOut) return QDialog::eventFilter(objekt, ereignis);
    // taste is 0 for focus loss, so eingabe is true only for a Return or Enter key press.
    const int taste = typ == QEvent::KeyPress ? static_cast<QKeyEvent*>(ereignis)->key() : 0;
    const bool eingabe = taste == Qt::Key_Return || taste == Qt::Key_Enter;

    if (objekt == julianisches_datum_) {
        // Returning false lets the line edit handle every other key; focus loss leaves the typed
        // Julian day uncommitted.
        if (!eingabe) return false;
        Julianisches_Datum_eingeben();
        return true;
    }
    for (int i = 0; i < ZEITFELDANZAHL; ++i) {
        if (objekt != daten_[static_cast<std::size_t>(i)]) continue;
        // After a commit, Return is swallowed (true); focus loss returns false, so the widget
        // still loses focus as usual.
        if (typ == QEvent::FocusOut || eingabe) {
            m_.festlegen(static_cast<Zeitfeld>(i));
            anzeigen();
            return eingabe;
        }
        // Up/Down step the field without a commit first, since the model counts typed text first.
        if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
            UpDown1_Schritt(i, taste == Qt::Key_Up);
            return true;
        }
        return false;
    }
    // Objects that are none of the filtered fields go to the base class.
    return QDialog::eventFilter(objekt, ereignis);
}

} // namespace kel
