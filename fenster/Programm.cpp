#include "fenster/Programm.h"

#include "app/Hilfesprache.h"
#include "app/Programmordner.h"
#include "app/Start.h"
#include "fenster/Anzeige.h"
#include "fenster/Beschriftungen.h"
#include "fenster/Ephemeridenschalter.h"
#include "fenster/Ereignisexport.h"
#include "fenster/Formular.h"
#include "fenster/Hilfeansicht.h"
#include "fenster/Hilfetaste.h"
#include "fenster/Infodialog.h"
#include "fenster/Meldungsfenster.h"
#include "fenster/Mondbild.h"
#include "fenster/Sonnenbild.h"
#include "fenster/Orte.h"
#include "fenster/Zeitspeicher.h"

#include <QAction>
#include <QApplication>
#include <iostream>

namespace kel {

Programm::Programm(std::function<double()> uhr, Meldungen* meldungen, const Programmumgebung* umgebung)
    : meldungen_(meldungen) {
    if (!meldungen_) {
        eigene_meldungen_ = std::make_unique<Meldungsfenster>();
        meldungen_ = eigene_meldungen_.get();
    }
    // The working directory of a checkout or a user's folder, or the user's
    // configuration folder of an installed clock.
    const Programmumgebung u = umgebung ? *umgebung : Programmumgebung_lesen();
    const Programmordner ordner = Programmordner_bestimmen(u);
    for (const std::string& h : ordner.hinweise) std::cerr << "kelvara: " << h << "\n";
    if (const Ordnermeldung m = Programmordner_Meldung(ordner); !m.text.empty()) {
        std::cerr << "kelvara: " << m.text << "\n";
        meldungen_->zeigen(m.titel, m.text);
    }
    anwendung.zustand.Programmordner = ordner.ordner.string();
    // The configuration folder is the clock's own: it creates it on the very
    // first start, and the settings file appears there with the first save,
    // so until then its absence is no fault. A folder the user keeps for the
    // clock (the working directory) still reports a missing file.
    anwendung.fehlende_einstellungen_melden = !ordner.konfigurationsordner;
    anwendung.nur_lesen = ordner.nur_lesen;
    // One clock for every window that reads the time.
    uhr = Uhr_oder_System(std::move(uhr));
    anzeige_ = std::make_unique<Anzeige>(anwendung, uhr, meldungen_);
    ephemeridenschalter_ = new Ephemeridenschalter(anwendung, *anzeige_, *anzeige_->Menue("Ansicht"));
    info_ = std::make_unique<Infodialog>(anzeige_.get());
    hilfe_ = std::make_unique<Hilfeansicht>(std::vector<std::filesystem::path>{ordner.ordner, ordner.daten}, meldungen_,
                                            Hilfeordner(u.hilfesprache));
    orte_ = std::make_unique<Orte>(anwendung, anzeige_.get());
    zeitspeicher_ = std::make_unique<Zeitspeicher>(anwendung, anzeige_.get(), uhr);
    mondbild_ = std::make_unique<Mondbild>(anwendung);
    sonnenbild_ = std::make_unique<Sonnenbild>(anwendung);
    ereignisexport_ = std::make_unique<Ereignisexport>(anwendung, uhr, *meldungen_, anzeige_.get());

    Fenster& f = anwendung.fenster;
    f.haupt = anzeige_.get();
    f.info = info_.get();
    f.hilfe = hilfe_.get();
    f.orte = orte_.get();
    f.zeitspeicher = zeitspeicher_.get();
    f.mondbild = mondbild_.get();
    f.sonnenbild = sonnenbild_.get();
    f.ereignisexport = ereignisexport_.get();

    // F1: the topic of the window it was pressed in; the help window itself
    // leaves the key to its text.
    hilfetaste_ = std::make_unique<Hilfetaste>(*hilfe_, [this](const QWidget* w) {
        if (w == orte_.get()) return hilfethema::ORTE;
        if (w == zeitspeicher_.get()) return hilfethema::ZEITSPEICHER;
        if (w == mondbild_.get() || w == sonnenbild_.get()) return hilfethema::BILDER;
        if (w == ereignisexport_.get()) return hilfethema::EXPORT;
        return w == hilfe_.get() ? hilfethema::INHALT : hilfethema::UHR;
    });
    qApp->installEventFilter(hilfetaste_.get());

    // The clock's keys (Ctrl+S, Ctrl+M, the views) work in the pictures too:
    // an action's window shortcut holds in every window it is added to.
    for (QAction* a : anzeige_->findChildren<QAction*>())
        if (!a->shortcut().isEmpty())
            for (QWidget* bild : {static_cast<QWidget*>(mondbild_.get()), static_cast<QWidget*>(sonnenbild_.get())})
                bild->addAction(a);

    anzeige_->speichern_aktion = [this] { return speichern(); };
    anzeige_->beschriftungen_aktion = [this] {
        Beschriftungen_lesen(anwendung.zustand.Programmordner, fenster());
    };
}

Programm::~Programm() = default;

QList<QWidget*> Programm::fenster() const {
    return {anzeige_.get(), orte_.get(),      zeitspeicher_.get(), info_.get(),
            hilfe_.get(),   mondbild_.get(), sonnenbild_.get(),   ereignisexport_.get()};
}

void Programm::starten() {
    anzeige_->Form_Load();
    if (anwendung.zustand.Ephemeridenauswahl.genau) ephemeridenschalter_->anwenden();
}

bool Programm::speichern() {
    if (!anwendung.nur_lesen.empty()) {
        meldungen_->zeigen(Schreibfehler_Titel(), Schreibfehler_Text({.ok = false, .grund = anwendung.nur_lesen}));
        return false;
    }
    Einstellungsdaten d = Einstellungen_aus(anwendung.zustand);
    d.position = anzeige_->Position_zum_Speichern();
    const Speicherergebnis e = Einstellungen_schreiben(anwendung.zustand.Programmordner, d, anwendung.zustand.gebiet,
                                                       anwendung.einstellungen_fehlerhaft);
    if (!e.ok) {
        meldungen_->zeigen(Schreibfehler_Titel(), Schreibfehler_Text(e));
        return false;
    }
    // The rejected file is kept aside once; later saves replace the good file.
    anwendung.einstellungen_fehlerhaft = false;
    if (e.name_geaendert) meldungen_->zeigen(Namenhinweis_Titel(), Namenhinweis_Text());
    return true;
}

} // namespace kel
