/*
 * A modal dialog for editing one of the stored instants, numbered 1 to 9. The form is built from
 * Zeitspeicherformular, its widgets are looked up by name into the members, and einrichten wires
 * them to the model m_. The model holds each field's text, the name, the Julian date and the
 * calendar kind. Every edit goes to m_, and then anzeigen copies the model's state back into the
 * widgets, setting a text only where it differs. gewaehlt, geaendert and benannt pass changes on
 * to the main window where one exists. eventFilter turns Return and loss of focus in the fields
 * into commits.
 */
#include "fenster/Zeitspeicher.h"

#include "fenster/Ressourcen.h"
#include "fenster/Zeichensymbol.h"

#include <QCoreApplication>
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
#include "fenster/Formular.h"
#include "fenster/Zeitspeicherformular.h"
#include "fenster/Masse.h"
#include "fenster/Pfeiltasten.h"
#include "fenster/Vorlesewoerter.h"
#include "app/Vorlesenamen.h"
#include "text/Muster.h"
#include "text/Namen.h"
#include "calendar/Kalender.h"
#include "files/Einstellungen.h"
#include "text/Namenszeichen.h"
#include "fenster/Bildschirm.h"

namespace kel {

namespace {

// The mark colour of the calendar in force, used by kalender_markieren.
const QColor GRUEN(128, 255, 128);

// The "zurück" picture: a hooked arrow turning back to the left, drawn to
// whatever size and scale the button asks for.
class Zurueckpfeil : public Zeichensymbol {
public:
    // Draws in a square of the smaller side, centred in r, with every point given as a fraction of
    // that side. It strokes a hook from the top bar round a half circle to the bottom bar, then
    // fills a triangle pointing left as the head; Disabled mode draws grey. Example: r of 40×24
    // gives s = 24, with the square starting 8 pixels from the left.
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
    // Qt copies icon engines through clone; the arrow holds no state, so a fresh one is an equal
    // copy.
    QIconEngine* clone() const override { return new Zurueckpfeil; }
};

} // namespace

// bereinigt may be null. Namen_bereinigen alone decides both the cleaned name and whether the
// input was allowed.
bool Zeitspeichername_zulaessig(const QString& name, QString* bereinigt) {
    bool zulaessig = true;
    const QString rein = Namen_bereinigen(name, &zulaessig);
    if (bereinigt) *bereinigt = rein;
    return zulaessig;
}

Zeitspeicher::Zeitspeicher(Anwendung& anwendung, QWidget* parent, std::function<double()> uhr)
    : QDialog(parent), a_(anwendung), z_(anwendung.zustand), uhr_(std::move(uhr)),
      m_(z_.Zeitpunkte, z_.Kalenderart, z_.gregorianisch_gilt, z_.gebiet) {
    m_.beobachten(this);
    uhr_ = Uhr_oder_System(std::move(uhr_));
    setObjectName("Zeitspeicher");
    setWindowIcon(Fenstersymbol("Zeitspeicher"));
    setWindowTitle(QString::fromUtf8("Zeitspeicher ändern"));
    setModal(true);
    Formschrift_setzen(this);
    // Formular_bauen returns the widgets by name. Steuerelemente_merken must run before
    // einrichten, which uses every member it fills.
    Steuerelemente_merken(Formular_bauen(this, Zeitspeicherformular()));
    einrichten();
}

Zeitspeicher::~Zeitspeicher() {
    // The widgets outlive the model (they go with the base class): no focus
    // change or signal of theirs may reach it any more.
    for (QObject* kind : findChildren<QObject*>()) {
        // Every child is handled, not only the filtered fields. Removing a filter or connection
        // that was never made does nothing.
        kind->removeEventFilter(this);
        QObject::disconnect(kind, nullptr, this, nullptr);
    }
}

void Zeitspeicher::Steuerelemente_merken(const std::map<std::string, QWidget*>& w) {
    // Looks each name up with at(), which throws for a name the form lacks, and casts without a
    // check. The form must therefore give each name a widget of the member's class.
    const auto st = [&w]<class W>(W*& ziel, const QString& name) {
        ziel = static_cast<W*>(w.at(name.toStdString()));
        return ziel;
    };
    for (std::size_t i = 0; i < daten_.size(); ++i) {
        st(daten_[i], Feldname("Daten", static_cast<int>(i)));
        st(pfeile_[i], Feldname("UpDown1", static_cast<int>(i)));
    }
    for (std::size_t i = 0; i < kalendertyp_.size(); ++i) st(kalendertyp_[i], Feldname("Kalendertyp", static_cast<int>(i)));
    // The Bezeichnung labels are optional: only those the form contains are stored, and the other
    // slots are left untouched.
    for (int i = 0; i < 12; ++i)
        if (w.count(Feldname("Bezeichnung", i).toStdString()))
            st(bezeichnung_.at(static_cast<std::size_t>(i)), Feldname("Bezeichnung", i));
    st(name_, "Zeitspeichername");
    st(namenshinweis_, "Namenshinweis");
    st(julianisches_datum_, "Julianisches_Datum");
    st(pruefergebnis_, QString::fromUtf8("Prüfergebnis"));
    st(mondmonatsname_, "Mondmonatsname");
    st(jahr_, "Label(0)");
    st(schaltjahr_, "Label(1)");
    st(hilfe_, "Hilfe");
    st(zurueck_, QString::fromUtf8("zurück"));
    st(jetzt_, "jetzt");
}

void Zeitspeicher::einrichten() {
    // For each time field: the model's text, centred, and an event filter for keys and focus (see
    // eventFilter). The arrow control steps its field and typing goes to the model.
    for (int i = 0; i < ZEITFELDANZAHL; ++i) {
        const Zeitfeld f = static_cast<Zeitfeld>(i);
        QLineEdit* feld = Daten(i);
        feld->setText(QString::fromStdString(m_.text(f)));
        feld->setAlignment(Qt::AlignCenter);
        feld->installEventFilter(this);
        UpDown1(i)->setFocusPolicy(Qt::NoFocus); // the field takes the arrow keys
        connect(UpDown1(i), &Pfeiltasten::schritt, this, [this, i](bool hoch) { UpDown1_Schritt(i, hoch); });
        // Typing reaches the model at every change; the value is fixed only on Return or Enter, or
        // when the field loses focus (eventFilter).
        connect(feld, &QLineEdit::textChanged, this, [this, f](const QString& t) { m_.tippen(f, t.toStdString()); });
    }

    // The validator calls name_abgelehnt when it refuses input, which shows the hint beside the
    // name.
    name_->setValidator(new Namenspruefer([this] { name_abgelehnt(); }, name_));
    // Each name change goes to the model and redraws. anzeigen writes the field again only if the
    // model's name differs, so this settles once the two agree.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_.Zeitspeichername_Change(t.toStdString());
        anzeigen();
    });
    namenshinweis_->setTextFormat(Qt::AutoText);
    namenshinweis_->setToolTip(QCoreApplication::translate(
        "Zeitspeicher", "Der Name wird in Kelvara.ini gespeichert: „;“, Zeilenumbrüche und Zeichen außerhalb von "
                        "Windows-1252 sind darin nicht möglich."));
    Hinweis_faerben(namenshinweis_);
    namenshinweis_->hide();

    // Calendar kind; "Automatisch" is on until an instant is loaded. The
    // green mark of the calendar in force is the button's own back colour.
    kalendergruppe_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < kalendertyp_.size(); ++i) {
        kalendertyp_[i]->setAutoFillBackground(true);
        kalendergruppe_->addButton(kalendertyp_[i], static_cast<int>(i));
    }
    kalendertyp_[2]->setChecked(true);
    // Only the button switched on acts; the one the exclusive group switches off reports false and
    // is ignored.
    connect(kalendergruppe_, &QButtonGroup::idToggled, this, [this](int i, bool an) {
        if (!an) return;
        m_.Kalendertyp_Click(i);
        anzeigen();
    });

    // The Julian date is not entered while typing: JD_tippen receives each change, and only Return
    // or Enter in eventFilter enters it.
    julianisches_datum_->setToolTip(QCoreApplication::translate("Zeitspeicher", "Eingabe mit Return abschließen"));
    julianisches_datum_->setAlignment(Qt::AlignCenter);
    julianisches_datum_->installEventFilter(this);
    connect(julianisches_datum_, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_.JD_tippen(t.toStdString()); });

    // QIcon takes over the engine, which then draws the arrow at whatever size the button asks
    // for.
    zurueck_->setIcon(QIcon(new Zurueckpfeil));
    zurueck_->setIconSize(QSize(px(420, this), px(420, this)));
    zurueck_->setToolTip(QCoreApplication::translate("Zeitspeicher", "Gespeicherten Stand aus Kelvara.ini zurückholen"));
    connect(hilfe_, &QPushButton::clicked, this, [this] { Hilfe_Click(); });
    connect(zurueck_, &QPushButton::clicked, this, [this] { zurueck_Click(); });
    connect(jetzt_, &QPushButton::clicked, this, [this] { jetzt_Click(); });

    setFixedSize(px(ZEITSPEICHER_BREITE, this), px(ZEITSPEICHER_HOEHE, this));

    // The words of the screen reader's names, where the caption file reaches them.
    std::vector<std::string> woerter{"Bezeichnung", "Julianisches Datum", "zurück", "aufwärts", "abwärts"};
    // The order matters: Vorlesenamen_setzen names daten_[i] and pfeile_[i] after the i-th word of
    // ZAHLFELDWOERTER.
    woerter.insert(woerter.end(), ZAHLFELDWOERTER.begin(), ZAHLFELDWOERTER.end());
    Vorlesewoerter_anlegen(this, woerter);
    Vorlesenamen_setzen();
}

// Reads each word back from its hidden label, so a caption file that changed the labels changes
// the names. The arrows' step names are built by Schrittname from the field's name and the up or
// down word.
void Zeitspeicher::Vorlesenamen_setzen() {
    const auto wort = [this](const char* w) { return Vorlesewort(this, w); };
    const std::string auf = wort("aufwärts"), ab = wort("abwärts");
    // at() throws if there are more words than fields rather than writing past the arrays.
    for (std::size_t i = 0; i < ZAHLFELDWOERTER.size(); ++i) {
        const std::string name = wort(ZAHLFELDWOERTER.at(i));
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
    // Only numbers 1 to 9 open the dialog; any other number returns without loading or showing.
    if (n < 1 || n > 9) return;
    laden(n);
    in_den_Bildschirm(*this);
    // exec blocks until done ends the dialog.
    exec();
}

// Loads store n into the model and shows it in the widgets.
void Zeitspeicher::laden(int n) {
    m_.laden(n);
    anzeigen();
}

// Every way of closing passes here. The model is closed first, then the hint is hidden and the
// widgets are brought in line before the base ends the dialog.
void Zeitspeicher::done(int r) {
    m_.schliessen();
    namenshinweis_->hide();
    anzeigen();
    QDialog::done(r);
}

// Sets a time field through the model rather than the widget; anzeigen then shows whatever text
// the model kept.
void Zeitspeicher::Daten_setzen(int i, const QString& text) {
    m_.setzen(static_cast<Zeitfeld>(i), text.toStdString());
    anzeigen();
}

// Shared by the arrow controls and by the Up and Down keys in eventFilter.
void Zeitspeicher::UpDown1_Schritt(int i, bool hoch) {
    m_.schritt(static_cast<Zeitfeld>(i), hoch);
    anzeigen();
}

void Zeitspeicher::anzeigen() {
    // Setting a text only when it differs keeps textChanged quiet, so the model's handlers are not
    // fed back its own values.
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
    // The year label takes the common-year or leap-year caption from the labels Label(0) and
    // Label(1), so a caption file's wording is kept. With no year kind, the label keeps its last
    // text.
    if (m_.Jahresbezeichnung() != Jahresart::keine) {
        schild(Bezeichnung(2), m_.Jahresbezeichnung() == Jahresart::Gemeinjahr ? jahr_->text() : schaltjahr_->text());
    }
    // A kind of 0 or more checks that button; if it was not on yet, idToggled also hands that kind
    // to m_.Kalendertyp_Click. A negative kind clears the group.
    const int k = m_.Kalendertyp();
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
    // Without a main window the choice stays in the model alone.
    if (Hauptfenster* h = a_.fenster.haupt) h->Option1_waehlen(n);
}

void Zeitspeicher::geaendert() {
    // The green mark follows the application's gregorianisch_gilt on each change the model
    // reports, before the main window is updated.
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
    // Styles draw a radio button's label with the window text or the button
    // text colour: both are set.
    QPalette p = gilt->palette();
    p.setColor(gilt->backgroundRole(), GRUEN);
    for (const auto rolle : {QPalette::WindowText, QPalette::ButtonText}) p.setColor(rolle, Qt::black);
    gilt->setPalette(p);
    // The other button takes the colours of Automatisch, which this method never colours, so the
    // mark moves rather than spreading to both.
    const QPalette& grund = kalendertyp_[2]->palette();
    QPalette q = andere->palette();
    q.setColor(andere->backgroundRole(), grund.color(kalendertyp_[2]->backgroundRole()));
    for (const auto rolle : {QPalette::WindowText, QPalette::ButtonText}) q.setColor(rolle, grund.color(rolle));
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
    // Number 0 means no instant is loaded; then nothing happens.
    if (m_.nummer() == 0) return;
    if (Hauptfenster* h = a_.fenster.haupt) h->Ansicht_einstellen();
    // The live clock's calendar, as the view has just been read: the main
    // window keeps the kind of the stored instant it shows.
    m_.jetzt_Click(uhr_(), z_.Kalenderdarstellung == ansicht::JULIANISCH);
    anzeigen();
}

void Zeitspeicher::zurueck_Click() {
    const int n = m_.nummer();
    if (n == 0) return;
    // Starts from the instant in memory, lets Zeitpunkte_lesen overwrite it with what the settings
    // file in the program folder holds for n, and hands that to the model.
    Zeitpunktdaten gelesen = z_.Zeitpunkt(n);
    Zeitpunkte_lesen(std::filesystem::path(z_.Programmordner), n, gelesen);
    m_.zurueck(gelesen);
    anzeigen();
}

void Zeitspeicher::Hilfe_Click() {
    // Without a help window nothing opens.
    if (kel::Hilfefenster* h = a_.fenster.hilfe) h->zeigen(hilfethema::ZEITSPEICHER);
}

bool Zeitspeicher::eventFilter(QObject* objekt, QEvent* ereignis) {
    const auto typ = ereignis->type();
    // Only key presses and focus loss are handled here; everything else goes to the base.
    if (typ != QEvent::KeyPress && typ != QEvent::FocusOut) return QDialog::eventFilter(objekt, ereignis);
    // A focus loss has no key, so taste is 0 and eingabe is false.
    const int taste = typ == QEvent::KeyPress ? static_cast<QKeyEvent*>(ereignis)->key() : 0;
    const bool eingabe = taste == Qt::Key_Return || taste == Qt::Key_Enter;

    // In the Julian date field only Return or Enter acts, and the key is consumed; losing focus
    // enters nothing.
    if (objekt == julianisches_datum_) {
        if (!eingabe) return false;
        Julianisches_Datum_eingeben();
        return true;
    }
    for (int i = 0; i < ZEITFELDANZAHL; ++i) {
        if (objekt != daten_[static_cast<std::size_t>(i)]) continue;
        // A time field is committed by Return or Enter, which is consumed, or by losing focus,
        // which is passed on so the focus still moves. Up and Down step the field as its arrow
        // control does.
        if (typ == QEvent::FocusOut || eingabe) {
            m_.festlegen(static_cast<Zeitfeld>(i));
            anzeigen();
            return eingabe;
        }
        if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
            UpDown1_Schritt(i, taste == Qt::Key_Up);
            return true;
        }
        return false;
    }
    // Events of any other watched object go to the base.
    return QDialog::eventFilter(objekt, ereignis);
}

} // namespace kel
