#include "places/gui/Orte.h"

#include "app/gui/Ressourcen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QSpinBox>
#include <QStringListModel>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/Lesbarkeit.h"
#include "app/Vorlesenamen.h"
#include "app/gui/Formular.h"
#include "app/gui/Masse.h"
#include "app/gui/Systemgebiet.h"
#include "app/gui/Vorlesewoerter.h"
#include "app/gui/Wertanzeige.h"
#include "text/Namenszeichen.h"
#include "app/gui/Bildschirm.h"
#include "places/Zonenwahl.h"

namespace kel {

namespace {

const char* const HINWEIS_NAME =
    "Ortsnamen können kein \";\", keinen Zeilenumbruch und keine Zeichen außerhalb von Windows-1252 enthalten.";

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

Orte::Orte(Anwendung& anwendung, QWidget* parent)
    : QDialog(parent), a_(anwendung), z_(anwendung.zustand),
      m_(Ortsbestand{.orte = z_.Ortsliste,
                     .ortsnummer = z_.Ortsnummer,
                     .zeilen = a_.zeilen,
                     .zonen = z_.Zeitzonen,
                     .gebiet = z_.gebiet,
                     .neuberechnung = z_.Neuberechnung},
         *this) {
    setObjectName("Orte");
    setWindowTitle(QString::fromUtf8("Orte eingeben und auswählen"));
    setWindowIcon(Fenstersymbol("Orte"));
    setModal(true);
    aufbauen();
    anzeigen();
    Vorlesenamen_setzen();
}

Orte::~Orte() {
    // The widgets outlive the table (they go with the base class): no signal
    // of theirs may reach it any more.
    for (QObject* kind : findChildren<QObject*>()) QObject::disconnect(kind, nullptr, this, nullptr);
}

void Orte::aufbauen() {
    Formschrift_setzen(this);

    auto* gitter = new QGridLayout;
    gitter->setHorizontalSpacing(px(90, this));
    gitter->setVerticalSpacing(px(45, this));

    auto ueberschrift = [this](int index, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QString("Label(%1)").arg(index));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        return l;
    };
    // Column order: choice, name, longitude, latitude, zone, offset, summer, winter.
    QLabel* wahl = ueberschrift(0, "Aus- wahl");
    wahl->setWordWrap(true);
    wahl->setMaximumWidth(px(540, this));
    gitter->addWidget(wahl, 0, 0, 2, 1);
    gitter->addWidget(ueberschrift(1, "Ortsbezeichnung"), 0, 1, 2, 1);
    gitter->addWidget(ueberschrift(2, "geogr. Koordinaten"), 0, 2, 1, 2);
    // The sign convention, said where the longitude is typed.
    auto* laengenkopf = new QHBoxLayout;
    laengenkopf->setSpacing(px(60, this));
    laengenkopf->addStretch();
    laengenkopf->addWidget(ueberschrift(3, "Länge"));
    laengenhinweis_ = new QLabel(QString::fromUtf8("(westl. positiv)"), this);
    laengenhinweis_->setObjectName("Laengenhinweis");
    laengenhinweis_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    laengenhinweis_->setToolTip(QString::fromUtf8("Westliche Längen positiv, östliche negativ: München -11,58"));
    laengenkopf->addWidget(laengenhinweis_);
    laengenkopf->addStretch();
    gitter->addLayout(laengenkopf, 1, 2);
    // The words the rows read back, hidden here so that a caption file can replace them.
    for (const char* wort : {"östl.", "westl."}) {
        auto* w = new QLabel(QString::fromUtf8(wort), this);
        w->setObjectName(QString::fromUtf8("Laengenseite_") + QString::fromUtf8(wort));
        w->hide();
    }
    for (const char* wort : {HINWEIS_VORZEICHEN, HINWEIS_ZONE}) {
        auto* w = new QLabel(QString::fromUtf8(wort), this);
        w->setObjectName(QString::fromUtf8("Laengenzweifel_") + QString::fromUtf8(wort));
        w->hide();
    }
    gitter->addWidget(ueberschrift(4, "Breite"), 1, 3);
    auto* zonenkopf = new QHBoxLayout;
    zonenkopf->setSpacing(px(60, this));
    zonenkopf->addStretch();
    QLabel* zonen = ueberschrift(5, "Zeitzonen:");
    zonenkopf->addWidget(zonen);
    zeitzonenanzahl_ = new QLabel(this);
    zeitzonenanzahl_->setObjectName("Zeitzonenanzahl");
    zeitzonenanzahl_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    zonenkopf->addWidget(zeitzonenanzahl_);
    zonenkopf->addStretch();
    gitter->addLayout(zonenkopf, 0, 4, 2, 1, Qt::AlignBottom);
    gitter->addWidget(ueberschrift(6, "gegen UTC"), 0, 5, 2, 1);
    gitter->addWidget(ueberschrift(7, "Umschaltzeitpunkt auf"), 0, 6, 1, 2);
    gitter->addWidget(ueberschrift(8, "Sommerzeit"), 1, 6);
    gitter->addWidget(ueberschrift(9, "Winterzeit"), 1, 7);

    auto statusfeld = [this](const QString& name, int breite_twips, Qt::Alignment ausrichtung) {
        auto* l = new Wertanzeige(this);
        l->setObjectName(name);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setMinimumWidth(px(breite_twips, this));
        l->setAlignment(ausrichtung | Qt::AlignVCenter);
        return l;
    };

    auswahl_ = new QButtonGroup(this);
    auswahl_->setExclusive(true);
    for (int i = 1; i <= 10; ++i) {
        Zeile& r = zeilen_[static_cast<std::size_t>(i - 1)];
        const int reihe = i + 1;
        const QString n = QString("(%1)").arg(i);

        r.option = new QRadioButton(this);
        r.option->setObjectName("Option1" + n);
        auswahl_->addButton(r.option, i);
        gitter->addWidget(r.option, reihe, 0, Qt::AlignCenter);

        r.name = new QLineEdit(this);
        r.name->setObjectName("Ortsname" + n);
        r.name->setMinimumWidth(px(2400, this));
        r.name->setValidator(new Namenspruefer([this] { Namen_abgewiesen(); }, r.name));
        gitter->addWidget(r.name, reihe, 1);

        r.laenge = new QLineEdit(this);
        r.laenge->setObjectName(QString::fromUtf8("Ortslänge") + n);
        r.laenge->setMinimumWidth(px(1620, this));
        auto* laenge = new QHBoxLayout;
        laenge->setSpacing(px(45, this));
        laenge->addWidget(r.laenge, 1);
        auto* seite = new Wertanzeige(this);
        seite->setObjectName("Laengenseite" + n);
        seite->setMinimumWidth(seite->fontMetrics().horizontalAdvance(QString::fromUtf8("westl.")));
        laengenseite_.at(static_cast<std::size_t>(i - 1)) = seite;
        laenge->addWidget(seite);
        auto* zweifel = new QLabel(this);
        zweifel->setObjectName("Laengenzweifel" + n);
        zweifel->hide();
        laengenzweifel_.at(static_cast<std::size_t>(i - 1)) = zweifel;
        laenge->addWidget(zweifel);
        gitter->addLayout(laenge, reihe, 2);

        r.breite = new QLineEdit(this);
        r.breite->setObjectName("Ortsbreite" + n);
        r.breite->setMinimumWidth(px(1620, this));
        gitter->addWidget(r.breite, reihe, 3);

        // The zone selector sits at the right end of the zone name.
        auto* zone = new QHBoxLayout;
        zone->setSpacing(0);
        r.zonenname = statusfeld("Zeitzonenname" + n, 1200, Qt::AlignLeft);
        zone->addWidget(r.zonenname, 1);
        r.pointer = new QSpinBox(this);
        r.pointer->setObjectName("Pointer" + n);
        r.pointer->setRange(0, 1);
        r.pointer->setValue(0);
        r.pointer->setAlignment(Qt::AlignRight);
        zone->addWidget(r.pointer);
        Zonenwahl_einrichten(i);
        zone->addSpacing(px(45, this));
        auto* zonenwahlname = new QLabel(this);
        zonenwahlname->setBuddy(Zonenwahl(i));
        zonenwahlname->hide();
        zonenwahlbeschriftung_.at(static_cast<std::size_t>(i - 1)) = zonenwahlname;
        zone->addWidget(zonenwahlname);
        zone->addWidget(Zonenwahl(i));
        gitter->addLayout(zone, reihe, 4);

        r.offset = statusfeld("Zeitoffset" + n, 720, Qt::AlignHCenter);
        gitter->addWidget(r.offset, reihe, 5);
        r.sommer = statusfeld("Sommerdatum" + n, 1800, Qt::AlignHCenter);
        gitter->addWidget(r.sommer, reihe, 6);
        r.winter = statusfeld("Winterdatum" + n, 1800, Qt::AlignHCenter);
        gitter->addWidget(r.winter, reihe, 7);

        // Change handlers run on every real change, made by the user or by
        // the program.
        connect(r.name, &QLineEdit::textChanged, this, [this, i](const QString& t) {
            m_.Ortsname_Change(i, t.toStdString());
            anzeigen();
        });
        connect(r.laenge, &QLineEdit::textChanged, this, [this, i](const QString& t) {
            m_.Ortslaenge_Change(i, t.toStdString());
            anzeigen();
        });
        connect(r.breite, &QLineEdit::textChanged, this, [this, i](const QString& t) {
            m_.Ortsbreite_Change(i, t.toStdString());
            anzeigen();
        });
        // The selector mirrors the row's zone number, which the program also
        // sets; only a value the number does not hold yet is a change.
        connect(r.pointer, &QSpinBox::valueChanged, this, [this, i](int wert) { Zonennummer_setzen(i, wert); });
    }
    connect(auswahl_, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (!an) return;
        m_.Option1_Click(id);
        anzeigen();
    });

    // The hint carries its text from the start, so that the caption file
    // can translate it; it is shown when a name lost a character.
    hinweis_ = new QLabel(QString::fromUtf8(HINWEIS_NAME), this);
    hinweis_->setObjectName("Hinweis");
    hinweis_->setWordWrap(true);
    QSizePolicy platz = hinweis_->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    hinweis_->setSizePolicy(platz);
    hinweis_->hide();
    gitter->addWidget(hinweis_, 12, 0, 1, 8);
    // Why a typed coordinate is refused; empty and hidden while none is.
    koordinatenhinweis_ = new QLabel(this);
    koordinatenhinweis_->setObjectName("Koordinatenhinweis");
    koordinatenhinweis_->setWordWrap(true);
    koordinatenhinweis_->setSizePolicy(platz);
    koordinatenhinweis_->hide();
    gitter->addWidget(koordinatenhinweis_, 13, 0, 1, 8);

    auto knopf = [this](const char* name, const char* text) {
        auto* k = new QPushButton(QString::fromUtf8(text), this);
        k->setObjectName(QString::fromUtf8(name));
        // Every button of a dialog is auto-default: Return presses the one
        // with the focus. Elsewhere it presses the dialog's default, which
        // anzeigen() keeps on the button that finishes the edit.
        k->setMinimumWidth(px(1500, this));
        return k;
    };
    command1_ = knopf("Command1", "Winkeldarstellung");
    hilfe_ = knopf("Hilfe", "Hilfe");
    uebernehmen_ = knopf("Übernehmen", "Übernehmen");
    ruecksetzen_ = knopf("Rücksetzen", "Rücksetzen");
    ok_ = knopf("ok", "ok");
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(hilfe_, &QPushButton::clicked, this, [this] { Hilfe_Click(); });
    connect(uebernehmen_, &QPushButton::clicked, this, [this] { Uebernehmen_Click(); });
    connect(ruecksetzen_, &QPushButton::clicked, this, [this] { Ruecksetzen_Click(); });
    connect(ok_, &QPushButton::clicked, this, [this] { ok_Click(); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(px(240, this));
    knoepfe->addStretch();
    for (QPushButton* k : {command1_, hilfe_, uebernehmen_, ruecksetzen_, ok_}) knoepfe->addWidget(k);
    knoepfe->addStretch();

    aussen_ = new QVBoxLayout(this);
    aussen_->setContentsMargins(px(120, this), px(120, this), px(120, this), px(120, this));
    aussen_->setSpacing(px(120, this));
    aussen_->addLayout(gitter);
    aussen_->addLayout(knoepfe);
    aussen_->setSizeConstraint(QLayout::SetFixedSize);
    gitter_ = gitter;

    // The words of the screen reader's names that no heading says.
    Vorlesewoerter_anlegen(this, {"Ort", "Zeitzonenname", "Zeitzonennummer", "Zeitzone nach Name", "Seite der Länge"});
}

void Orte::Groesse_anpassen() {
    // The table is wider than a 1920-pixel screen at 200 %. Where the screen
    // is too small for it, the rows go into a scrolling area the size of the
    // room there is; the buttons stay in view.
    const QSize platz = Platz_auf_dem_Bildschirm(*this);
    if (!rollbereich_) {
        const QSize ganz = sizeHint();
        if (ganz.width() <= platz.width() && ganz.height() <= platz.height()) return;
        auto* tabelle = new QWidget;
        auto* zeilen = new QVBoxLayout(tabelle);
        zeilen->setContentsMargins(0, 0, 0, 0);
        zeilen->setSizeConstraint(QLayout::SetFixedSize);
        aussen_->removeItem(gitter_);
        gitter_->setParent(nullptr);
        zeilen->addLayout(gitter_);
        rollbereich_ = new QScrollArea(this);
        rollbereich_->setObjectName("Rollbereich");
        rollbereich_->setFrameShape(QFrame::NoFrame);
        rollbereich_->setWidgetResizable(false);
        rollbereich_->setWidget(tabelle);
        aussen_->insertWidget(0, rollbereich_);
    }
    QWidget* tabelle = rollbereich_->widget();
    tabelle->adjustSize();
    QSize sicht = tabelle->size();
    // The room the table has: the screen's less the outer margins, and below
    // it less the buttons with their spacing. Not the whole layout's hint
    // less the scrolling area's: before the area has its size the button
    // row is the wider of the two, and the difference would count it as room
    // taken beside the table.
    const QMargins rand = aussen_->contentsMargins();
    int darunter = 0;
    for (int k = 0; k < aussen_->count(); ++k) {
        QLayoutItem* teil = aussen_->itemAt(k);
        if (teil->widget() == rollbereich_ || teil->isEmpty()) continue;
        darunter += teil->sizeHint().height() + aussen_->spacing();
    }
    const QSize frei = platz - QSize(rand.left() + rand.right(), rand.top() + rand.bottom() + darunter);
    const int leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (sicht.width() > frei.width()) sicht = QSize(frei.width(), sicht.height() + leiste);
    if (sicht.height() > frei.height()) sicht = QSize(std::min(sicht.width() + leiste, frei.width()), frei.height());
    rollbereich_->setFixedSize(sicht.expandedTo(QSize(1, 1)));
}

void Orte::laden_wenn_noetig() {
    if (!m_.geladen()) Form_Load();
}

void Orte::Form_Load() {
    const int anzahl = static_cast<int>(z_.Zeitzonen.size());
    zeitzonenanzahl_->setText(QString::number(anzahl));
    Zonenliste_fuellen();
    for (int i = 1; i <= 10; ++i) {
        QSpinBox* p = Pointer(i);
        const QSignalBlocker still(p);
        p->setMaximum(anzahl);
        p->setValue(static_cast<int>(a_.zeilen.zeile(i).zonennummer));
    }
    m_.Form_Load();
    anzeigen();
}

void Orte::anzeigen() {
    auto feld = [](QLineEdit* w, const std::string& text) {
        const QString t = q(text);
        if (w->text() != t) w->setText(t);
    };
    for (int i = 1; i <= 10; ++i) {
        feld(Ortsname(i), m_.Name(i));
        feld(Ortslaenge(i), m_.Laenge(i));
        feld(Ortsbreite(i), m_.Breite(i));
        const Zeilenstatus& s = a_.zeilen.zeile(i);
        if (Pointer(i)->value() != s.zonennummer) {
            const QSignalBlocker still(Pointer(i));
            Pointer(i)->setValue(static_cast<int>(s.zonennummer));
        }
        setzen(Zeitzonenname(i), q(s.zonenname));
        setzen(Sommerdatum(i), q(s.sommerdatum));
        setzen(Winterdatum(i), q(s.winterdatum));
        setzen(Zeitoffset(i), q(m_.Offset(i)));
        // Which zone the number stands for, as the zone file names it.
        const long nummer = s.zonennummer;
        const bool in_tabelle = nummer >= 1 && nummer <= static_cast<long>(z_.Zeitzonen.size());
        Zeitzonenname(i)->setToolTip(in_tabelle ? q(z_.Zone(static_cast<int>(nummer)).Zonenkennung) : QString());
        Zonenwahl_anzeigen(i);
        // The side of Greenwich in the words the caption file may have replaced.
        const std::string& seite = m_.Seite(i);
        const auto* wort = seite.empty() ? nullptr : findChild<QLabel*>(QString::fromUtf8("Laengenseite_") + q(seite));
        setzen(Laengenseite(i), wort ? wort->text() : QString());
        // The longitude as typed against the row's zone: a hint, in the red of the name hint.
        const std::string zweifel = m_.Laengenhinweis(i);
        const auto* quelle =
            zweifel.empty() ? nullptr : findChild<QLabel*>(QString::fromUtf8("Laengenzweifel_") + q(zweifel));
        setzen(Laengenzweifel(i), quelle ? quelle->text() : QString());
        if (quelle && Laengenzweifel(i)->palette() != hinweis_->palette())
            Laengenzweifel(i)->setPalette(hinweis_->palette());
        if (Laengenzweifel(i)->isVisibleTo(this) != (quelle != nullptr)) Laengenzweifel(i)->setVisible(quelle != nullptr);
        if (m_.Ortswahl() == i && !Option1(i)->isChecked()) Option1(i)->setChecked(true);
    }
    if (hinweis_->isVisibleTo(this) != m_.Hinweis()) hinweis_->setVisible(m_.Hinweis());
    const QString abweisung = q(m_.Koordinatenhinweis());
    setzen(koordinatenhinweis_, abweisung);
    if (koordinatenhinweis_->isVisibleTo(this) == abweisung.isEmpty()) koordinatenhinweis_->setVisible(!abweisung.isEmpty());
    uebernehmen_->setEnabled(m_.geaendert());
    ruecksetzen_->setEnabled(m_.geaendert());
    ok_->setEnabled(!m_.geaendert());
    // Return in a field: pending edits are applied, a clean dialog closes.
    QPushButton* vorgabe = m_.geaendert() ? uebernehmen_ : ok_;
    if (!vorgabe->isDefault()) vorgabe->setDefault(true);
}

void Orte::Zonennummer_setzen(int i, long nummer) {
    m_.Zone_setzen(i, nummer);
    anzeigen();
}

void Orte::auswerten(int i) { Zeitzone_aktualisieren(a_.zeilen, i, z_); }

std::string Orte::Systemzone() { return Systemzone_lesen(); }

void Orte::uebernommen() {
    if (a_.fenster.haupt) a_.fenster.haupt->update();
}

void Orte::Zeilen_auswerten() {
    laden_wenn_noetig();
    m_.Zeilen_auswerten();
    anzeigen();
}

void Orte::Ruecksetzen_Click() {
    if (!m_.geladen()) {
        Form_Load();
        return;
    }
    m_.Ruecksetzen_Click();
    anzeigen();
}

void Orte::Command1_Click() {
    m_.Command1_Click();
    anzeigen();
}

void Orte::Uebernehmen_Click() {
    m_.Uebernehmen_Click();
    anzeigen();
}

void Orte::ok_Click() {
    m_.ok_Click();
    anzeigen();
    accept();
}

void Orte::Hilfe_Click() {
    if (a_.fenster.hilfe) a_.fenster.hilfe->zeigen(hilfethema::ORTE);
}

void Orte::reject() {
    QDialog::reject();
    // What was not applied is gone, as if the window had been built anew.
    Form_Load();
}

void Orte::modal_zeigen() {
    laden_wenn_noetig();
    Groesse_anpassen();
    in_den_Bildschirm(*this);
    exec();
}

void Orte::Zeitzone_geaendert(int i) {
    laden_wenn_noetig();
    m_.Zeitzone_geaendert(i);
    anzeigen();
}

void Orte::Namen_abgewiesen() {
    m_.Namen_abgewiesen();
    anzeigen();
    QApplication::beep();
}

// The zone chosen by its name. The list holds every zone in table order, so
// entry k is zone k + 1; typing filters it through the core's rule. The number
// box stays what is stored: the list only sets it, and shows what it holds.
void Orte::Zonenwahl_einrichten(int i) {
    auto* wahl = new QComboBox(this);
    wahl->setObjectName("Zonenwahl" + QString("(%1)").arg(i));
    wahl->setEditable(true);
    wahl->setInsertPolicy(QComboBox::NoInsert);
    wahl->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    wahl->setMinimumContentsLength(16);
    wahl->setMaxVisibleItems(20);
    wahl->lineEdit()->setPlaceholderText(QString::fromUtf8("Zone suchen"));
    // The ten rows show one list of all zones: one model, not ten copies of
    // several hundred items each (they cost the clock some megabytes).
    if (!zonenliste_) zonenliste_ = new QStringListModel(this);
    wahl->setModel(zonenliste_);
    auto* vorschlaege = new QStringListModel(wahl);
    auto* ergaenzung = new QCompleter(vorschlaege, wahl);
    ergaenzung->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    ergaenzung->setCaseSensitivity(Qt::CaseInsensitive);
    wahl->setCompleter(ergaenzung);
    zonenwahl_.at(static_cast<std::size_t>(i - 1)) = wahl;
    vorschlaege_.at(static_cast<std::size_t>(i - 1)) = vorschlaege;

    // Typing is a search, not yet a choice.
    connect(wahl->lineEdit(), &QLineEdit::textEdited, this, [this, i](const QString& t) {
        Zonen_filtern(i, t);
        Zonenwahl(i)->completer()->complete();
    });
    connect(ergaenzung, qOverload<const QString&>(&QCompleter::activated), this, [this, i](const QString& name) {
        const long nummer = Zone_nach_Kennung(z_.Zeitzonen, name.toStdString());
        const int index = Zonenwahl(i)->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (nummer > 0) Zonennummer_setzen(i, nummer);
        else if (index >= 0) Zonennummer_setzen(i, index + 1);
    });
    // A choice from the list, by the user or by code: the row's zone number
    // follows (setting the number it already holds changes nothing).
    connect(wahl, &QComboBox::currentIndexChanged, this, [this, i](int index) {
        if (index >= 0) Zonennummer_setzen(i, index + 1);
    });
    // A search left unfinished shows the chosen zone again.
    connect(wahl->lineEdit(), &QLineEdit::editingFinished, this, [this, i] { Zonenwahl_anzeigen(i); });
}

void Orte::Zonen_filtern(int i, const QString& filter) {
    if (filter.isEmpty()) {
        // Every zone: the shared list itself (its texts are shared, not copied).
        Zonenvorschlaege(i)->setStringList(zonenliste_->stringList());
        return;
    }
    QStringList namen;
    for (long nummer : kel::Zonen_filtern(z_.Zeitzonen, filter.toStdString()))
        namen << q(Zonenwahlname(z_.Zone(static_cast<int>(nummer))));
    Zonenvorschlaege(i)->setStringList(namen);
}

void Orte::Zonenliste_fuellen() {
    QStringList namen;
    for (const Zeitzonendaten& zone : z_.Zeitzonen) namen << q(Zonenwahlname(zone));
    if (zonenliste_->stringList() == namen) return;
    {
        // Replacing the list resets every row's choice; the rows show their
        // zone again right after, so no row reacts to the reset.
        std::vector<std::unique_ptr<QSignalBlocker>> still;
        for (int i = 1; i <= 10; ++i) still.push_back(std::make_unique<QSignalBlocker>(Zonenwahl(i)));
        zonenliste_->setStringList(namen);
        for (int i = 1; i <= 10; ++i) Zonenwahl(i)->setCurrentIndex(-1);
    }
    for (int i = 1; i <= 10; ++i) {
        Zonen_filtern(i, QString());
        Zonenwahl_anzeigen(i);
    }
}

void Orte::Zonenwahl_anzeigen(int i) {
    QComboBox* wahl = Zonenwahl(i);
    const long nummer = a_.zeilen.zeile(i).zonennummer;
    const int index = nummer >= 1 && nummer <= wahl->count() ? static_cast<int>(nummer - 1) : -1;
    if (wahl->currentIndex() != index) wahl->setCurrentIndex(index);
    const QString name = index >= 0 ? wahl->itemText(index) : QString();
    if (wahl->currentText() != name) wahl->setEditText(name);
    wahl->setToolTip(name);
}

void Orte::showEvent(QShowEvent* e) {
    Vorlesenamen_setzen();
    QDialog::showEvent(e);
}

// Each control of a row says its row and column; the headings may have been
// replaced by a caption file, so the names are made from them when shown.
// The note about refused characters gets its red in a shade the palette
// shown can read.
void Orte::Vorlesenamen_setzen() {
    const auto kopf = [this](int index) {
        const auto* l = findChild<QLabel*>(QString("Label(%1)").arg(index));
        return l ? l->text().toStdString() : std::string();
    };
    const auto wort = [this](const char* w) { return Vorlesewort(this, w); };
    const std::string ort = wort("Ort");
    for (int i = 1; i <= 10; ++i) {
        const auto name = [i, &ort](const std::string& spalte) { return q(Zellenname(i, spalte, ort)); };
        Option1(i)->setAccessibleName(name(kopf(0)));
        Ortsname(i)->setAccessibleName(name(kopf(1)));
        Ortslaenge(i)->setAccessibleName(name(kopf(3)));
        Ortsbreite(i)->setAccessibleName(name(kopf(4)));
        Zeitzonenname(i)->setAccessibleName(name(wort("Zeitzonenname")));
        Pointer(i)->setAccessibleName(name(wort("Zeitzonennummer")));
        // On Linux Qt reports an editable list's shown entry as its name and
        // takes what it is from the label it is the buddy of; the name goes
        // to its edit line too, which is what takes the typing.
        const QString zonenwahl = name(wort("Zeitzone nach Name"));
        Zonenwahl(i)->setAccessibleName(zonenwahl);
        Zonenwahl(i)->lineEdit()->setAccessibleName(zonenwahl);
        setzen(zonenwahlbeschriftung_.at(static_cast<std::size_t>(i - 1)), zonenwahl);
        Zeitoffset(i)->setAccessibleName(name(kopf(6)));
        Sommerdatum(i)->setAccessibleName(name(kopf(8)));
        Winterdatum(i)->setAccessibleName(name(kopf(9)));
        Laengenseite(i)->setAccessibleName(name(wort("Seite der Länge")));
    }
    Hinweis_faerben(hinweis_);
    koordinatenhinweis_->setPalette(hinweis_->palette());
}

} // namespace kel
