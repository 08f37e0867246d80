/*
 * Only when KELVARA_STARTZEIT is set, puts a one-shot event filter on a window. The filter prints
 * the wall-clock time of the window's first paint, then removes and deletes itself.
 */
#include "fenster/Startzeit.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace kel {

namespace {

class Erstes_Bild : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) {
            timespec t{};
            clock_gettime(CLOCK_REALTIME, &t);
            std::fprintf(stderr, "erstes Bild %lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
            // Only the first paint is reported. Returning false still lets the window paint that
            // event.
            objekt->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void Startzeit_melden(QWidget* fenster) {
    if (qEnvironmentVariableIsSet("KELVARA_STARTZEIT")) fenster->installEventFilter(new Erstes_Bild(fenster));
}

} // namespace kel
