#pragma once
// The window "Sonnenbild": the solar disc at the shown instant with its
// heliographic grid, and above it the rotation number, B0, P and L0.
// Modeless; closing hides it, showing it again keeps its size.
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <array>

#include "app/Anwendung.h"
#include "pictures/Sonnenbild.h"

class QLabel;

namespace kel {

class Sonnenbild : public QWidget, public Sonnenbildfenster {
    Q_OBJECT
public:
    explicit Sonnenbild(Anwendung& anwendung, QWidget* parent = nullptr);

    void zeigen() override;
    // Computes the values for `jd` and writes the labels; the picture is
    // rendered at once while the window is visible, else when it is shown.
    void Ahnert(double jd) override;

    const Sonnenachse& Achse() const { return achse_; }
    // The disc's drawing surface in the window, in twips.
    QRectF Picture1() const { return {links_, oben_, seite_, seite_}; }
    // The picture as last rendered (null before the window was first shown).
    const QImage& Bild() const { return bild_; }
    QLabel* Label(int i) const { return beschriftung_.at(static_cast<std::size_t>(i - 4)); }
    QLabel* Wert(int i) const { return wert_.at(static_cast<std::size_t>(i - 4)); }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Form_Resize();
    // Renders disc, grid and compass into the cached picture at pixel ratio `dpr`.
    void Sonne(double dpr);

    Anwendung& a_;
    Sonnenachse achse_;
    double links_ = 0, oben_ = 525, seite_ = 3795;   // twips
    QImage bild_;
    bool veraltet_ = true;   // the values changed since the picture was rendered
    std::array<QLabel*, 4> beschriftung_{};   // Label(4) .. Label(7)
    std::array<QLabel*, 4> wert_{};           // Wert(4) .. Wert(7)
};

} // namespace kel
