#pragma once
// The dialog "Zeitspeicher ändern": edits one of the nine stored instants,
// its name, its calendar kind and the instant itself, entered as a calendar
// date with a universal time of day, as a Julian day, as the present
// instant, or reloaded from the settings file. Every change is written
// through to the stored instant at once and shown in the main window.
//
// The rules are the model's (timememory/Zeitspeichermodell.h); the dialog
// hands it every input and copies its texts into the widgets. Typed numbers
// take effect when they are committed: on Return, when the field is left,
// when an arrow is clicked and when the dialog closes.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "app/Anwendung.h"
#include "calendar/Zeitpunkt.h"
#include "timememory/Zeitspeichermodell.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QGroupBox;
class QTimer;

namespace kel {

class Pfeiltasten;

class Zeitspeicher : public QDialog, public Zeitspeicherfenster, private Zeitspeicherbeobachter {
    Q_OBJECT
public:
    // `uhr` gives the present instant as a Julian day in UT for "jetzt" (the
    // computer clock by default; tests hand in their own).
    explicit Zeitspeicher(Anwendung& anwendung, QWidget* parent = nullptr, std::function<double()> uhr = {});
    ~Zeitspeicher() override;

    // Loads stored instant n (1..9), as `laden` does, and shows the dialog modally.
    void bearbeiten(int n) override;
    // Opening without showing: writes n into the number field, which loads
    // that instant; the same number reloads it when the stored instant has
    // changed since the dialog last showed it (time-machine steps).
    void laden(int n);

    // The buttons and the Julian day's Return.
    void Julianisches_Datum_eingeben();
    void jetzt_Click();
    void zurueck_Click();
    void Hilfe_Click();

    // Writes `text` into Daten(i) as code does: the field's rule runs when
    // its text changes.
    void Daten_setzen(int i, const QString& text);
    // One click of the arrow pair UpDown1(i).
    void UpDown1_Schritt(int i, bool hoch);

    const Zeitspeichermodell& Modell() const { return m_; }
    double Speicher_JD() const { return m_.Speicher_JD(); }
    bool Sperre() const { return m_.Sperre(); }

    QLineEdit* Daten(int i) const { return daten_.at(static_cast<std::size_t>(i)); }
    Pfeiltasten* UpDown1(int i) const { return pfeile_.at(static_cast<std::size_t>(i)); }
    QRadioButton* Kalendertyp(int i) const { return kalendertyp_.at(static_cast<std::size_t>(i)); }
    QLabel* Bezeichnung(int i) const { return bezeichnung_.at(static_cast<std::size_t>(i)); }
    QLineEdit* Julianisches_Datum() const { return julianisches_datum_; }
    QLineEdit* Zeitspeichername() const { return name_; }
    QLabel* Pruefergebnis() const { return pruefergebnis_; }
    QLabel* Mondmonatsname() const { return mondmonatsname_; }
    QLabel* Namenshinweis() const { return namenshinweis_; }
    QPushButton* Hilfe_Knopf() const { return hilfe_; }
    QPushButton* zurueck_Knopf() const { return zurueck_; }
    QPushButton* jetzt_Knopf() const { return jetzt_; }

public slots:
    // Closing commits what is typed and hides the dialog; it is never destroyed.
    void done(int r) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* e) override;

private:
    // The controls the form kit built from the table, by name.
    void Steuerelemente_merken(const std::map<std::string, QWidget*>& w);
    // What the table does not say: the fields' rules, the events, the pictures.
    void einrichten();
    // What a screen reader says for the inputs, in the words the caption
    // file may have replaced.
    void Vorlesenamen_setzen();
    // Copies the model's texts and choices into the widgets.
    void anzeigen();
    void kalender_markieren(bool gregorianisch);
    void name_abgelehnt();

    void gewaehlt(int n) override;
    void geaendert() override;
    void benannt(const std::string& name) override;

    Anwendung& a_;
    Anwendungszustand& z_;
    std::function<double()> uhr_;
    Zeitspeichermodell m_;

    std::array<QLineEdit*, 10> daten_{};
    std::array<Pfeiltasten*, 10> pfeile_{};
    std::array<QRadioButton*, 3> kalendertyp_{};
    std::array<QLabel*, 12> bezeichnung_{};
    QButtonGroup* kalendergruppe_ = nullptr;
    QLineEdit* julianisches_datum_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* namenshinweis_ = nullptr;
    QLabel* pruefergebnis_ = nullptr;
    QLabel* mondmonatsname_ = nullptr;
    QLabel* jahr_ = nullptr;        // Label(0), holds the caption "Jahr"
    QLabel* schaltjahr_ = nullptr;  // Label(1), holds the caption "Schaltjahr"
    QPushButton* hilfe_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QPushButton* jetzt_ = nullptr;
};

// Whether a stored instant's name holds only characters a name may hold
// (text/Namenszeichen.h). `bereinigt` gets the name without the others.
bool Zeitspeichername_zulaessig(const QString& name, QString* bereinigt = nullptr);

} // namespace kel
