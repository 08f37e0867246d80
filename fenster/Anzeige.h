#pragma once
// The main window: a live astronomical clock. On each tick it asks the core
// for the text of every field and puts the texts into its labels; its menus
// change the view choices, its time machine shows and steps stored instants.
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/Anwendung.h"
#include "app/Takt.h"
#include "fenster/Formular.h"
#include "files/Einstellungen.h"
#include "files/Meldungen.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace kel {

class Fensterlage;
class Wertanzeige;

class Anzeige : public QMainWindow, public Hauptfenster {
    Q_OBJECT
public:
    // `uhr` gives the present instant as a Julian day in UT (the system clock
    // by default; tests hand in their own). `meldungen` shows the file
    // readers' messages (message boxes by default).
    explicit Anzeige(Anwendung& anwendung, std::function<double()> uhr = {}, Meldungen* meldungen = nullptr,
                     QWidget* parent = nullptr);
    ~Anzeige() override;

    // Start-up, in its phases: settings and data files, the instant and the
    // zone rows, stay-on-top, the live clock, the captions, the view.
    void Form_Load();

    // What the other windows may ask (see app/Fenster.h). update() hides
    // QWidget::update(): a repaint is never wanted through this name, so
    // other windows reach it only through the Hauptfenster interface, and
    // this class's own code calls Timer1_Timer() directly.
    void update() override;
    void Zeitspeicher_setzen() override;
    void Ansicht_einstellen() override;
    void Option1_waehlen(int n) override;
    void Speichername_setzen(const std::string& name) override;
    void Vordergrund_loesen() override;
    void Vordergrund_einstellen() override;

    // The time machine's step: Index 0..7 (second ... mean lunation), up or down.
    void Zeitveraenderung_Change(int index, bool hoch);
    void Frame_Click(int index);

    QTimer& Timer1() { return timer_; }
    const Feldtexte& Felder() const { return felder_; }
    QLabel* Feld(const std::string& name) const;
    QGroupBox* Rahmen(int nummer) const;
    QLabel* Beschriftung(int nummer) const;    // Label(nummer)
    QRadioButton* Option1(int nummer) const;
    // A menu or menu item by its object name (the names the captions and
    // tests know); the window itself holds them as members.
    QAction* Menuepunkt(const std::string& name) const;
    QMenu* Menue(const std::string& name) const;
    // The window stays on top of others (as the window system was asked).
    bool im_Vordergrund() const;
    // The colour the descriptive texts have now.
    QColor Textfarbe() const { return farbe_; }

    // Set by the composition root: writing the settings file (true when it
    // worked), and applying the caption file to every window at start-up.
    std::function<bool()> speichern_aktion;
    std::function<void()> beschriftungen_aktion;

    // What a save writes as the position: the frame's corner, or, where the
    // window system keeps positions to itself or has not told the frame,
    // what the file held.
    Fensterposition Position_zum_Speichern() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private slots:
    void Timer1_Timer();

private:
    void aufbauen();
    void menue_aufbauen();
    // The phases of Form_Load.
    void Einstellungen_lesen();
    void Uhr_und_Orte_stellen();
    void Live_Uhr_starten();
    void Beschriftungen_anwenden();
    void anzeigen();
    void faerben(const QColor& farbe);
    // The view texts applied to the state and the menu marks, without a tick.
    void Ansicht_anwenden();
    // The menu's marks of the view choices, as the state holds them.
    void Menuemarken_setzen();
    void Phasenmarken_setzen();
    void Option1_Click(int index);
    void Zeitspeicher_aendern_Click();
    void Ort_Click();
    void Info_Click();
    void Hilfe_Click();
    bool speichern_Click();
    void beenden_und_speichern_Click();
    void Kalender_Click(const char* darstellung);
    void Winkel_Click(const char* darstellung);
    void Phase_Click(const char* darstellung);
    void Position_anwenden(const Fensterposition& pos);
    void Beschriftungsquellen_lesen();

    // Readable in any palette: the scheme's colour and the values' text
    // colour, each in the shade that reaches the contrast against the
    // window's background; again whenever the desktop's palette changes.
    void Farben_anwenden();
    // What a screen reader says: each value its caption, each step control
    // its unit, each slot button its slot and name.
    void Vorlesenamen_setzen();
    void Speicherknoepfe_benennen();
    // Tab in reading order: slot buttons, step controls, "Zeitspeicher ändern".
    void Tabfolge_setzen();

    Anwendung& a_;
    Anwendungszustand& z_;
    std::function<double()> uhr_;
    Meldungen* meldungen_;
    std::unique_ptr<Meldungen> eigene_meldungen_;
    QTimer timer_;
    Feldtexte felder_;
    Feldtexte angezeigt_; // what the labels show now, so only changed texts are written
    Feldtexte neu_;       // a tick's texts until it succeeded; its strings keep their buffers
    Fensterposition start_position_; // as the settings file held it
    std::unique_ptr<Fensterlage> lage_; // brings the frame to the saved corner
    QColor farbe_;
    QColor gezeigte_wertfarbe_, gezeigte_farbe_; // the shades Farben_anwenden set last

    std::map<std::string, Wertanzeige*> felder_labels_;
    std::map<int, QGroupBox*> rahmen_;
    std::map<int, QLabel*> label_;
    std::array<QRadioButton*, 10> option1_{};
    QButtonGroup* option1_gruppe_ = nullptr;
    Wertanzeige* speichername_ = nullptr;
    QPushButton* zeitspeicher_aendern_ = nullptr;
    // The menu entries the window sets or enables itself.
    struct Menuepunkte {
        QMenu* kalender = nullptr; // "leer4": disabled while a stored instant is shown
        QAction *julianisch = nullptr, *gregorianisch = nullptr;
        QAction *dezimal = nullptr, *sexagesimal = nullptr;
        QAction *phasenwinkel = nullptr, *phasenflaeche = nullptr;
        QAction* vordergrund = nullptr;
    } menue_;
};

} // namespace kel
