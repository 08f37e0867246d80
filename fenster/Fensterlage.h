#pragma once
// The main window's frame on its saved corner. The window manager frames a
// window only after it is shown and reports the frame some time later (under
// X11 through the window's _NET_FRAME_EXTENTS property, which Qt notes but
// passes on to no window); this helper waits for that report instead of a
// deadline, then moves the frame by the rules of app/Bildschirmlage.h.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>
#include <cstdint>
#include <optional>

#include "app/Bildschirmlage.h"

class QWidget;

namespace kel {

class Fensterlage : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Fensterlage(QWidget& fenster);
    ~Fensterlage() override;

    // Before the window is shown: where its frame's corner belongs, in
    // logical pixels. The window is put there for a start; the frame follows
    // once the window manager has told it.
    void wuenschen(QPoint ecke);

    // The frame's corner for a save: where it is once the window system has
    // told the frame; for a window never shown, where it was put; nothing
    // while the frame of a shown window is unknown.
    std::optional<QPoint> Rahmenecke();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr* ergebnis) override;

private:
    // Once per turn of the event loop, after Qt has taken in what changed.
    void spaeter_pruefen();
    void pruefen();
    bool rahmen_bekannt() const;
    void beobachten(bool an);

    QWidget& fenster_;
    Rahmenlage lage_;
    bool eingereiht_ = false;
    bool beobachtet_ = false;
    bool ausdehnung_gemeldet_ = false; // the window manager set the frame extents
    std::uint32_t ausdehnung_atom_ = 0;
};

} // namespace kel
