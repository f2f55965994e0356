#pragma once
// The bar of two soft keys at the bottom of a dialog that has a menu bar: the left and the right
// button with their texts. A key with a pop-up menu opens it above itself, with the items in
// their order and greyed as the model says; any other key is its command. As on any desktop
// the keys take the focus, carry mnemonics (Alt and the first letter: Alt+E for Exit), and so do
// the items of a pop-up menu.
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "window/dialog.h"

namespace hpqt {

class SoftKeyBar : public QWidget {
 public:
  SoftKeyBar(const win::Hwnd& dialog, QWidget* parent);

  // Shows the model's menu bar, touching only what differs.
  void Update(const win::MenuBarState& bar);

  QPushButton* Left() const { return left_; }
  QPushButton* Right() const { return right_; }
  // The pop-up menu of a key; none for a plain key.
  QMenu* PopupOf(const QPushButton* key) const;

  static constexpr int kHeight = 34;

  // The texts as shown, each with a mnemonic: the first letter of a word not taken by an earlier
  // text, else any such letter ("&Select file", "Send &file"). A "&" of the text itself shows.
  static QStringList WithMnemonics(const QStringList& texts);

 private:
  struct Key {
    QPushButton* button = nullptr;
    QMenu* menu = nullptr;
    win::MenuBarButtonState state;
  };
  void SetUp(Key& key, const QString& name);
  void UpdateKey(Key& key, const win::MenuBarButtonState& state);
  void UpdateMenu(Key& key);
  void Pressed(Key& key);

  const win::Hwnd dialog_;
  Key leftKey_;
  Key rightKey_;
  QPushButton* left_ = nullptr;
  QPushButton* right_ = nullptr;
};

}  // namespace hpqt
