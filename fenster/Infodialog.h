#pragma once
// The small info window: program name, version, date, author, language.
#include <QDialog>

#include "app/Fenster.h"

class QLabel;
class QPushButton;

namespace kel {

class Infodialog : public QDialog, public Infofenster {
    Q_OBJECT
public:
    explicit Infodialog(QWidget* parent = nullptr);

    // Shows the window modally; returns once "schließen" (or Esc, or the
    // window's close box) has hidden it.
    void modal_zeigen() override;

    // The text of `Infotext`, as the window shows it.
    static QString Text();

    QLabel* Infotext() const { return infotext_; }
    QPushButton* Command1() const { return command1_; }

private slots:
    void Command1_Click();

private:
    QLabel* infotext_;
    QPushButton* command1_;
};

} // namespace kel
