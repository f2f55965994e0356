/*
 * Draws the bar with a left and a right key and turns presses into commands posted to the dialog.
 * Update copies the model's state into each key and creates, refreshes or removes its popup menu.
 * A press then either posts the key's own command or opens that menu, whose entries post theirs.
 * The widgets never change the model themselves; they only follow it.
 */
#include "view/qt/soft_key_bar.h"

#include <QHBoxLayout>

#include "view/qt/qt_text.h"
#include "window/window.h"

namespace hpqt {

SoftKeyBar::SoftKeyBar(const win::Hwnd& dialog, QWidget* parent)
    : QWidget(parent), dialog_(dialog) {
  setObjectName(QStringLiteral("softKeyBar"));
  setFixedHeight(kHeight);
  // A plain QWidget subclass does not paint a style sheet background without this attribute.
  setAttribute(Qt::WA_StyledBackground, true);
  setStyleSheet(QStringLiteral(
      "#softKeyBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a5f7e, "
      "stop:1 #2f3e55); border-top: 1px solid #22304a; }"
      "#softKeyBar QPushButton { color: white; background: transparent; border: none; "
      "font-weight: bold; padding: 0 18px; min-width: 72px; }"
      "#softKeyBar QPushButton:hover { background: rgba(255, 255, 255, 30); }"
      "#softKeyBar QPushButton:focus { background: rgba(255, 255, 255, 45); "
      "border: 1px dotted white; }"
      "#softKeyBar QPushButton:pressed { background: rgba(0, 0, 0, 50); }"
      "#softKeyBar QPushButton:disabled { color: #9aa6b8; }"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  SetUp(leftKey_, QStringLiteral("softKeyLeft"));
  SetUp(rightKey_, QStringLiteral("softKeyRight"));
  left_ = leftKey_.button;
  right_ = rightKey_.button;
  layout->addWidget(left_);
  layout->addStretch(1);
  layout->addWidget(right_);
}

// The click handler keeps a reference to `key`, so `key` must live as long as the bar, as its two
// members do; a local Key would dangle.
void SoftKeyBar::SetUp(Key& key, const QString& name) {
  key.button = new QPushButton(this);
  key.button->setObjectName(name);
  key.button->setFocusPolicy(Qt::StrongFocus);
  // Return on a focused key presses it, as Space does.
  key.button->setAutoDefault(true);
  key.button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  key.button->setCursor(Qt::PointingHandCursor);
  connect(key.button, &QPushButton::clicked, this, [this, &key] { Pressed(key); });
}

void SoftKeyBar::Update(const win::MenuBarState& bar) {
  UpdateKey(leftKey_, bar.left);
  UpdateKey(rightKey_, bar.right);
}

QMenu* SoftKeyBar::PopupOf(const QPushButton* key) const {
  if (key == leftKey_.button) return leftKey_.menu;
  if (key == rightKey_.button) return rightKey_.menu;
  return nullptr;
}

// The state is stored first because UpdateMenu and Pressed read it later. A menu exists exactly
// while the state has a popup, and Pressed relies on that to tell a command key from a menu key.
void SoftKeyBar::UpdateKey(Key& key, const win::MenuBarButtonState& state) {
  key.state = state;
  const QString text = WithMnemonics({ToQt(state.text)}).front();
  if (key.button->text() != text) key.button->setText(text);
  // isHidden tells whether this key itself was hidden; isVisible would also be false while the
  // window is not yet shown.
  if (key.button->isHidden() == state.visible) key.button->setHidden(!state.visible);
  if (state.popup && !key.menu) {
    key.menu = new QMenu(this);
    key.menu->setObjectName(key.button->objectName() + QStringLiteral("Menu"));
  }
  if (!state.popup && key.menu) {
    delete key.menu;
    key.menu = nullptr;
  }
  if (key.menu) UpdateMenu(key);
}

void SoftKeyBar::UpdateMenu(Key& key) {
  const std::vector<win::MenuItem> items = key.state.popup->Items();
  QStringList plain;
  for (const win::MenuItem& item : items) plain << ToQt(item.text);
  const QStringList texts = WithMnemonics(plain);
  QList<QAction*> actions = key.menu->actions();
  // The actions are rebuilt only when the number, a command or a text differs, so a menu that is
  // open keeps its entries through changes of enabling or marks.
  bool same = actions.size() == static_cast<qsizetype>(items.size());
  for (std::size_t i = 0; same && i < items.size(); ++i)
    same = actions[i]->data().toInt() == items[i].command && actions[i]->text() == texts[i];
  if (!same) {
    key.menu->clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const win::MenuItem& item = items[i];
      QAction* action = key.menu->addAction(texts[i]);
      action->setData(item.command);
      // The mark follows the model, which the procedure sets on the command.
      action->setCheckable(item.checkable);
      // Copied, because `item` refers into a local list that is gone when the action is triggered.
      const int command = item.command;
      connect(action, &QAction::triggered, this,
              [this, command] { win::PostCommand(dialog_, command); });
    }
    actions = key.menu->actions();
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (actions[i]->isEnabled() != items[i].enabled) actions[i]->setEnabled(items[i].enabled);
    // setChecked does not emit triggered, so mirroring a mark posts no command back.
    if (actions[i]->isChecked() != items[i].checked) actions[i]->setChecked(items[i].checked);
  }
}

// Gives each text a mnemonic not used earlier in the list: first a free word start, then any free
// letter or digit, ignoring case. "Stop", "Settings", "Send" become "&Stop", "S&ettings", "Se&nd".
// A text with nothing free gets none. The result has one entry per input, in order, which callers
// index by.
QStringList SoftKeyBar::WithMnemonics(const QStringList& texts) {
  QString taken;
  QStringList shown;
  for (const QString& text : texts) {
    qsizetype at = -1;
    for (int pass = 0; pass < 2 && at < 0; ++pass)
      for (qsizetype i = 0; i < text.size() && at < 0; ++i) {
        const QChar c = text[i];
        const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
        if (c.isLetterOrNumber() && (pass == 1 || wordStart) && !taken.contains(c.toLower()))
          at = i;
      }
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (i == at) out += QLatin1Char('&');
      out += text[i];
      // An ampersand in the text is doubled so that Qt shows it instead of reading it as a
      // mnemonic: "R&D" becomes "&R&&D".
      if (text[i] == QLatin1Char('&')) out += QLatin1Char('&');
    }
    if (at >= 0) taken += text[at].toLower();
    shown << out;
  }
  return shown;
}

void SoftKeyBar::Pressed(Key& key) {
  if (!key.menu) {
    win::PostCommand(dialog_, key.state.command);
    return;
  }
  // Refreshed before the size is taken, so that the placement fits the current entries. It also
  // undoes the mark Qt flips by itself when a checkable entry is chosen, should the model not have
  // followed.
  UpdateMenu(key);
  // The menu rises from the bar, its edge flush with the key's outer side.
  const QSize size = key.menu->sizeHint();
  // Compares addresses: `key` is one of the two members, not a copy.
  const bool right = &key == &rightKey_;
  // For a menu of 160 by 90 on a right key 100 wide the corner is (-60, -90) from the key, so the
  // right edges meet and the menu ends at the key's top.
  const QPoint corner = key.button->mapToGlobal(
      right ? QPoint(key.button->width() - size.width(), -size.height()) : QPoint(0, -size.height()));
  key.menu->popup(corner);
}

}  // namespace hpqt
