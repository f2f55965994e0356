/*
 * Runs a callback on an unmodified Return or Enter press and consumes the event; everything else
 * passes through.
 */
#include "view/qt/item_keys.h"

#include <QKeyEvent>

namespace hpqt {

// The watched object is also the parent, so it deletes the filter and callers need keep no
// pointer.
ReturnKeyFilter::ReturnKeyFilter(QObject* watched, std::function<void()> pressed)
    : QObject(watched), pressed_(std::move(pressed)) {
  watched->installEventFilter(this);
}

bool ReturnKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keypad Enter carries KeypadModifier, so that bit is masked out; Ctrl+Return still goes to
    // the widget.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      pressed_();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace hpqt
