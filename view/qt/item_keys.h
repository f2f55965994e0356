#pragma once
// Enter on an item control (list view, tree view): Qt's item views take the key for themselves
// and do nothing with it, where a desktop user expects it to choose, as the dialog's default
// button does. The filter hands the key to a callback instead.
#include <QObject>
#include <functional>

namespace hpqt {

class ReturnKeyFilter : public QObject {
 public:
  ReturnKeyFilter(QObject* watched, std::function<void()> pressed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const std::function<void()> pressed_;
};

}  // namespace hpqt
