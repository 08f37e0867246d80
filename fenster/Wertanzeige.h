#pragma once
// A label that shows a value the program computes (a time, an angle, a
// zone's offset). A screen reader learns both what it is and what it shows:
// its accessible name is the caption ("lokale Sternzeit"), its text the value
// ("17:03:12"), read through the accessibility text interface. While no
// assistive technology is active a new value costs what a plain label's
// costs: no accessibility object is made and no event sent.
#include <QLabel>

namespace kel {

class Wertanzeige : public QLabel {
    Q_OBJECT
public:
    explicit Wertanzeige(QWidget* parent = nullptr);

    // Shows `text`; with assistive technology active, tells it the new value.
    void zeigen(const QString& text);
};

} // namespace kel
