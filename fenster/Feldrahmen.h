#pragma once
// A group box inside one of the main window's four large frames, holding
// value labels. The labels are see-through, so each label that gets a new
// text has whatever lies beneath it painted again, five times a second:
// drawn by the style, every box beneath costs a border picture, its title's
// text shaping and the frame's pieces. This box therefore paints opaquely:
// a full paint draws a picture of itself over its surroundings (the large
// frame and the window background beneath it) and keeps the pieces of it
// that lie beneath its labels, so that a label's repaint costs a copy of the
// few pixels it covers and the large frame is not painted at all. Only those
// pieces are kept, not the whole picture: most of a box is border and gaps,
// which only a full paint needs.
#include <QGroupBox>
#include <QPixmap>
#include <QRegion>
#include <vector>

namespace kel {

class Feldrahmen : public QGroupBox {
    Q_OBJECT
public:
    explicit Feldrahmen(const QString& titel, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    // Palette, font, style or enabled state changed: the kept pieces are stale.
    void changeEvent(QEvent* e) override;

private:
    QPixmap bild(qreal dpr);

    struct Stueck {
        QRect flaeche;  // the label's rectangle in the box
        QRect geraet;   // the device pixels it touches
        QPixmap bild;
    };
    std::vector<Stueck> stuecke_;
    QRegion stueckflaeche_;   // what the pieces cover, in the box's coordinates
    QSize stueck_groesse_;    // size, pixel ratio and title the pieces were cut at
    qreal stueck_dpr_ = 0;
    QString stueck_titel_;
};

} // namespace kel
