#pragma once
// A group box of the main window that keeps its drawing. The value labels
// inside are see-through, so each label that gets a new text has the boxes
// beneath it painted again, five times a second. Drawn by the style, a box
// costs a border picture, its title's text shaping and the frame's pieces;
// kept as a picture, it costs a copy of the few pixels the label covers.
#include <QGroupBox>
#include <QPixmap>

namespace kel {

class Feldrahmen : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* e) override;
    // Palette, font, style or enabled state changed: the kept picture is stale.
    void changeEvent(QEvent* e) override;

private:
    QPixmap bild_;
    QString bild_titel_;   // the title the kept picture shows
};

} // namespace kel
