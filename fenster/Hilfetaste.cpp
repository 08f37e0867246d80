#include "fenster/Hilfetaste.h"

#include <QKeyEvent>
#include <QWidget>

namespace kel {

Hilfetaste::Hilfetaste(Hilfefenster& hilfe, std::function<int(const QWidget*)> thema, QObject* parent)
    : QObject(parent), hilfe_(hilfe), thema_(std::move(thema)) {}

bool Hilfetaste::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return false;
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() != Qt::Key_F1 || (taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // The key goes to the widget with the focus; its window says the topic.
    const auto* widget = qobject_cast<const QWidget*>(objekt);
    const int thema = widget ? thema_(widget->window()) : 0;
    if (thema == 0) return false;
    hilfe_.zeigen(thema);
    return true;
}

} // namespace kel
