#pragma once
// The dialog "Ereignisse exportieren": a range of days, the kinds of event,
// one of the ten places and a format; the list is written to a file the
// user picks, replaced whole as the settings file is. The rules are the
// model's (app/Ereignisexport.h); the dialog copies its choices in and its
// answer out.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "app/Anwendung.h"
#include "app/Ereignisexport.h"
#include "files/Meldungen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kel {

class Ereignisexport : public QDialog, public Exportfenster {
    Q_OBJECT
public:
    // `uhr` gives the present instant (the file's time stamp); `meldungen`
    // takes a failed write.
    Ereignisexport(Anwendung& anwendung, std::function<double()> uhr, Meldungen& meldungen,
                   QWidget* parent = nullptr);

    // Fills the choices with their defaults and shows the dialog modally.
    void modal_zeigen() override;
    // Fills the choices with their defaults, without showing.
    void laden();

    // Checks the choices, asks for a file and writes it. True when written.
    bool Exportieren_Click();

    // The file to write, asked with `vorschlag` as the offered name; empty
    // for none. A standard file dialog unless a test hands in its own.
    std::function<QString(const QString& vorschlag)> dateiwahl;
    // Cancels a running list (the progress dialog's button); for tests.
    std::function<bool(double)> fortschritt_pruefen;

    QLineEdit* Von() const { return von_; }
    QLineEdit* Bis() const { return bis_; }
    QCheckBox* Art(int i) const { return arten_.at(static_cast<std::size_t>(i)); }
    QComboBox* Ortswahl() const { return ort_; }
    QComboBox* Formatwahl() const { return format_; }
    QLabel* Hinweis() const { return hinweis_; }
    QPushButton* Exportieren_Knopf() const { return exportieren_; }

private:
    Exportauswahl auswahl() const;

    Anwendung& a_;
    std::function<double()> uhr_;
    Meldungen& meldungen_;
    QLineEdit* von_ = nullptr;
    QLineEdit* bis_ = nullptr;
    std::array<QCheckBox*, 6> arten_{};
    QComboBox* ort_ = nullptr;
    QComboBox* format_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QPushButton* exportieren_ = nullptr;
};

} // namespace kel
