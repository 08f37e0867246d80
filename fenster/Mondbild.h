#pragma once
// The window "Mondbild": the photograph of the full moon, square in the
// window, with the shadow of the moon's phase at the shown instant over it.
// Modeless; closing hides it, showing it again keeps its size.
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QWidget>
#include <optional>
#include <vector>

#include "app/Anwendung.h"
#include "pictures/Mondbild.h"

namespace kel {

class Mondbild : public QWidget, public Mondbildfenster {
    Q_OBJECT
public:
    explicit Mondbild(Anwendung& anwendung, QWidget* parent = nullptr);

    void zeigen() override;
    // Stores the shadow for `phase` and repaints; the paint draws it from
    // what is stored, whether it comes now or when the window is shown.
    void Schatten(double phase) override;

    // The photograph's place in the window, in twips, and the stored shadow.
    QRectF Mond() const { return {links_, oben_, seite_, seite_}; }
    const std::vector<Schattenlinie>& Schattenlinien() const { return linien_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Form_Resize();

    Anwendung& a_;
    QImage foto_;               // decoded at the first paint
    bool foto_geladen_ = false;
    QPixmap skaliert_;          // the photograph at the size and pixel ratio last painted
    float links_ = 0, oben_ = 315, seite_ = 3795;   // twips
    std::optional<double> phase_;
    std::vector<Schattenlinie> linien_;
};

} // namespace kel
