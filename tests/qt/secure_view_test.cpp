// The secure link in the main window on the Qt view: the pairing question in its dialog, the list
// of trusted computers, and the lock with the peer's name beside the status line. The live cases
// run the engine between the window's session and a second copy's receiver on loopback. The
// dialogs are modal, so the test acts on them from a script that ticks inside their loops.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <atomic>
#include <fstream>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "app/pairing_dialog.h"
#include "app/settings.h"
#include "app/trusted_dialog.h"
#include "platform/paths.h"
#include "tests/qt/main_view_fixture.h"
#include "tests/qt/step_script.h"
#include "tests/recording_events.h"
#include "tests/temp_dir.h"
#include "transfer/secure/link.h"
#include "transfer/secure/trust_store.h"
#include "view/qt/dialog_window.h"
#include "view/qt/qt_text.h"

namespace hptest {
namespace {

using transfer::secure::SecureLink;
using transfer::secure::TrustedPeer;
using transfer::secure::TrustStore;

// Plays the user in the pairing dialog, the list of trusted computers and the status line with its
// lock, and checks what reaches the reply, the trust store and the link. Pairing questions and
// link reports come in through the session's events from other threads, and an Answer keeps what
// the reply heard. Each dialog is worked by a KeyScript whose steps return true once they are
// through, while the test body pumps events until the script has finished. The last fixture pairs
// and sends between two copies, each with its own link and directory.
const std::string kFingerprint(64, 'a');

// The open window of dialog `templateId`; none while there is none on screen.
hpqt::DialogWindow* OpenDialog(int templateId) {
  // The view's dialog windows are found by their object name, dialog-12 for template 12. The cast
  // below relies on that name standing for a DialogWindow.
  const QString name = QStringLiteral("dialog-%1").arg(templateId);
  for (QWidget* w : QApplication::allWidgets())
    if (w->objectName() == name && w->isVisible()) return static_cast<hpqt::DialogWindow*>(w);
  return nullptr;
}

// Gives null for a missing window as well as for a control of another class, so a step can use it
// while the dialog is not up yet.
template <class W>
W* ControlOf(hpqt::DialogWindow* window, int id) {
  return window ? qobject_cast<W*>(window->ControlWidget(id)) : nullptr;
}

// What a pairing question heard back.
struct Answer {
  std::mutex mutex;
  std::optional<std::pair<bool, std::string>> got;
  transfer::PairingReply Reply() {
    // The reply holds a plain pointer to this Answer, so the Answer has to outlive the question.
    return [this](bool accept, const std::string& name) {
      std::lock_guard<std::mutex> lock(mutex);
      EXPECT_FALSE(got) << "answered twice";
      got.emplace(accept, name);
    };
  }
  std::optional<std::pair<bool, std::string>> Get() {
    std::lock_guard<std::mutex> lock(mutex);
    return got;
  }
};

using SecureViewTest = MainViewTest;

TEST_F(SecureViewTest, ThePairingDialogShowsTheCodeAndTheAnswerReachesTheReply) {
  struct Row {
    const char* name;
    int button;            // pressed; 0: the close box
    const char* typed;     // typed over the proposed name; null: left as it is
    bool accept;
    std::string heard;
  };
  const Row rows[] = {
      {"pair under the name proposed", win::IDOK, nullptr, true, "Kestrel"},
      {"pair under a name typed", win::IDOK, "  Den laptop ", true, "Den laptop"},
      {"refuse", win::IDCANCEL, nullptr, false, ""},
      {"close box", 0, nullptr, false, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Answer answer;
    // Asked as the engine asks: from a thread of its own, which does not wait for the dialog.
    std::thread([&] {
      session_->events().AskPairing(
          transfer::PairingRequest{"192.0.2.7", "Kestrel", "042917", kFingerprint, {}},
          answer.Reply());
    }).join();
    KeyScript script;
    script.Add("the dialog is up", [] { return OpenDialog(ids::kPairingDialog) != nullptr; });
    script.Add("it shows the question and is answered", [&] {
      hpqt::DialogWindow* window = OpenDialog(ids::kPairingDialog);
      auto* code = ControlOf<QLabel>(window, ids::kIdcPairingCode);
      auto* name = ControlOf<QLineEdit>(window, ids::kIdcPairingName);
      EXPECT_TRUE(code && name);
      // The failed check is on record already. Returning true ends the step instead of having it
      // tried again, and the null pointers are not touched.
      if (!code || !name) return true;
      EXPECT_EQ(code->text(), QStringLiteral("042917"));
      // QFontInfo gives the size in pixels of the font in use, while QFont::pixelSize is -1 for a
      // font set in points.
      EXPECT_GT(QFontInfo(code->font()).pixelSize(), QFontInfo(window->font()).pixelSize());
      EXPECT_TRUE(ControlOf<QLabel>(window, ids::kIdcPairingText)
                      ->text()
                      .contains(QStringLiteral("Kestrel (192.0.2.7)")));
      // The first 16 of the 64 characters, in groups of four.
      EXPECT_EQ(ControlOf<QLabel>(window, ids::kIdcPairingFingerprint)->text(),
                QStringLiteral("Its certificate: aaaa aaaa aaaa aaaa"));
      EXPECT_EQ(name->text(), QStringLiteral("Kestrel"));
      EXPECT_FALSE(answer.Get()) << "answered before the user";
      // The proposed name is selected first, so that typing replaces it. The spaces round "Den
      // laptop" are typed too, and the reply must hear the name without them.
      if (row.typed) {
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QString::fromUtf8(row.typed));
      }
      // Refusing and closing the window come to the same: the reply hears false and an empty name,
      // though the name field still holds "Kestrel".
      if (row.button == 0) {
        window->close();
      } else {
        QTest::mouseClick(ControlOf<QPushButton>(window, row.button), Qt::LeftButton);
      }
      return true;
    });
    script.Add("answered", [&] { return answer.Get().has_value(); });
    script.Start();
    ASSERT_TRUE(WaitWithEvents([&] { return script.Finished(); }, std::chrono::seconds(40)));
    ASSERT_EQ(script.Failure(), "");
    EXPECT_EQ(answer.Get()->first, row.accept);
    EXPECT_EQ(answer.Get()->second, row.heard);
    // Waits until the dialog has gone, or the next row's first step could find this one.
    EXPECT_TRUE(WaitWithEvents([] { return OpenDialog(ids::kPairingDialog) == nullptr; }));
  }
}

TEST_F(SecureViewTest, AWithdrawnPairingQuestionTakesItsDialogAwayAnsweredNo) {
  enum class When { kBeforeShown, kWhileUp, kProgramEnds };
  for (const When when : {When::kBeforeShown, When::kWhileUp, When::kProgramEnds}) {
    SCOPED_TRACE(when == When::kBeforeShown ? "withdrawn before the dialog came up"
                 : when == When::kWhileUp   ? "withdrawn while it is up"
                                            : "the program ends while it is up");
    std::stop_source withdraw;
    // The token is stopped before the question is even asked, so the script below has no dialog to
    // wait for and only looks for the answer.
    if (when == When::kBeforeShown) withdraw.request_stop();
    Answer answer;
    std::thread([&] {
      session_->events().AskPairing(
          transfer::PairingRequest{"192.0.2.7", "Kestrel", "042917", kFingerprint,
                                   withdraw.get_token()},
          answer.Reply());
    }).join();
    KeyScript script;
    if (when != When::kBeforeShown) {
      script.Add("the dialog is up", [] { return OpenDialog(ids::kPairingDialog) != nullptr; });
      script.Add("taken away", [&] {
        // In the other branch the thread is joined on the GUI thread, so request_stop must come
        // back without waiting for the dialog to close.
        if (when == When::kProgramEnds) {
          app::EndPairingDialogs();
        } else {
          // From another thread, as a connection that ends withdraws its question.
          std::thread([&] { withdraw.request_stop(); }).join();
        }
        return true;
      });
    }
    script.Add("answered", [&] { return answer.Get().has_value(); });
    script.Start();
    ASSERT_TRUE(WaitWithEvents([&] { return script.Finished(); }, std::chrono::seconds(40)));
    ASSERT_EQ(script.Failure(), "");
    EXPECT_FALSE(answer.Get()->first);
    EXPECT_TRUE(WaitWithEvents([] { return OpenDialog(ids::kPairingDialog) == nullptr; }));
  }
}

TEST_F(SecureViewTest, TheTrustedListShowsThePeersAndRemovesRenamesAndTogglesAlwaysAccept) {
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  TrustStore store(dir.path().string());
  // Two addresses, of which the list shows the first, 192.0.2.7. The last value is alwaysAccept,
  // shown in the fourth column as No for Kestrel and Yes for Wren.
  ASSERT_TRUE(store.Add(TrustedPeer{"Kestrel", std::string(64, 'b'), {"192.0.2.7", "192.0.2.1"},
                                    false}));
  ASSERT_TRUE(store.Add(TrustedPeer{"Wren", std::string(64, 'c'), {"192.0.2.9"}, true}));

  // Filled in by the first step and used by reference in the later ones, which are built before
  // the dialog exists.
  hpqt::DialogWindow* window = nullptr;
  QTreeWidget* list = nullptr;
  QLineEdit* name = nullptr;
  // Searches by the text of the first column on every call and keeps no item, so a row that was
  // renamed or removed is no longer found. Null when no row has that name.
  const auto rowOf = [&](const QString& text) -> QTreeWidgetItem* {
    for (int i = 0; list && i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(0) == text) return list->topLevelItem(i);
    return nullptr;
  };
  // Makes a step rather than pressing now. The id is copied, as it is gone once press returns,
  // while window is taken by reference because it is still null at this point.
  const auto press = [&](int id) {
    return [&window, id] {
      QTest::mouseClick(ControlOf<QPushButton>(window, id), Qt::LeftButton);
      return true;
    };
  };
  // The step is through only when the name field shows the chosen row's name, so the button
  // pressed next acts on that row.
  const auto choose = [&](const char* text) {
    return [&, text] {
      if (QTreeWidgetItem* item = rowOf(QString::fromUtf8(text))) list->setCurrentItem(item);
      return name->text() == QString::fromUtf8(text);
    };
  };
  KeyScript script;
  script.Add("the dialog is up with both peers", [&] {
    window = OpenDialog(ids::kTrustedDialog);
    list = ControlOf<QTreeWidget>(window, ids::kIdcTrustedList);
    name = ControlOf<QLineEdit>(window, ids::kIdcTrustedName);
    return list && name && list->topLevelItemCount() == 2;
  });
  script.Add("the columns", [&] {
    QTreeWidgetItem* kestrel = rowOf("Kestrel");
    EXPECT_TRUE(kestrel && rowOf("Wren"));
    if (!kestrel || !rowOf("Wren")) return true;
    EXPECT_EQ(kestrel->text(1), QStringLiteral("bbbb bbbb bbbb bbbb"));
    EXPECT_EQ(kestrel->text(2), QStringLiteral("192.0.2.7"));
    EXPECT_EQ(kestrel->text(3), QStringLiteral("No"));
    EXPECT_EQ(rowOf("Wren")->text(3), QStringLiteral("Yes"));
    return true;
  });
  // Choosing a row puts its name in the field.
  script.Add("choose Kestrel", choose("Kestrel"));
  script.Add("Always accept", press(ids::kIdcTrustedAlways));
  script.Add("Kestrel is always accepted", [&] {
    // Both the row and the store have to show it, so the change is known to be kept and not just
    // displayed.
    return rowOf("Kestrel") && rowOf("Kestrel")->text(3) == "Yes" &&
           store.ByName("Kestrel")->alwaysAccept;
  });
  script.Add("type a new name", [&] {
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Kestrel desk");
    return true;
  });
  script.Add("Rename", press(ids::kIdcTrustedRename));
  script.Add("renamed", [&] { return rowOf("Kestrel desk") && !store.ByName("Kestrel"); });
  script.Add("choose Wren", choose("Wren"));
  script.Add("Remove", press(ids::kIdcTrustedRemove));
  script.Add("Wren is gone", [&] { return list->topLevelItemCount() == 1 && !rowOf("Wren"); });
  script.Add("choose the last", choose("Kestrel desk"));
  script.Add("Remove it", press(ids::kIdcTrustedRemove));
  // The last one gone, the dialog says that none is paired.
  script.Add("none is paired", [&] {
    return ControlOf<QLabel>(window, ids::kIdcTrustedEmpty)->isVisible() && !list->isVisible();
  });
  script.Add("nothing to act on", [&] {
    EXPECT_FALSE(ControlOf<QPushButton>(window, ids::kIdcTrustedRemove)->isEnabled());
    EXPECT_FALSE(ControlOf<QPushButton>(window, ids::kIdcTrustedAlways)->isEnabled());
    return true;
  });
  script.Add("Close", press(win::IDOK));
  // RunTrustedDialog runs the dialog to its end, so it goes into the loop as a task. Called
  // directly, it would keep the test from starting the script that closes it.
  loop_.Post([&] { app::RunTrustedDialog(store); });
  script.Start();
  ASSERT_TRUE(WaitWithEvents([&] { return script.Finished(); }, std::chrono::seconds(60)));
  ASSERT_EQ(script.Failure(), "");
  EXPECT_TRUE(WaitWithEvents([] { return OpenDialog(ids::kTrustedDialog) == nullptr; }));
  EXPECT_TRUE(store.List().empty());
}

TEST_F(SecureViewTest, TheLockShowsWithThePeerForASecureLinkOnly) {
  struct Row {
    const char* name;
    transfer::LinkInfo link;
    bool lock;
    QString peer;
  };
  // The order of the rows matters: plain follows a secure link, so the lock has to go away again,
  // and the last row brings it back. Without a name the peer is shown by the address given to
  // LinkStarted.
  const Row rows[] = {
      {"paired", {true, true, "Kestrel", kFingerprint, true}, true, "Kestrel"},
      {"secure, not paired", {true, false, "", kFingerprint, false}, true, "192.0.2.7"},
      {"plain", {}, false, ""},
      // A name longer than its room shows its start; the whole name is in the tool tip.
      {"paired under a long name",
       {true, true, "The computer in the back office by the window", kFingerprint, true},
       true,
       "The computer in the back office by the window"},
  };
  QWidget* lock = Window()->ControlWidget(ids::kIdcLinkLock);
  auto* peer = qobject_cast<QLabel*>(Window()->ControlWidget(ids::kIdcLinkPeer));
  QWidget* status = Window()->ControlWidget(ids::kIdcStatus);
  // The bar below has the status line's full width.
  QWidget* bar = Window()->ControlWidget(ids::kIdcProgress);
  ASSERT_TRUE(lock && peer && status && bar);
  EXPECT_FALSE(lock->isVisible());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::thread([&] {
      session_->events().Busy(true);
      session_->events().LinkStarted(transfer::Side::kSend, "192.0.2.7", row.link);
    }).join();
    ASSERT_TRUE(WaitWithEvents([&] { return lock->isVisible() == row.lock; }));
    EXPECT_EQ(peer->isVisible(), row.lock);
    if (row.lock) {
      EXPECT_EQ(peer->toolTip(), row.peer);
      EXPECT_LE(peer->fontMetrics().horizontalAdvance(peer->text()), peer->width());
      // A shortened text ends in an ellipsis character, and with the last character cut off the
      // rest must be the beginning of the name. An uncut "Kestrel" becomes "Kestre" and passes as
      // well.
      EXPECT_TRUE(row.peer.startsWith(peer->text().chopped(1)));
      // The status line ends before the lock.
      EXPECT_LE(status->geometry().right(), lock->geometry().left());
    } else {
      EXPECT_EQ(status->width(), bar->width());
    }
  }
}

// Two copies on loopback: the window's session and a receiver of a second copy, each with its own
// key pair.
class SecureLinkViewTest : public MainViewTest {
 protected:
  // The second copy's user, who pairs when asked.
  class OtherCopy : public RecordingEvents {
   public:
    void AskPairing(const transfer::PairingRequest& request,
                    transfer::PairingReply reply) override {
      {
        // The lock ends with this block, so the reply runs without it.
        std::lock_guard<std::mutex> lock(mutex_);
        code_ = request.code;
      }
      reply(true, "Alpha here");
    }
    std::string code() const {
      std::lock_guard<std::mutex> lock(mutex_);
      return code_;
    }

   private:
    mutable std::mutex mutex_;
    std::string code_;
  };

  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    MainViewTest::SetUp();
    // Separate directories give each link its own keys and its own list of trusted peers.
    here_ = std::make_shared<SecureLink>(
        transfer::secure::LinkOptions{(dir_.path() / "here").string(), "Alpha", false});
    there_ = std::make_shared<SecureLink>(
        transfer::secure::LinkOptions{(dir_.path() / "there").string(), "Bravo", false});
    ASSERT_TRUE(here_->Ready() && there_->Ready());
    // The window's session, now with the link.
    app::InstallSession(nullptr);
    // Destroyed only after it was taken out of the program, so that no global pointer to a dead
    // session remains while the new one is built.
    session_.reset();
    app::SessionOptions options;
    options.link = here_;
    session_ = std::make_unique<app::Session>(std::move(options));
    app::InstallSession(session_.get());

    std::filesystem::create_directories(dir_.path() / "store");
    other_.SetStoreRoot((dir_.path() / "store").string());
    transfer::ReceiverOptions receiving;
    // Port 0 lets the system pick a free port. The number is known only after Start, which is why
    // sendPort is set from the receiver further down.
    receiving.port = 0;
    receiving.link = there_;
    receiver_ = std::make_unique<transfer::Receiver>(other_, receiving);
    ASSERT_TRUE(receiver_->Start().listening);
    options_.sendPort = receiver_->port();
    win::SetDlgItemText(dialog_, ids::kIdcRecipientIp, L"127.0.0.1");
  }
  void TearDown() override {
    // A send or a pairing still under way uses the session, so it is let finish before the base
    // fixture takes things down. The receiver at the other end stays open until after that.
    WaitWithEvents([&] { return (!session_->send() || SendEnded()) && !session_->Pairing(); });
    MainViewTest::TearDown();
    if (receiver_) receiver_->Close();
  }

  TempDir dir_;
  std::shared_ptr<SecureLink> here_;
  std::shared_ptr<SecureLink> there_;
  OtherCopy other_;
  // Declared last, so destroyed first: it refers to other_ and works with there_ and the store in
  // dir_.
  std::unique_ptr<transfer::Receiver> receiver_;
};

TEST_F(SecureLinkViewTest, PairingFromTheMenuPinsThePeerUnderTheNameGiven) {
  KeyScript script;
  script.Add("the dialog is up", [] { return OpenDialog(ids::kPairingDialog) != nullptr; });
  // Without this step the code on screen might be compared with an empty string, as the two sides
  // are asked at different moments.
  script.Add("the other copy was asked", [&] { return !other_.code().empty(); });
  script.Add("the same code on both screens; pair under a name of one's own", [&] {
    hpqt::DialogWindow* window = OpenDialog(ids::kPairingDialog);
    auto* code = ControlOf<QLabel>(window, ids::kIdcPairingCode);
    auto* name = ControlOf<QLineEdit>(window, ids::kIdcPairingName);
    EXPECT_TRUE(code && name);
    if (!code || !name) return true;
    EXPECT_EQ(code->text().toStdString(), other_.code());
    EXPECT_EQ(name->text(), QStringLiteral("Bravo"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Bravo tower");
    QTest::mouseClick(ControlOf<QPushButton>(window, win::IDOK), Qt::LeftButton);
    return true;
  });
  script.Add("paired", [&] { return !session_->Pairing(); });
  win::PostCommand(dialog_, ids::kCmdPairWith);
  script.Start();
  ASSERT_TRUE(WaitWithEvents([&] { return script.Finished(); }, std::chrono::seconds(60)));
  ASSERT_EQ(script.Failure(), "");
  EXPECT_TRUE(WaitWithEvents([&] {
    return win::GetDlgItemText(dialog_, ids::kIdcStatus, 200) == L"Paired with Bravo tower.";
  }));
  // Each side files the other under the name its own user gave: "Bravo tower" here and "Alpha
  // here" there, not the "Bravo" and "Alpha" of the link options. The fingerprint ties the entry
  // to the other copy's certificate.
  const std::optional<TrustedPeer> pinned = here_->trust().ByName("Bravo tower");
  ASSERT_TRUE(pinned);
  EXPECT_EQ(pinned->fingerprint, there_->Fingerprint());
  EXPECT_TRUE(there_->trust().ByName("Alpha here"));
}

TEST_F(SecureLinkViewTest, ASendToAPairedCopyShowsTheLockAndThePeersName) {
  // Each copy knows the other's fingerprint beforehand, so the two need no pairing, and the window
  // shows the name from the store of here_.
  ASSERT_TRUE(here_->trust().Add(TrustedPeer{"Bravo", there_->Fingerprint(), {"127.0.0.1"}, false}));
  ASSERT_TRUE(there_->trust().Add(TrustedPeer{"Alpha", here_->Fingerprint(), {"127.0.0.1"}, false}));
  // The temporary stream is destroyed at the end of the statement, so the file is written and
  // closed before the send reads it.
  std::ofstream(dir_.path() / "parcel.txt") << "parcel";
  app::State().selection = {platform::NativeToDevicePath((dir_.path() / "parcel.txt").string())};
  win::SendMessage(dialog_, win::Msg::Command, win::MakeWParam(ids::kIdcSend, 0), 0);
  ASSERT_TRUE(WaitWithEvents([&] { return SendEnded(); }));
  WaitWithEvents([&] { return Window()->ControlWidget(ids::kIdcLinkLock)->isVisible(); });
  EXPECT_TRUE(Window()->ControlWidget(ids::kIdcLinkLock)->isVisible());
  EXPECT_EQ(qobject_cast<QLabel*>(Window()->ControlWidget(ids::kIdcLinkPeer))->text(),
            QStringLiteral("Bravo"));
  std::ifstream in(dir_.path() / "store" / "parcel.txt");
  std::string got;
  std::getline(in, got);
  EXPECT_EQ(got, "parcel");
}

TEST_F(SecureLinkViewTest, APinnedPeerShowingAnotherCertificateIsRefusedWithAnErrorNamingIt) {
  // Pinned with a certificate the copy there does not have.
  ASSERT_TRUE(here_->trust().Add(TrustedPeer{"Bravo", std::string(64, 'e'), {"127.0.0.1"}, false}));
  std::ofstream(dir_.path() / "parcel.txt") << "parcel";
  app::State().selection = {platform::NativeToDevicePath((dir_.path() / "parcel.txt").string())};
  QString error;
  KeyScript script;
  script.Add("the error box", [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->windowTitle() != QStringLiteral("Error!")) return false;
    error = box->text();
    box->accept();
    return true;
  });
  win::SendMessage(dialog_, win::Msg::Command, win::MakeWParam(ids::kIdcSend, 0), 0);
  script.Start();
  ASSERT_TRUE(WaitWithEvents([&] { return script.Finished(); }, std::chrono::seconds(40)));
  ASSERT_EQ(script.Failure(), "");
  EXPECT_TRUE(error.contains(QStringLiteral("Bravo"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("another certificate"))) << error.toStdString();
  ASSERT_TRUE(WaitWithEvents([&] { return SendEnded(); }));
  // The receiver was listening all along, so a missing file means the refusal came before anything
  // was stored.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "store" / "parcel.txt"));
  EXPECT_FALSE(Window()->ControlWidget(ids::kIdcLinkLock)->isVisible());
}

TEST_F(SecureLinkViewTest, SecurePeersOnlyIsAMarkedMenuItemKeptInTheSettingsAndHandedToTheLink) {
  const win::Hmenu menu = app::State().menuBar.load();
  // The command toggles, so the first round turns it on and the second off again. Both rounds look
  // in three places: the tick in the menu, the stored setting and the link itself.
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    win::PostCommand(dialog_, ids::kCmdSecurePeersOnly);
    ASSERT_TRUE(WaitWithEvents([&] { return win::IsMenuItemChecked(menu, ids::kCmdSecurePeersOnly) == on; }));
    EXPECT_EQ(app::ReadSecurePeersOnlySetting(), on);
    EXPECT_EQ(here_->secureOnly(), on);
  }
}

}  // namespace
}  // namespace hptest
