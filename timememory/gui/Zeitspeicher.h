#pragma once
// The dialog "Zeitspeicher ändern": edits one of the nine stored instants,
// its name, its calendar kind and the instant itself, entered as a calendar
// date with a universal time of day, as a Julian day, as the present
// instant, or reloaded from the settings file. Every change is written
// through to the stored instant at once and shown in the main window.
//
// Typed numbers take effect when they are committed: on Return, when the
// field is left, when an arrow is clicked and when the dialog closes. Code
// that writes a field (Daten_setzen) commits at once, and only a real change
// runs the field's handler.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "app/Anwendung.h"
#include "calendar/Zeitpunkt.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QGroupBox;
class QTimer;

namespace kel {

class Pfeiltasten;

class Zeitspeicher : public QDialog, public Zeitspeicherfenster {
    Q_OBJECT
public:
    // `uhr` gives the present instant as a Julian day in UT for "jetzt" (the
    // computer clock by default; tests hand in their own).
    explicit Zeitspeicher(Anwendung& anwendung, QWidget* parent = nullptr, std::function<double()> uhr = {});

    // Loads stored instant n (1..9), as `laden` does, and shows the dialog modally.
    void bearbeiten(int n) override;
    // Opening without showing: writes n into the number field, which loads
    // that instant; the same number reloads it when the stored instant has
    // changed since the dialog last showed it (time-machine steps).
    void laden(int n);

    // The form's handlers and procedures.
    void Daten_Change(int i);
    double Uhrzeit_lesen() const;
    void Felder_aktualisieren();
    // Return (13) is handled and swallowed (set to 0); other keys pass.
    void Julianisches_Datum_KeyPress(int& taste);
    void Kalendertyp_Click(int i);
    void Zeitspeichername_Change();
    void jetzt_Click();
    void zurueck_Click();
    void Hilfe_Click();

    // Writes `text` into Daten(i) as code does: runs Daten_Change(i) when the
    // field's text changes.
    void Daten_setzen(int i, const QString& text);
    // One click of the arrow pair UpDown1(i).
    void UpDown1_Schritt(int i, bool hoch);

    double Speicher_JD() const { return speicher_jd_; }
    bool Sperre() const { return sperre_; }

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

private:
    void aufbauen();
    // The number in a field's text, in the user's locale; none for text that
    // is no number or no finite number.
    std::optional<double> zahl_lesen(const QString& text) const;
    // The committed whole number of Daten(i).
    int wert(int i) const;
    // The stored instant being edited (Daten(9)), 0 before the first opening.
    int nummer() const;
    void festlegen(int i);
    void alle_festlegen();
    void zeitpunkt_laden(int v);
    void kalendertyp_waehlen(unsigned char art);
    void name_setzen(const QString& name);
    void kalender_markieren();
    void name_abgelehnt();

    Anwendung& a_;
    Anwendungszustand& z_;
    std::function<double()> uhr_;

    bool sperre_ = false;
    double speicher_jd_ = 0;
    // The committed text of each number field.
    std::array<QString, 10> festgelegt_{};
    // The stored instant as the dialog last left it, to tell on opening
    // whether the time machine has changed it since.
    std::optional<Zeitpunktdaten> gezeigt_;

    std::array<QLineEdit*, 10> daten_{};
    std::array<Pfeiltasten*, 10> pfeile_{};
    std::array<QRadioButton*, 3> kalendertyp_{};
    std::array<QLabel*, 12> bezeichnung_{};
    QButtonGroup* kalendergruppe_ = nullptr;
    QLineEdit* julianisches_datum_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* namenshinweis_ = nullptr;
    QTimer* hinweiszeit_ = nullptr;
    QLabel* pruefergebnis_ = nullptr;
    QLabel* mondmonatsname_ = nullptr;
    QLabel* jahr_ = nullptr;        // Label(0), holds the caption "Jahr"
    QLabel* schaltjahr_ = nullptr;  // Label(1), holds the caption "Schaltjahr"
    QPushButton* hilfe_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QPushButton* jetzt_ = nullptr;
};

// Whether a stored instant's name holds only characters a name may hold
// (app/text/Namenszeichen.h). `bereinigt` gets the name without the others.
bool Zeitspeichername_zulaessig(const QString& name, QString* bereinigt = nullptr);

} // namespace kel
