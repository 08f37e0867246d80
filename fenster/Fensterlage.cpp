#include "fenster/Fensterlage.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "fenster/Bildschirm.h"

#ifdef KELVARA_XCB
#include <xcb/xcb.h>
#endif

namespace kel {

namespace {
// Under X11 a window manager frames a window some time after it was mapped;
// elsewhere the frame is known with the window, or there is none.
bool rahmen_kommt_spaeter() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
} // namespace

Fensterlage::Fensterlage(QWidget& fenster) : fenster_(fenster) { fenster_.installEventFilter(this); }

Fensterlage::~Fensterlage() { beobachten(false); }

void Fensterlage::wuenschen(QPoint ecke) {
    lage_ = Rahmenlage(Punkt{ecke.x(), ecke.y()});
    // Until the frame is known the client area stands at the corner, moved
    // onto a screen if it would lie off. Not laid out yet: the size the
    // layout asks for stands for the window's.
    const QSize groesse = fenster_.sizeHint().isValid() ? fenster_.sizeHint() : fenster_.size();
    const Rechteck r = auf_den_Bildschirm({ecke.x(), ecke.y(), groesse.width(), groesse.height()}, Bildschirmflaechen());
    fenster_.move(r.x, r.y);
    if (fenster_.isVisible()) spaeter_pruefen();
}

std::optional<QPoint> Fensterlage::Rahmenecke() {
    QWindow* w = fenster_.windowHandle();
    if (!w || !w->handle()) return fenster_.pos();
    // A report whose check is still queued counts.
    if (!lage_.bekannt()) pruefen();
    const QRect r = w->frameGeometry();
    const std::optional<Punkt> p = lage_.zu_speichern({r.x(), r.y(), r.width(), r.height()});
    if (!p) return std::nullopt;
    return QPoint(p->x, p->y);
}

bool Fensterlage::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &fenster_) {
        switch (ereignis->type()) {
        case QEvent::Show:
            if (rahmen_kommt_spaeter() && (lage_.wartet() || !lage_.bekannt())) beobachten(true);
            spaeter_pruefen();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            spaeter_pruefen();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Fensterlage::spaeter_pruefen() {
    if (eingereiht_) return;
    eingereiht_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            eingereiht_ = false;
            pruefen();
        },
        Qt::QueuedConnection);
}

bool Fensterlage::rahmen_bekannt() const {
    const QWindow* w = fenster_.windowHandle();
    // Where windows learn no place (Wayland) there is no frame to follow.
    if (!w || !w->handle() || !fenster_.isVisible() || !globale_positionen()) return false;
    if (!rahmen_kommt_spaeter()) return true;
    // Only the window manager's own report counts: what Qt works out from
    // the window tree while the window manager is still framing the window
    // is neither the frame nor its place. Qt reads the frame anew once the
    // property has changed; a window manager that draws no frame sets zeros.
    // Without the report at hand, a frame Qt knows counts.
    if (ausdehnung_atom_) return ausdehnung_gemeldet_;
    return !w->frameMargins().isNull();
}

void Fensterlage::pruefen() {
    if (!rahmen_bekannt()) return;
    QWindow* w = fenster_.windowHandle();
    const QRect r = w->frameGeometry();
    const std::optional<Punkt> ziel = lage_.Rahmen_gemeldet({r.x(), r.y(), r.width(), r.height()}, Bildschirmflaechen());
    // The client area one frame further in: a frame position asked for
    // (QWindow::setFramePosition) is ignored by openbox.
    if (ziel) {
        const QMargins m = w->frameMargins();
        w->setPosition(QPoint(ziel->x + m.left(), ziel->y + m.top()));
    }
    if (!lage_.wartet()) beobachten(false);
}

void Fensterlage::beobachten(bool an) {
    if (an == beobachtet_) return;
    beobachtet_ = an;
    QCoreApplication* anwendung = QCoreApplication::instance();
    if (!anwendung) return;
    if (!an) {
        anwendung->removeNativeEventFilter(this);
        return;
    }
#ifdef KELVARA_XCB
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>(); x11 && !ausdehnung_atom_) {
        xcb_connection_t* c = x11->connection();
        static constexpr char NAME[] = "_NET_FRAME_EXTENTS";
        const xcb_intern_atom_cookie_t k = xcb_intern_atom(c, 0, sizeof NAME - 1, NAME);
        if (xcb_intern_atom_reply_t* a = xcb_intern_atom_reply(c, k, nullptr)) {
            ausdehnung_atom_ = a->atom;
            std::free(a);
        }
    }
#endif
    anwendung->installNativeEventFilter(this);
}

bool Fensterlage::nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) {
#ifdef KELVARA_XCB
    const QWindow* w = fenster_.windowHandle();
    if (art != "xcb_generic_event_t" || !w || !w->handle()) return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
    const auto eigenes = static_cast<xcb_window_t>(w->winId());
    switch (e->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->window != eigenes || (ausdehnung_atom_ && p->atom != ausdehnung_atom_)) break;
        if (ausdehnung_atom_ && p->state == XCB_PROPERTY_NEW_VALUE) ausdehnung_gemeldet_ = true;
        // Looked at once Qt has handled the event, which makes it read the frame anew.
        spaeter_pruefen();
        break;
    }
    default:
        break;
    }
#else
    Q_UNUSED(art);
    Q_UNUSED(nachricht);
#endif
    return false; // Qt handles every event as before
}

} // namespace kel
