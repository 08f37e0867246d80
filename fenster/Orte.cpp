#include "fenster/Orte.h"

#include "fenster/Ressourcen.h"

#include <QCoreApplication>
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
#include <map>
#include <string_view>
#include <functional>
#include <memory>

#include "app/Lesbarkeit.h"
#include "app/Vorlesenamen.h"
#include "fenster/Formular.h"
#include "fenster/Masse.h"
#include "fenster/Systemgebiet.h"
#include "fenster/Vorlesewoerter.h"
#include "fenster/Wertanzeige.h"
#include "text/Namenszeichen.h"
#include "fenster/Bildschirm.h"
#include "places/Zonenwahl.h"
#include "fenster/Ortsspalten.h"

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
    Formschrift_setzen(this);

    auto* gitter = new QGridLayout;
    gitter->setHorizontalSpacing(px(90, this));
    gitter->setVerticalSpacing(px(45, this));
    Koepfe_bauen(gitter);
    auswahl_ = new QButtonGroup(this);
    auswahl_->setExclusive(true);
    for (int i = 1; i <= 10; ++i) Zeile_bauen(gitter, i);
    connect(auswahl_, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (!an) return;
        m_.Option1_Click(id);
        anzeigen();
    });
    Hinweise_bauen(gitter);

    aussen_ = new QVBoxLayout(this);
    aussen_->setContentsMargins(px(120, this), px(120, this), px(120, this), px(120, this));
    aussen_->setSpacing(px(120, this));
    aussen_->addLayout(gitter);
    gitter_ = gitter;
    Knoepfe_bauen();
    aussen_->setSizeConstraint(QLayout::SetFixedSize);

    // The words of the screen reader's names that no heading says.
    std::vector<std::string> woerter{"Ort"};
    for (const Ortsspalte& spalte : Ortsspalten())
        if (spalte.vorlesewort) woerter.push_back(spalte.vorlesewort);
    Vorlesewoerter_anlegen(this, woerter);
    anzeigen();
    Vorlesenamen_setzen();
}

Orte::~Orte() {
    // The widgets outlive the table (they go with the base class): no signal
    // of theirs may reach it any more.
    for (QObject* kind : findChildren<QObject*>()) QObject::disconnect(kind, nullptr, this, nullptr);
}

QWidget* Orte::Zelle(int i, int spalte) const {
    return zellen_.at(static_cast<std::size_t>(i - 1)).at(static_cast<std::size_t>(spalte));
}

void Orte::Koepfe_bauen(QGridLayout* gitter) {
    for (const Ortskopf& k : Ortskoepfe()) {
        auto* l = new QLabel(QString::fromUtf8(k.text), this);
        l->setObjectName(Feldname("Label", k.nummer));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        const std::string_view begleiter = k.begleiter;
        if (begleiter.empty()) {
            if (k.nummer == 0) { // "Aus- wahl" breaks over the narrow column
                l->setWordWrap(true);
                l->setMaximumWidth(px(540, this));
            }
            gitter->addWidget(l, k.reihe, k.spalte, k.zeilen, k.spalten);
            continue;
        }
        // A heading with a control beside it, the two centred together.
        auto* b = new QLabel(this);
        b->setObjectName(QString::fromUtf8(k.begleiter));
        if (begleiter == "Laengenhinweis") {
            laengenhinweis_ = b;
            b->setText(QString::fromUtf8("(westl. positiv)"));
            b->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            b->setToolTip(
                QCoreApplication::translate("Orte", "Westliche Längen positiv, östliche negativ: München -11,58"));
        } else {
            zeitzonenanzahl_ = b;
            b->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        }
        auto* paar = new QHBoxLayout;
        paar->setSpacing(px(60, this));
        paar->addStretch();
        paar->addWidget(l);
        paar->addWidget(b);
        paar->addStretch();
        if (k.zeilen > 1)
            gitter->addLayout(paar, k.reihe, k.spalte, k.zeilen, k.spalten, Qt::AlignBottom);
        else
            gitter->addLayout(paar, k.reihe, k.spalte, k.zeilen, k.spalten);
    }
    // The words the rows read back, hidden here so that a caption file can replace them.
    for (const char* wort : {"östl.", "westl."}) quelle_anlegen("Laengenseite_", wort);
    for (const char* wort : {HINWEIS_VORZEICHEN, HINWEIS_ZONE}) quelle_anlegen("Laengenzweifel_", wort);
}

void Orte::quelle_anlegen(const char* stamm, const char* wort) {
    auto* w = new QLabel(QString::fromUtf8(wort), this);
    w->setObjectName(QString::fromUtf8(stamm) + QString::fromUtf8(wort));
    w->hide();
}

QWidget* Orte::Zelle_bauen(int i, const Ortsspalte& s) {
    const QString name = Feldname(s.stamm, i);
    QWidget* w = nullptr;
    switch (s.art) {
    case Spaltenart::Wahl: {
        auto* o = new QRadioButton(this);
        auswahl_->addButton(o, i);
        w = o;
        break;
    }
    case Spaltenart::Name:
    case Spaltenart::Eingabe: {
        auto* e = new QLineEdit(this);
        if (s.art == Spaltenart::Name) e->setValidator(new Namenspruefer([this] { Namen_abgewiesen(); }, e));
        // Change handlers run on every real change, made by the user or by the program.
        connect(e, &QLineEdit::textChanged, this, [this, i, aendern = s.aendern](const QString& t) {
            (m_.*aendern)(i, t.toStdString());
            anzeigen();
        });
        w = e;
        break;
    }
    case Spaltenart::Status: {
        auto* l = new Wertanzeige(this);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(s.ausrichtung | Qt::AlignVCenter);
        w = l;
        break;
    }
    case Spaltenart::Seite: {
        auto* l = new Wertanzeige(this);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString::fromUtf8("westl.")));
        w = l;
        break;
    }
    case Spaltenart::Zweifel:
        w = new QLabel(this);
        w->hide();
        break;
    case Spaltenart::Nummer: {
        auto* p = new QSpinBox(this);
        p->setRange(0, 1);
        p->setValue(0);
        p->setAlignment(s.ausrichtung);
        // The selector mirrors the row's zone number, which the program also
        // sets; only a value the number does not hold yet is a change.
        connect(p, &QSpinBox::valueChanged, this, [this, i](int wert) { Zonennummer_setzen(i, wert); });
        w = p;
        break;
    }
    case Spaltenart::Zonenwahl: w = Zonenwahl_einrichten(i); break;
    }
    w->setObjectName(name);
    if (s.breite > 0) w->setMinimumWidth(px(s.breite, this));
    return w;
}

void Orte::Zeile_bauen(QGridLayout* gitter, int i) {
    const int reihe = ERSTE_ZEILE + i - 1;
    auto& zellen = zellen_.at(static_cast<std::size_t>(i - 1));
    zellen.resize(Ortsspalten().size());
    std::map<int, QHBoxLayout*> geteilt; // the cells several controls share
    const auto& spalten = Ortsspalten();
    for (std::size_t k = 0; k < spalten.size(); ++k) {
        const Ortsspalte& s = spalten[k];
        QWidget* w = zellen[k] = Zelle_bauen(i, s);
        const bool allein = std::count_if(spalten.begin(), spalten.end(),
                                          [&s](const Ortsspalte& t) { return t.gitter == s.gitter; }) == 1;
        if (allein) {
            if (s.art == Spaltenart::Wahl)
                gitter->addWidget(w, reihe, s.gitter, s.ausrichtung);
            else
                gitter->addWidget(w, reihe, s.gitter);
            continue;
        }
        QHBoxLayout*& zelle = geteilt[s.gitter];
        if (!zelle) {
            zelle = new QHBoxLayout;
            zelle->setSpacing(-1);
            gitter->addLayout(zelle, reihe, s.gitter);
        } else {
            // The cell's spacing is its second control's; a later one with more gets the rest.
            if (zelle->spacing() < 0) zelle->setSpacing(px(s.abstand, this));
            if (px(s.abstand, this) > zelle->spacing()) zelle->addSpacing(px(s.abstand, this) - zelle->spacing());
        }
        if (s.art == Spaltenart::Zonenwahl) {
            // On Linux Qt takes what an editable list is from the label it is the buddy of.
            auto* beschriftung = new QLabel(this);
            beschriftung->setBuddy(w);
            beschriftung->hide();
            zonenwahlbeschriftung_.at(static_cast<std::size_t>(i - 1)) = beschriftung;
            zelle->addWidget(beschriftung);
        }
        zelle->addWidget(w, s.dehnung);
    }
}

void Orte::Hinweise_bauen(QGridLayout* gitter) {
    // The hint carries its text from the start, so that the caption file
    // can translate it; it is shown when a name lost a character.
    hinweis_ = new QLabel(QString::fromUtf8(HINWEIS_NAME), this);
    hinweis_->setObjectName("Hinweis");
    hinweis_->setWordWrap(true);
    QSizePolicy platz = hinweis_->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    hinweis_->setSizePolicy(platz);
    hinweis_->hide();
    const int unten = ERSTE_ZEILE + 10;
    gitter->addWidget(hinweis_, unten, 0, 1, Gitterspalten());
    // Why a typed coordinate is refused; empty and hidden while none is.
    koordinatenhinweis_ = new QLabel(this);
    koordinatenhinweis_->setObjectName("Koordinatenhinweis");
    koordinatenhinweis_->setWordWrap(true);
    koordinatenhinweis_->setSizePolicy(platz);
    koordinatenhinweis_->hide();
    gitter->addWidget(koordinatenhinweis_, unten + 1, 0, 1, Gitterspalten());
}

void Orte::Knoepfe_bauen() {
    const struct {
        QPushButton*& knopf;
        const char* name;
        const char* text;
        void (Orte::*klick)();
    } knoepfe[] = {
        {command1_, "Command1", "Winkeldarstellung", &Orte::Command1_Click},
        {hilfe_, "Hilfe", "Hilfe", &Orte::Hilfe_Click},
        {uebernehmen_, "Übernehmen", "Übernehmen", &Orte::Uebernehmen_Click},
        {ruecksetzen_, "Rücksetzen", "Rücksetzen", &Orte::Ruecksetzen_Click},
        {ok_, "ok", "ok", &Orte::ok_Click},
    };
    auto* reihe = new QHBoxLayout;
    reihe->setSpacing(px(240, this));
    reihe->addStretch();
    for (const auto& k : knoepfe) {
        k.knopf = new QPushButton(QString::fromUtf8(k.text), this);
        k.knopf->setObjectName(QString::fromUtf8(k.name));
        // Every button of a dialog is auto-default; Return goes to the dialog's default, which
        // anzeigen() keeps on the button that finishes the edit.
        k.knopf->setMinimumWidth(px(1500, this));
        connect(k.knopf, &QPushButton::clicked, this, [this, klick = k.klick] { (this->*klick)(); });
        reihe->addWidget(k.knopf);
    }
    reihe->addStretch();
    aussen_->addLayout(reihe);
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
    const auto& spalten = Ortsspalten();
    for (int i = 1; i <= 10; ++i) {
        const Zeilenstatus& s = a_.zeilen.zeile(i);
        for (std::size_t k = 0; k < spalten.size(); ++k) {
            if (!spalten[k].text) continue;
            const QString text = q(spalten[k].text(m_, s, i));
            QWidget* w = Zelle(i, static_cast<int>(k));
            if (auto* e = qobject_cast<QLineEdit*>(w))
                setzen(e, text);
            else
                setzen(static_cast<QLabel*>(w), text);
        }
        if (Pointer(i)->value() != s.zonennummer) {
            const QSignalBlocker still(Pointer(i));
            Pointer(i)->setValue(static_cast<int>(s.zonennummer));
        }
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
        sichtbar_setzen(Laengenzweifel(i), quelle != nullptr);
        if (m_.Ortswahl() == i && !Option1(i)->isChecked()) Option1(i)->setChecked(true);
    }
    sichtbar_setzen(hinweis_, m_.Hinweis());
    const QString abweisung = q(m_.Koordinatenhinweis());
    setzen(koordinatenhinweis_, abweisung);
    sichtbar_setzen(koordinatenhinweis_, !abweisung.isEmpty());
    uebernehmen_->setEnabled(m_.geaendert());
    ruecksetzen_->setEnabled(m_.geaendert());
    ok_->setEnabled(!m_.geaendert());
    // Return in a field: pending edits are applied, a clean dialog closes.
    Vorgabe_setzen(m_.geaendert() ? uebernehmen_ : ok_);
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
QComboBox* Orte::Zonenwahl_einrichten(int i) {
    auto* wahl = new QComboBox(this);
    wahl->setObjectName("Zonenwahl" + QString("(%1)").arg(i));
    wahl->setEditable(true);
    wahl->setInsertPolicy(QComboBox::NoInsert);
    wahl->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    wahl->setMinimumContentsLength(16);
    wahl->setMaxVisibleItems(20);
    wahl->lineEdit()->setPlaceholderText(QCoreApplication::translate("Orte", "Zone suchen"));
    // The ten rows show one list of all zones: one model, not ten copies of
    // several hundred items each (they cost the clock some megabytes).
    if (!zonenliste_) zonenliste_ = new QStringListModel(this);
    wahl->setModel(zonenliste_);
    auto* vorschlaege = new QStringListModel(wahl);
    auto* ergaenzung = new QCompleter(vorschlaege, wahl);
    ergaenzung->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    ergaenzung->setCaseSensitivity(Qt::CaseInsensitive);
    wahl->setCompleter(ergaenzung);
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
    return wahl;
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
    const auto& spalten = Ortsspalten();
    for (int i = 1; i <= 10; ++i) {
        for (std::size_t k = 0; k < spalten.size(); ++k) {
            const Ortsspalte& s = spalten[k];
            if (s.kopf < 0 && !s.vorlesewort) continue;
            const QString name = q(Zellenname(i, s.kopf >= 0 ? kopf(s.kopf) : wort(s.vorlesewort), ort));
            QWidget* w = Zelle(i, static_cast<int>(k));
            w->setAccessibleName(name);
            if (s.art == Spaltenart::Zonenwahl) {
                // On Linux Qt reports an editable list's shown entry as its
                // name and takes what it is from the label it is the buddy
                // of; the name goes to its edit line too, which is what
                // takes the typing.
                Zonenwahl(i)->lineEdit()->setAccessibleName(name);
                setzen(zonenwahlbeschriftung_.at(static_cast<std::size_t>(i - 1)), name);
            }
        }
    }
    Hinweis_faerben(hinweis_);
    koordinatenhinweis_->setPalette(hinweis_->palette());
}

} // namespace kel
