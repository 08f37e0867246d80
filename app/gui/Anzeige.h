#pragma once
// The main window: a live astronomical clock. On each tick it asks the core
// for the text of every field and puts the texts into its labels.
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/Anwendung.h"
#include "app/Takt.h"
#include "files/Meldungen.h"
#include "places/Ortszeilen.h"

class QLabel;
class QGroupBox;

namespace kel {

class Anzeige : public QMainWindow {
    Q_OBJECT
public:
    // `uhr` gives the present instant as a Julian day in UT (the system clock
    // by default; tests hand in their own). `meldungen` shows the file
    // readers' messages (message boxes by default).
    explicit Anzeige(Anwendung& anwendung, std::function<double()> uhr = {}, Meldungen* meldungen = nullptr,
                     QWidget* parent = nullptr);
    ~Anzeige() override;

    // Start-up: defaults, data files, first ticks.
    void Form_Load();
    // Runs a tick at once, so that a change shows without waiting for the timer.
    void update();

    QTimer& Timer1() { return timer_; }
    const Feldtexte& Felder() const { return felder_; }
    Ortszeilen& Zeilen() { return a_.zeilen; }
    QLabel* Feld(const std::string& name) const;
    QGroupBox* Rahmen(int nummer) const;

private slots:
    void Timer1_Timer();

private:
    void aufbauen();
    void anzeigen();

    Anwendung& a_;
    Anwendungszustand& z_;
    std::function<double()> uhr_;
    Meldungen* meldungen_;
    std::unique_ptr<Meldungen> eigene_meldungen_;
    QTimer timer_;
    Feldtexte felder_;
    std::map<std::string, QLabel*> labels_;
    std::map<int, QGroupBox*> rahmen_;
};

// The present instant from the system clock, as a Julian day in UT.
double Systemzeit_lesen();

} // namespace kel
