// What a screen reader finds in each window: every control named, with its role and state, the
// rows of lists and trees, the progress bar's value; and Tab reaching every control that the
// pointer reaches, the soft keys included, and nothing without a name.
#include <QAccessible>
#include <QApplication>
#include <QProgressBar>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "app/analysis_dialog.h"
#include "app/history_window.h"
#include "app/trusted_dialog.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"
#include "resources/transfer_ids.h"
#include "selection/file_browser.h"
#include "selection/selection_dialog.h"
#include "storepicker/select_dir.h"
#include "tests/qt/main_view_fixture.h"
#include "tests/qt/step_script.h"
#include "tests/temp_dir.h"
#include "transfer/secure/trust_store.h"

namespace hptest {
namespace {

// The roles of what a user acts on or reads as a value; text and pictures are named by what
// they show, or are no control at all.
bool IsControl(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::ProgressBar:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::RadioButton:
      return true;
    default:
      return false;
  }
}

QString RoleName(QAccessible::Role role) {
  return QString::fromLatin1(
      QAccessible::staticMetaObject
          .enumerator(QAccessible::staticMetaObject.indexOfEnumerator("Role"))
          .valueToKey(role));
}

// One line a node, indented by depth: role, name, value and the states a reader says.
void Walk(QAccessibleInterface* node, int depth, QStringList& nameless, QString& dump) {
  if (!node || !node->isValid()) return;
  const QAccessible::State state = node->state();
  if (state.invisible) return;
  const QString name = node->text(QAccessible::Name);
  QString line = QString(depth * 2, QLatin1Char(' ')) + RoleName(node->role()) +
                 QStringLiteral(" \"") + name + QLatin1Char('"');
  if (QAccessibleValueInterface* value = node->valueInterface())
    line += QStringLiteral(" value=") + value->currentValue().toString();
  if (state.disabled) line += QStringLiteral(" disabled");
  if (state.focusable) line += QStringLiteral(" focusable");
  if (state.focused) line += QStringLiteral(" focused");
  if (state.readOnly) line += QStringLiteral(" read-only");
  dump += line + QLatin1Char('\n');
  if (IsControl(node->role()) && name.trimmed().isEmpty())
    nameless << RoleName(node->role()) + QStringLiteral(" ") +
                    (node->object() ? node->object()->objectName() : QString());
  for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), depth + 1, nameless, dump);
}

class AccessibilityTest : public MainViewTest {
 protected:
  void SetUp() override {
    MainViewTest::SetUp();
    QAccessible::setActive(true);
  }

  // Opens dialog `id` over the main window with its procedure, as DialogBox would.
  hpqt::DialogWindow* OpenChild(int id, win::DialogProc proc, win::LParam param = 0) {
    child_ = win::CreateDialogModel(&module_, id, dialog_, proc, param);
    if (!child_) return nullptr;
    child_->SetOpen(true);
    view_.Opened(child_);
    win::SendMessage(child_, win::Msg::InitDialog, 0, param);
    hpqt::DialogWindow* window = nullptr;
    WaitWithEvents([&] { return (window = view_.WindowOf(child_)) && window->isVisible(); });
    return window;
  }

  void TearDown() override {
    if (child_) {
      child_->SetOpen(false);
      view_.Closed(child_);
    }
    MainViewTest::TearDown();
  }

  // Fails on each control without a name; returns the dump.
  static QString CheckNames(QWidget* window) {
    QStringList nameless;
    QString dump;
    Walk(QAccessible::queryAccessibleInterface(window), 0, nameless, dump);
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join(QStringLiteral(", ")).toStdString() << "\n"
                                    << dump.toStdString();
    return dump;
  }

  // Tab from the first control round the window: every widget that takes the focus by Tab is
  // reached, each has a name, and the soft keys are among them.
  static void CheckTabChain(hpqt::DialogWindow* window) {
    window->activateWindow();
    ASSERT_TRUE(WaitWithEvents([&] { return QApplication::activeWindow() == window; }));
    std::set<QWidget*> wanted;
    for (QWidget* w : window->findChildren<QWidget*>())
      if (w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
          !w->focusProxy())
        wanted.insert(w);
    std::set<QWidget*> reached;
    QWidget* first = nullptr;
    for (int i = 0; i < 64; ++i) {
      QWidget* focus = QApplication::focusWidget();
      if (!focus) {
        QTest::keyClick(window, Qt::Key_Tab);
        continue;
      }
      if (focus == first) break;
      if (!first) first = focus;
      reached.insert(focus);
      const QString name = QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name);
      EXPECT_FALSE(name.trimmed().isEmpty())
          << "nameless focus: " << focus->metaObject()->className() << " "
          << focus->objectName().toStdString();
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (QWidget* w : wanted)
      EXPECT_TRUE(reached.count(w)) << "Tab never reaches " << w->metaObject()->className() << " "
                                    << w->objectName().toStdString();
    if (hpqt::SoftKeyBar* bar = window->Bar()) {
      if (bar->Left()->isVisible()) {
        EXPECT_TRUE(reached.count(bar->Left()));
      }
      if (bar->Right()->isVisible()) {
        EXPECT_TRUE(reached.count(bar->Right()));
      }
    }
  }

  win::Hwnd child_;
};

TEST_F(AccessibilityTest, MainWindowControlsAreNamedAndReachedByTab) {
  const QString dump = CheckNames(Window());
  // The tree is kept where one is asked for (the report's dump of the main window).
  if (const char* file = std::getenv("HP_ACCESSIBILITY_DUMP"))
    std::ofstream(file) << dump.toStdString();
  EXPECT_TRUE(dump.contains(QStringLiteral("EditableText \"Your IP\"")));
  EXPECT_TRUE(dump.contains(QStringLiteral("Button \"Request IP\"")));
  EXPECT_TRUE(dump.contains(QStringLiteral("ProgressBar \"Transfer progress\" value=")));
  CheckTabChain(Window());
}

TEST_F(AccessibilityTest, TheProgressBarReportsItsValue) {
  auto* bar = Control<QProgressBar>(ids::kIdcProgress);
  ASSERT_TRUE(bar);
  bar->setRange(0, 100);
  bar->setValue(40);
  QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(bar)->valueInterface();
  ASSERT_TRUE(value);
  EXPECT_EQ(value->currentValue().toInt(), 40);
}

// A screen reader or another assistive tool fills a field through its accessible interface,
// which types no key: the window takes the text as typed, as it takes a key.
TEST_F(AccessibilityTest, AFieldFilledThroughTheAccessibleInterfaceCountsAsTyped) {
  QLineEdit* field = EditOf(ids::kIdcRecipientIp);
  ASSERT_TRUE(field);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
  ASSERT_TRUE(accessible && accessible->editableTextInterface());
  accessible->setText(QAccessible::Value, QStringLiteral("10.0.0.5"));
  ASSERT_TRUE(WaitWithEvents(
      [&] { return Received(win::Msg::Command, ids::kIdcRecipientIp, win::EN_CHANGE); }));
  EXPECT_EQ(win::GetDlgItemText(dialog_, ids::kIdcRecipientIp, 100), L"10.0.0.5");
  EXPECT_TRUE(app::State().recipientTyped.load());
}

struct ChildDialog {
  const char* what;
  int id;
  win::DialogProc proc;
  win::LParam param;  // what the dialog's creation hands it
};

TEST_F(AccessibilityTest, EveryDialogsControlsAreNamedAndReachedByTab) {
  TempDir trustFolder;
  ASSERT_TRUE(trustFolder.ok());
  transfer::secure::TrustStore store(trustFolder.path().string());
  ASSERT_TRUE(store.Add(
      transfer::secure::TrustedPeer{"Kestrel", std::string(64, 'b'), {"192.0.2.7"}, false}));
  const auto storeParam = reinterpret_cast<win::LParam>(&store);
  for (const ChildDialog& d :
       {ChildDialog{"selection", ids::kSelectionDialog, selection::SelectionDialogProc, 0},
        ChildDialog{"file browser", ids::kFileBrowserDialog, selection::FileBrowserProc, 0},
        ChildDialog{"store picker", ids::kSelectDirDialog, storepicker::SelectDirProc, 0},
        ChildDialog{"history", ids::kHistoryDialog, app::HistoryDialogProc, 0},
        ChildDialog{"trusted computers", ids::kTrustedDialog, app::TrustedDialogProc,
                    storeParam}}) {
    SCOPED_TRACE(d.what);
    hpqt::DialogWindow* window = OpenChild(d.id, d.proc, d.param);
    ASSERT_TRUE(window);
    CheckNames(window);
    CheckTabChain(window);
    child_->SetOpen(false);
    view_.Closed(child_);
    child_ = {};
  }
}

// The pairing question comes up as the engine asks it, from a thread of its own, and runs a
// loop of its own: the checks run as steps inside it.
TEST_F(AccessibilityTest, ThePairingDialogsControlsAreNamedAndReachedByTab) {
  std::atomic<bool> answered{false};
  std::thread([&] {
    session_->events().AskPairing(
        transfer::PairingRequest{"192.0.2.7", "Kestrel", "042917", std::string(64, 'a'), {}},
        [&](bool, const std::string&) { answered = true; });
  }).join();
  const auto open = [] {
    const QString name = QStringLiteral("dialog-%1").arg(ids::kPairingDialog);
    for (QWidget* w : QApplication::allWidgets())
      if (w->objectName() == name && w->isVisible()) return static_cast<hpqt::DialogWindow*>(w);
    return static_cast<hpqt::DialogWindow*>(nullptr);
  };
  KeyScript script;
  script.Add("the dialog is up", [&] { return open() != nullptr; });
  script.Add("every control named and reached", [&] {
    hpqt::DialogWindow* window = open();
    CheckNames(window);
    CheckTabChain(window);
    window->close();
    return true;
  });
  script.Add("answered", [&] { return answered.load(); });
  script.Start();
  ASSERT_TRUE(WaitWithEvents([&] { return script.Finished(); }, std::chrono::seconds(40)));
  EXPECT_EQ(script.Failure(), "");
}

}  // namespace
}  // namespace hptest
