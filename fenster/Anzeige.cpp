#include "fenster/Anzeige.h"

#include "fenster/Ressourcen.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <set>
#include <string_view>

#include "app/Bildschirmlage.h"
#include "app/Lesbarkeit.h"
#include "app/Start.h"
#include "app/Steuerelemente.h"
#include "app/Vorlesenamen.h"
#include "fenster/Bildschirm.h"
#include "fenster/Feldrahmen.h"
#include "fenster/Fensterlage.h"
#include "fenster/Formular.h"
#include "fenster/Masse.h"
#include "fenster/Meldungsfenster.h"
#include "fenster/Pfeiltasten.h"
#include "fenster/Startzeit.h"
#include "fenster/Systemgebiet.h"
#include "fenster/Vorlesewoerter.h"
#include "fenster/Wertanzeige.h"
#include "text/Ganzzahl.h"
#include "text/Namen.h"
#include "astro/Rechenfehler.h"
#include "calendar/Kalender.h"
#include "timememory/Zeitschritt.h"

namespace kel {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Text colours of the descriptive texts: live clock or stored instant, by calendar.
const QColor LIVE_GREGORIANISCH(120, 70, 0);
const QColor LIVE_JULIANISCH(0, 150, 0);
const QColor GESPEICHERT_GREGORIANISCH(200, 0, 0);
const QColor GESPEICHERT_JULIANISCH(0, 0, 150);

void textfarbe(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, farbe);
    w->setPalette(p);
}

} // namespace

Anzeige::Anzeige(Anwendung& anwendung, std::function<double()> uhr, Meldungen* meldungen, QWidget* parent)
    : QMainWindow(parent), a_(anwendung), z_(anwendung.zustand),
      uhr_(Uhr_oder_System(std::move(uhr))), meldungen_(meldungen) {
    if (!meldungen_) {
        eigene_meldungen_ = std::make_unique<Meldungsfenster>();
        meldungen_ = eigene_meldungen_.get();
    }
    setObjectName("Anzeige");
    lage_ = std::make_unique<Fensterlage>(*this);
    setWindowIcon(Fenstersymbol("Anzeige"));
    aufbauen();
    menue_aufbauen();
    connect(&timer_, &QTimer::timeout, this, &Anzeige::Timer1_Timer);
    Startzeit_melden(this);
}

Anzeige::~Anzeige() = default;

void Anzeige::aufbauen() {
    auto* mitte = new QWidget(this);
    mitte->setObjectName("Anzeige_Mitte");
    Formschrift_setzen(mitte);

    // The boxes holding fields of the tick, whose labels change while the clock runs.
    std::set<std::string> feldrahmen;
    for (const Steuerelement& s : Steuerelemente())
        for (const auto& [feld, mitglied] : Feldliste())
            if (s.art == Steuerart::Wert && std::string_view(s.name) == feld) feldrahmen.insert(s.eltern);

    const auto eigen = [&feldrahmen](const Steuerelement& s, QWidget* e) -> QWidget* {
        if (s.art == Steuerart::Rahmen && feldrahmen.count(s.name)) return new Feldrahmen(QString::fromUtf8(s.text), e);
        return nullptr;
    };
    const std::map<std::string, QWidget*> w = Formular_bauen(mitte, Steuerelemente(), eigen);
    for (const Steuerelement& s : Steuerelemente()) {
        QWidget* st = w.at(s.name);
        const QString name = QString::fromUtf8(s.name);
        switch (s.art) {
        case Steuerart::Rahmen: rahmen_[Feldindex(name, "Frame")] = static_cast<QGroupBox*>(st); break;
        case Steuerart::Wert:
            // The colour scheme of the frames must not reach the values:
            // they get their own colour in Farben_anwenden. A value label
            // keeps its place whatever its text: fixed, a new text asks for
            // no layout pass, only for the label's repaint.
            felder_labels_[s.name] = static_cast<Wertanzeige*>(st);
            st->setFixedSize(st->size());
            break;
        case Steuerart::Text:
        case Steuerart::Quelle: label_[Feldindex(name, "Label")] = static_cast<QLabel*>(st); break;
        case Steuerart::Option:
            option1_.at(static_cast<std::size_t>(Feldindex(name, "Option1"))) = static_cast<QRadioButton*>(st);
            break;
        case Steuerart::Knopf: zeitspeicher_aendern_ = static_cast<QPushButton*>(st); break;
        case Steuerart::Pfeile: {
            const int index = Feldindex(name, QString::fromUtf8("Zeitveränderung"));
            connect(static_cast<Pfeiltasten*>(st), &Pfeiltasten::schritt, this,
                    [this, index](bool hoch) { Zeitveraenderung_Change(index, hoch); });
            break;
        }
        default: break;
        }
    }
    // The words of the screen reader's names that no caption of the window says.
    std::vector<std::string> woerter = Eigene_Woerter();
    woerter.insert(woerter.end(), {"Zeitspeicher", "aufwärts", "abwärts"});
    Vorlesewoerter_anlegen(mitte, woerter);

    speichername_ = felder_labels_.at("Speichername");
    felder_labels_.erase("Speichername"); // not a field of the tick
    speichername_->hide();
    zeitspeicher_aendern_->hide();
    connect(zeitspeicher_aendern_, &QPushButton::clicked, this, &Anzeige::Zeitspeicher_aendern_Click);

    option1_gruppe_ = new QButtonGroup(this);
    for (int i = 0; i < 10; ++i) option1_gruppe_->addButton(option1_.at(static_cast<std::size_t>(i)), i);
    option1_.at(0)->setChecked(true);
    // idToggled runs also when code switches a button on, and only on a change.
    connect(option1_gruppe_, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (an) Option1_Click(id);
    });

    // A click anywhere in a frame of the sun or moon quarter opens its picture.
    for (auto& [nummer, r] : rahmen_) {
        if (nummer < 30 || nummer > 49) continue;
        r->installEventFilter(this);
        for (QLabel* l : r->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) l->installEventFilter(this);
    }

    mitte->setFixedSize(px(ANZEIGE_BREITE, this), px(ANZEIGE_HOEHE, this));
    setCentralWidget(mitte);
    Farben_anwenden();
    Tabfolge_setzen();
    Vorlesenamen_setzen();
}

void Anzeige::menue_aufbauen() {
    QMenuBar* leiste = menuBar();
    leiste->setObjectName("Menüleiste");
    auto menue = [this](QWidget* eltern, const char* name, const char* titel) {
        auto* m = new QMenu(QString::fromUtf8(titel), eltern);
        m->setObjectName(QString::fromUtf8(name));
        m->menuAction()->setObjectName(QString::fromUtf8(name));
        return m;
    };
    auto punkt = [](QMenu* m, const char* name, const char* titel, QKeySequence taste = {},
                        bool markierbar = false) {
        QAction* a = m->addAction(QString::fromUtf8(titel));
        a->setObjectName(QString::fromUtf8(name));
        a->setShortcut(taste);
        a->setCheckable(markierbar);
        return a;
    };

    QMenu* datei = menue(leiste, "Datei", "&Datei");
    leiste->addMenu(datei);
    connect(punkt(datei, "speichern", "nur &speichern"), &QAction::triggered, this, [this] { speichern_Click(); });
    connect(punkt(datei, "exportieren", "&Ereignisse exportieren …", QKeySequence("Ctrl+E")), &QAction::triggered, this,
            [this] {
                if (!a_.fenster.ereignisexport) return;
                Vordergrund_loesen();
                a_.fenster.ereignisexport->modal_zeigen();
                Vordergrund_einstellen();
            });
    connect(punkt(datei, "beenden", "nur &beenden"), &QAction::triggered, this, [this] { close(); });
    connect(punkt(datei, "beenden_und_speichern", "beenden &und speichern"), &QAction::triggered, this,
            &Anzeige::beenden_und_speichern_Click);

    QAction* ort = leiste->addAction(QString::fromUtf8("&Ort"));
    ort->setObjectName("Ort");
    connect(ort, &QAction::triggered, this, &Anzeige::Ort_Click);

    QMenu* ansicht = menue(leiste, "Ansicht", "&Ansicht");
    leiste->addMenu(ansicht);
    // The pairs are exclusive; their handlers run on the user's choice only
    // (triggered), while Ansicht_einstellen sets the marks without running them.
    auto paar = [this](QAction* a, QAction* b) {
        auto* g = new QActionGroup(this);
        g->addAction(a);
        g->addAction(b);
        g->setExclusive(true);
    };
    QMenu* kalender = menue_.kalender = menue(ansicht, "leer4", "&Kalender");
    ansicht->addMenu(kalender);
    QAction* jul = menue_.julianisch = punkt(kalender, "julianisch", "&Julianisch", QKeySequence("Ctrl+J"), true);
    QAction* greg = menue_.gregorianisch = punkt(kalender, "gregorianisch", "&Gregorianisch", QKeySequence("Ctrl+G"), true);
    paar(jul, greg);
    connect(jul, &QAction::triggered, this, [this] { Kalender_Click(ansicht::JULIANISCH); });
    connect(greg, &QAction::triggered, this, [this] { Kalender_Click(ansicht::GREGORIANISCH); });

    QMenu* winkel = menue(ansicht, "leer2", "&Winkeldarstellung");
    ansicht->addMenu(winkel);
    QAction* dez = menue_.dezimal = punkt(winkel, "dezimal", "&dezimal", QKeySequence(Qt::Key_F3), true);
    QAction* sex = menue_.sexagesimal = punkt(winkel, "sexagesimal", "&sexagesimal", QKeySequence(Qt::Key_F2), true);
    paar(dez, sex);
    connect(dez, &QAction::triggered, this, [this] { Winkel_Click(ansicht::DEZIMAL); });
    connect(sex, &QAction::triggered, this, [this] { Winkel_Click(ansicht::SEXAGESIMAL); });

    connect(punkt(ansicht, "Sonne", "&Sonnenbild", QKeySequence("Ctrl+S")), &QAction::triggered, this, [this] {
        if (a_.fenster.sonnenbild) a_.fenster.sonnenbild->zeigen();
    });
    connect(punkt(ansicht, "Mond", "&Mondbild", QKeySequence("Ctrl+M")), &QAction::triggered, this, [this] {
        if (a_.fenster.mondbild) a_.fenster.mondbild->zeigen();
    });

    QMenu* phase = menue(ansicht, "leer5", "Mond&phasendarstellung");
    ansicht->addMenu(phase);
    QAction* pw = menue_.phasenwinkel = punkt(phase, "Phasenwinkel", "Phasen&winkel", QKeySequence("Ctrl+W"), true);
    QAction* pf = menue_.phasenflaeche = punkt(phase, "Phasenfläche", "Phasen&fläche", QKeySequence("Ctrl+F"), true);
    paar(pw, pf);
    pw->setChecked(true);
    connect(pw, &QAction::triggered, this, [this] { Phase_Click(ansicht::WINKEL); });
    connect(pf, &QAction::triggered, this, [this] { Phase_Click(ansicht::FLAECHE); });

    // A checkable action has flipped its mark when triggered runs: the new
    // mark is the user's choice.
    QAction* vorn = menue_.vordergrund = punkt(ansicht, "immer_im_Vordergrund", "immer im &Vordergrund", QKeySequence(Qt::Key_F12), true);
    vorn->setChecked(true);
    connect(vorn, &QAction::triggered, this, [this](bool an) {
        z_.Vordergrund = an ? ansicht::JA : ansicht::NEIN;
        Vordergrund_einstellen();
    });

    QMenu* hilfe = menue(leiste, "leer3", "&Hilfe");
    leiste->addMenu(hilfe);
    connect(punkt(hilfe, "Hilfe", "&Hilfe zu Kelvara"), &QAction::triggered, this, &Anzeige::Hilfe_Click);
    connect(punkt(hilfe, "Info", "&Info über Kelvara"), &QAction::triggered, this, &Anzeige::Info_Click);
}

QLabel* Anzeige::Feld(const std::string& name) const {
    const auto it = felder_labels_.find(name);
    return it == felder_labels_.end() ? nullptr : it->second;
}

QGroupBox* Anzeige::Rahmen(int nummer) const {
    const auto it = rahmen_.find(nummer);
    return it == rahmen_.end() ? nullptr : it->second;
}

QLabel* Anzeige::Beschriftung(int nummer) const {
    const auto it = label_.find(nummer);
    return it == label_.end() ? nullptr : it->second;
}

QRadioButton* Anzeige::Option1(int nummer) const {
    return nummer >= 0 && nummer <= 9 ? option1_.at(static_cast<std::size_t>(nummer)) : nullptr;
}

QAction* Anzeige::Menuepunkt(const std::string& name) const {
    const QString n = QString::fromStdString(name);
    // A menu's own action carries the menu's name too; only items count here.
    for (QAction* a : menuBar()->findChildren<QAction*>(n))
        if (!a->menu()) return a;
    return nullptr;
}

QMenu* Anzeige::Menue(const std::string& name) const {
    return menuBar()->findChild<QMenu*>(QString::fromStdString(name));
}

void Anzeige::Form_Load() {
    Einstellungen_lesen();
    Uhr_und_Orte_stellen();
    Vordergrund_einstellen();
    Live_Uhr_starten();
    Beschriftungen_anwenden();
    Ansicht_einstellen();
}

void Anzeige::Einstellungen_lesen() {
    // The composition root decided the program folder.
    setWindowTitle(QString("%1 Version %2").arg(PRODUKTNAME, VERSION));
    const Startergebnis start =
        Starten(z_, Systemgebiet(), a_.zustand.Programmordner, *meldungen_, a_.fehlende_einstellungen_melden);
    a_.einstellungen_fehlerhaft = start.einstellungen_fehlerhaft;
    Position_anwenden(start.position);
}

void Anzeige::Uhr_und_Orte_stellen() {
    // The instant and the calendar in force are known before any zone row is
    // evaluated: a row evaluated for another instant or calendar would show a
    // wrong offset and wrong switch dates until the next full minute.
    kel::Ansicht_einstellen(z_);
    Uhr_stellen(z_, a_.zeilen, uhr_());
    // First reset: the places dialog loads its rows from the place list
    // (loading switches its notation once).
    if (a_.fenster.orte) a_.fenster.orte->Ruecksetzen_Click();
}

void Anzeige::Live_Uhr_starten() {
    // Uhr_stellen chose the live clock (no stored instant); switching to it
    // reads the clock anew, evaluates the selected place's zone for that
    // instant and starts the tick.
    Zeitspeicher_setzen();
    // Second reset: the dialog's rows are evaluated for the instant the live
    // clock now shows, and its notation switches back to the one loading
    // found.
    if (a_.fenster.orte) a_.fenster.orte->Ruecksetzen_Click();
}

void Anzeige::Beschriftungen_anwenden() {
    // The caption file replaces the built-in captions of every window; the
    // tick reads some of its words from hidden labels.
    if (beschriftungen_aktion) beschriftungen_aktion();
    Beschriftungsquellen_lesen();
    Vorlesenamen_setzen(); // the captions as the caption file left them
}

void Anzeige::Position_anwenden(const Fensterposition& pos) {
    start_position_ = pos;
    // Both coordinates or none: a file without them keeps the position the
    // window system chooses. A coordinate that is not a finite number or
    // lies beyond any screen (a million pixels) counts as missing.
    const auto pixel = [](const std::optional<float>& twips, int dpi) -> std::optional<int> {
        if (!twips) return std::nullopt;
        const std::optional<int> p = Ganzzahl<int>(std::round(px_aus_twips(*twips, dpi)));
        if (!p || std::abs(*p) > 1000000) return std::nullopt;
        return p;
    };
    const std::optional<int> x = pixel(pos.links, logicalDpiX());
    const std::optional<int> y = pixel(pos.oben, logicalDpiY());
    if (!pos.gelesen || !x || !y) return;
    // The file keeps the frame's corner. Window managers frame a window only
    // once it is shown, and some put the client area at a position asked for
    // before (openbox does): the frame is brought to the corner when the
    // window manager has told it, and onto a screen if it would lie off
    // (a monitor unplugged since, or another scale factor).
    lage_->wuenschen(QPoint(*x, *y));
}

Fensterposition Anzeige::Position_zum_Speichern() const {
    // Where a window system does not tell windows their place on the screen
    // (Wayland), or has not told the frame, what the file held is kept
    // rather than a made-up position.
    if (!globale_positionen()) return start_position_;
    const std::optional<QPoint> ecke = lage_->Rahmenecke();
    if (!ecke) return start_position_;
    Fensterposition p;
    p.links = static_cast<float>(twips_aus_px(ecke->x(), logicalDpiX()));
    p.oben = static_cast<float>(twips_aus_px(ecke->y(), logicalDpiY()));
    p.gelesen = true;
    return p;
}

void Anzeige::Beschriftungsquellen_lesen() {
    a_.beschriftungen.Label27 = label_.at(27)->text().toStdString();
    a_.beschriftungen.Label28 = label_.at(28)->text().toStdString();
    a_.beschriftungen.Label29 = label_.at(29)->text().toStdString();
    a_.beschriftungen.Label30 = label_.at(30)->text().toStdString();
}

void Anzeige::update() { Timer1_Timer(); }

void Anzeige::Timer1_Timer() {
    // The tick writes into a copy: a computation fault leaves every field as
    // it was, and the clock goes on with the next tick. Only the fault type of
    // the computation is caught; anything else is a programming error.
    // Assigned, not constructed: the strings reuse their buffers tick after tick.
    neu_ = felder_;
    Taktumgebung u{a_.zeilen, a_.beschriftungen, neu_};
    try {
        kel::Timer1_Timer(z_, uhr_(), u);
    } catch (const Rechenfehler&) {
        return;
    }
    std::swap(felder_, neu_);
    anzeigen();
    if (u.zone_geaendert && a_.fenster.orte) a_.fenster.orte->Zeitzone_geaendert(z_.Ortsnummer);
    try {
        if (u.auftrag.sonnenbild && a_.fenster.sonnenbild) a_.fenster.sonnenbild->Ahnert(u.auftrag.jd);
        if (u.auftrag.mondschatten && a_.fenster.mondbild) a_.fenster.mondbild->Schatten(u.auftrag.phase);
        // While the live clock runs, the stored instants are made ready for
        // a switch, once after each change of what they depend on.
        if (u.selten_gelaufen && z_.Zeitspeichernummer == 0)
            Zeitmaschine_vorbereiten(z_, a_.zeilen, uhr_(), a_.vorbereitet);
    } catch (const Rechenfehler&) {
        // A picture that cannot be computed keeps its last drawing; a stored
        // instant that cannot is computed when it is shown.
    }
}

void Anzeige::anzeigen() {
    for (const auto& [name, mitglied] : Feldliste()) {
        const std::string& text = felder_.*mitglied;
        std::string& alt = angezeigt_.*mitglied;
        if (text == alt) continue;
        alt = text;
        const auto l = felder_labels_.find(name);
        if (l != felder_labels_.end()) l->second->zeigen(q(text));
    }
    for (const auto& [nummer, text] : {std::pair{13, &Feldtexte::Frame13}, std::pair{20, &Feldtexte::Frame20},
                                       std::pair{48, &Feldtexte::Frame48}}) {
        Titel_setzen(rahmen_.at(nummer), q(felder_.*text));
    }
}

void Anzeige::Ansicht_einstellen() {
    Ansicht_anwenden();
    Timer1_Timer();
}

void Anzeige::Ansicht_anwenden() {
    kel::Ansicht_einstellen(z_);
    Menuemarken_setzen();
}

void Anzeige::Menuemarken_setzen() {
    Phasenmarken_setzen();
    const bool dezimal = z_.Winkeldarstellung == ansicht::DEZIMAL;
    menue_.dezimal->setChecked(dezimal);
    menue_.sexagesimal->setChecked(!dezimal);
    const bool julianisch = z_.Kalenderdarstellung == ansicht::JULIANISCH;
    menue_.julianisch->setChecked(julianisch);
    menue_.gregorianisch->setChecked(!julianisch);
}

void Anzeige::Phasenmarken_setzen() {
    const bool winkel = z_.Mondphasendarstellung == ansicht::WINKEL;
    menue_.phasenwinkel->setChecked(winkel);
    menue_.phasenflaeche->setChecked(!winkel);
}

void Anzeige::Kalender_Click(const char* darstellung) {
    z_.Kalenderdarstellung = darstellung;
    Ansicht_einstellen();
    Zeitspeicher_setzen();
    Timer1_Timer();
}

void Anzeige::Winkel_Click(const char* darstellung) {
    z_.Winkeldarstellung = darstellung;
    Ansicht_einstellen();
}

void Anzeige::Phase_Click(const char* darstellung) {
    z_.Mondphasendarstellung = darstellung;
    Phasenmarken_setzen();
    Timer1_Timer();
}

bool Anzeige::im_Vordergrund() const {
    const Qt::WindowFlags f = windowHandle() ? windowHandle()->flags() : windowFlags();
    return f.testFlag(Qt::WindowStaysOnTopHint);
}

namespace {
// Stay-on-top without moving or hiding the window: QWidget::setWindowFlag
// would hide a visible window and recreate it, so once the window exists on
// screen its QWindow carries the flag.
void oben_halten(QWidget* w, bool an) {
    if (QWindow* h = w->windowHandle()) {
        if (h->flags().testFlag(Qt::WindowStaysOnTopHint) != an) h->setFlag(Qt::WindowStaysOnTopHint, an);
    } else {
        w->setWindowFlag(Qt::WindowStaysOnTopHint, an);
    }
}
} // namespace

void Anzeige::Vordergrund_einstellen() {
    const bool an = z_.Vordergrund == ansicht::JA;
    if (!an) z_.Vordergrund = ansicht::NEIN;
    menue_.vordergrund->setChecked(an);
    oben_halten(this, an);
}

void Anzeige::Vordergrund_loesen() { oben_halten(this, false); }

void Anzeige::Option1_waehlen(int n) {
    if (QRadioButton* o = Option1(n)) o->setChecked(true);
}

void Anzeige::Speichername_setzen(const std::string& name) {
    speichername_->zeigen(q(name));
    Speicherknoepfe_benennen();
}

void Anzeige::Option1_Click(int index) {
    z_.Zeitspeichernummer = index;
    Zeitspeicher_setzen();
    Timer1_Timer();
}

void Anzeige::Zeitspeicher_setzen() {
    const Zeitmaschinenwechsel w = Zeitmaschine_stellen(z_, a_.zeilen, uhr_());
    QMenu* kalender = menue_.kalender;
    QColor farbe;
    if (!w.live) {
        timer_.stop();
        speichername_->show();
        zeitspeicher_aendern_->show();
        // The menu and its shortcuts: a disabled menu alone leaves Ctrl+J and Ctrl+G alive.
        kalender->setEnabled(false);
        for (QAction* a : kalender->actions()) a->setEnabled(false);
        speichername_->zeigen(q(z_.Zeitpunkt(z_.Zeitspeichernummer).Name));
        farbe = w.gregorianisch ? GESPEICHERT_GREGORIANISCH : GESPEICHERT_JULIANISCH;
    } else {
        Menuemarken_setzen();
        if (w.zone_geaendert && a_.fenster.orte) a_.fenster.orte->Zeitzone_geaendert(z_.Ortsnummer);
        Timer1_Timer();
        farbe = w.gregorianisch ? LIVE_GREGORIANISCH : LIVE_JULIANISCH;
        timer_.setInterval(200);
        if (!timer_.isActive()) timer_.start();
        speichername_->hide();
        zeitspeicher_aendern_->hide();
        kalender->setEnabled(true);
        for (QAction* a : kalender->actions()) a->setEnabled(true);
        z_.Neuberechnung = true;
    }
    faerben(farbe);
    Speicherknoepfe_benennen();
}

void Anzeige::faerben(const QColor& farbe) {
    farbe_ = farbe;
    Farben_anwenden();
}

void Anzeige::Zeitveraenderung_Change(int index, bool hoch) {
    const int n = z_.Zeitspeichernummer;
    if (n < 1 || n > 9) return;
    Zeitpunktdaten& zp = z_.Zeitpunkt(n);
    const std::optional<double> neu = Zeitschritt(zp.JD, index, hoch, z_.gregorianisch_gilt);
    if (!neu) return;
    zp.JD = *neu;
    if (a_.fenster.orte)
        a_.fenster.orte->Ruecksetzen_Click();
    else
        Timer1_Timer();
    Zeitspeicher_setzen();
}

void Anzeige::Zeitspeicher_aendern_Click() {
    const int n = z_.Zeitspeichernummer;
    if (n == 0 || !a_.fenster.zeitspeicher) return;
    Vordergrund_loesen();
    a_.fenster.zeitspeicher->bearbeiten(n);
    Vordergrund_einstellen();
}

void Anzeige::Frame_Click(int index) {
    if (index >= 40 && index <= 49) {
        if (a_.fenster.mondbild) a_.fenster.mondbild->zeigen();
    } else if (index >= 30 && index <= 39) {
        if (a_.fenster.sonnenbild) a_.fenster.sonnenbild->zeigen();
    }
}

bool Anzeige::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        // The frame of the control clicked: the control itself, or the frame holding the label.
        QObject* o = objekt;
        while (o && Feldindex(o->objectName(), "Frame") < 0) o = o->parent();
        if (o) Frame_Click(Feldindex(o->objectName(), "Frame"));
        return true; // handled here; the frames around it must not see the click again
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Anzeige::Ort_Click() {
    if (!a_.fenster.orte) return;
    Vordergrund_loesen();
    a_.fenster.orte->Ruecksetzen_Click();
    a_.fenster.orte->modal_zeigen();
    Vordergrund_einstellen();
}

void Anzeige::Info_Click() {
    if (!a_.fenster.info) return;
    Vordergrund_loesen();
    a_.fenster.info->modal_zeigen();
    Vordergrund_einstellen();
}

void Anzeige::Hilfe_Click() {
    if (a_.fenster.hilfe) a_.fenster.hilfe->zeigen(hilfethema::UHR);
}

bool Anzeige::speichern_Click() { return !speichern_aktion || speichern_aktion(); }

void Anzeige::beenden_und_speichern_Click() {
    // A failed save keeps the program open, so nothing the user changed is lost.
    if (speichern_Click()) close();
}

void Anzeige::closeEvent(QCloseEvent* e) {
    // Closing the clock ends the program whatever else is open. The event
    // loop is left directly: QApplication::quit() would first ask every
    // other window to close, and any refusal would cancel the end.
    timer_.stop();
    e->accept();
    QCoreApplication::exit(0);
}

namespace {
Rgb rgb(const QColor& c) { return {c.red(), c.green(), c.blue()}; }
QColor farbe_aus(Rgb c) { return QColor(c.r, c.g, c.b); }
// Styles shade the inside of a frame a little (Fusion: about 1 % per frame,
// and the window nests frames two deep), so the texts keep a tenth more than
// the least contrast against the window's own background.
constexpr double RAHMENKONTRAST = MINDESTKONTRAST * 1.1;
} // namespace

void Anzeige::Farben_anwenden() {
    // Every text of the window stands on the window's background: the frames
    // and the labels draw none of their own. The window's own palette, since
    // on a change of the desktop's palette the window learns it before its children.
    const QPalette grundpalette = palette();
    const Rgb grund = rgb(grundpalette.color(QPalette::Window));
    const QColor wert = farbe_aus(lesbar(rgb(grundpalette.color(QPalette::WindowText)), grund, RAHMENKONTRAST));
    if (wert != gezeigte_wertfarbe_) {
        gezeigte_wertfarbe_ = wert;
        for (auto& [name, l] : felder_labels_) textfarbe(l, wert);
        if (speichername_) textfarbe(speichername_, wert);
    }
    if (!farbe_.isValid()) return;
    const QColor schema = farbe_aus(lesbar(rgb(farbe_), grund, RAHMENKONTRAST));
    if (schema == gezeigte_farbe_) return;
    gezeigte_farbe_ = schema;
    for (auto& [nummer, r] : rahmen_) textfarbe(r, schema);
    for (auto& [nummer, l] : label_) textfarbe(l, schema);
    for (QRadioButton* o : option1_) textfarbe(o, schema);
}

void Anzeige::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // A desktop switching between light and dark while the clock runs.
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::ApplicationPaletteChange ||
        e->type() == QEvent::StyleChange)
        Farben_anwenden();
}

void Anzeige::Vorlesenamen_setzen() {
    QWidget* mitte = centralWidget();
    if (!mitte) return;
    const Beschriftung_von beschriftung = [mitte](const std::string& name) -> std::optional<std::string> {
        QWidget* w = mitte->findChild<QWidget*>(q(name));
        if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().toStdString();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
        return std::nullopt;
    };
    for (auto& [name, l] : felder_labels_)
        if (const auto n = Wertname(name, beschriftung)) l->setAccessibleName(q(*n));
    if (const auto n = Wertname("Speichername", beschriftung)) speichername_->setAccessibleName(q(*n));
    // Each step control is named by the label beside it, in its container,
    // and each of its arrows by that unit and its direction.
    const std::string auf = Vorlesewort(mitte, "aufwärts"), ab = Vorlesewort(mitte, "abwärts");
    for (Pfeiltasten* p : mitte->findChildren<Pfeiltasten*>()) {
        const QLabel* l = p->parentWidget() ? p->parentWidget()->findChild<QLabel*>() : nullptr;
        if (!l) continue;
        const std::string einheit = l->text().toStdString();
        p->benennen(l->text(), q(Schrittname(einheit, auf)), q(Schrittname(einheit, ab)));
    }
    Speicherknoepfe_benennen();
}

void Anzeige::Speicherknoepfe_benennen() {
    const std::string wort = Vorlesewort(centralWidget(), "Zeitspeicher");
    for (int n = 0; n <= 9; ++n) {
        QRadioButton* o = option1_.at(static_cast<std::size_t>(n));
        const std::string name = n == 0 ? std::string() : z_.Zeitpunkt(n).Name;
        Vorlesename_setzen(o, q(Speicherknopfname(n, o->text().toStdString(), name, wort)));
    }
}

void Anzeige::Tabfolge_setzen() {
    std::vector<QWidget*> folge(option1_.begin(), option1_.end());
    for (const Steuerelement& s : Steuerelemente())
        if (s.art == Steuerart::Pfeile)
            if (auto* p = centralWidget()->findChild<Pfeiltasten*>(QString::fromUtf8(s.name))) folge.push_back(p);
    folge.push_back(zeitspeicher_aendern_);
    for (std::size_t k = 1; k < folge.size(); ++k) QWidget::setTabOrder(folge[k - 1], folge[k]);
}

} // namespace kel
