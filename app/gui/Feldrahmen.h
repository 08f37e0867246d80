#pragma once
// A group box inside one of the main window's four large frames, holding
// value labels. The labels are see-through, so each label that gets a new
// text has whatever lies beneath it painted again, five times a second:
// drawn by the style, every box beneath costs a border picture, its title's
// text shaping and the frame's pieces. This box therefore paints opaquely
// from a picture kept of itself over its surroundings (the large frame and
// the window background beneath it), so that a label's repaint costs a copy
// of the few pixels it covers and the large frame is not painted at all.
#include <QGroupBox>
#include <QPixmap>

namespace kel {

class Feldrahmen : public QGroupBox {
    Q_OBJECT
public:
    explicit Feldrahmen(const QString& titel, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    // Palette, font, style or enabled state changed: the kept picture is stale.
    void changeEvent(QEvent* e) override;

private:
    QPixmap bild_;
    QString bild_titel_;   // the title the kept picture shows
};

} // namespace kel
