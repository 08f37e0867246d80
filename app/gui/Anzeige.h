#pragma once
// The main window: a live astronomical clock. It asks the core for the text
// of every field on each tick and puts the texts into its labels.
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

#include "app/Takt.h"
#include "app/Zustand.h"

class QLabel;
class QGroupBox;

namespace kel {

class Anzeige : public QMainWindow {
    Q_OBJECT
public:
    // `uhr` gives the present instant as a Julian day in UT (the system clock
    // by default; tests hand in their own).
    explicit Anzeige(Anwendungszustand& zustand, std::function<double()> uhr = {}, QWidget* parent = nullptr);

    void Form_Load();
    // Runs a tick at once, so that a change shows without waiting for the timer.
    void update();

    QTimer& Timer1() { return timer_; }
    const Feldtexte& Felder() const { return felder_; }
    QLabel* Feld(const std::string& name) const;

private slots:
    void Timer1_Timer();

private:
    void aufbauen();
    void anzeigen();

    Anwendungszustand& z_;
    std::function<double()> uhr_;
    QTimer timer_;
    Feldtexte felder_;
    Takt_Beschriftungen beschriftungen_;
    std::map<std::string, QLabel*> labels_;
    QGroupBox* frame20_ = nullptr;
    QGroupBox* frame13_ = nullptr;
};

// The present instant from the system clock, as a Julian day in UT.
double Systemzeit_lesen();

} // namespace kel
