// Windows that follow their size on the Qt view: the main window's fields and the banner as the
// window grows, every dialog within a 1280 x 800 screen at scale 2 (640 x 400), and the main
// window's place kept between runs.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "app/settings.h"
#include "banner/advertisiment.h"
#include "banner/banner.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "resources/selection_ids.h"
#include "resources/transfer_ids.h"
#include "selection/file_browser.h"
#include "selection/selection_dialog.h"
#include "storepicker/select_dir.h"
#include "tests/qt/main_view_fixture.h"
#include "tests/temp_dir.h"

namespace hptest {
namespace {

using app::MainDialogProc;
using app::ReadWindowGeometrySetting;
using app::WriteSetting;
using banner::Advertisiment;
using selection::FileBrowserProc;
using selection::SelectionDialogProc;
using storepicker::SelectDirProc;

// A 1280 x 800 screen at scale factor 2, less a window manager's title bar.
constexpr QSize kSmallScreen(640, 400 - 24);

// QRect is built from width and height, since its right() and bottom() name the last column and
// row inside. A control at top 100 and 20 high has bottom() 119, so the tests add 1 to get the
// first row below it.
QRect RectOf(const win::Hwnd& d, int id) {
  const win::Rect r = win::GetDlgItemRect(d, id);
  return QRect(r.left, r.top, r.Width(), r.Height());
}

// The tests compare two sides: the rectangles in the dialog's model, read with RectOf, and the
// geometry of the widgets that mirror them. The widgets follow only as events run, so a check on
// them comes after a WaitWithEvents.
class LayoutTest : public MainViewTest {
 protected:
  // The banner as its thread leaves it: a title, a text and a 234 x 60 picture laid out, then
  // the size message that the thread posts.
  static void ShowPictureBanner(const win::Hwnd& dialog) {
    // The picture file is written before ad.show(), so it is in place when the banner is laid out
    // with hasPicture set.
    QImage image(234, 60, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const std::string path = banner::ProgramDirectory() + banner::kPictureFileName;
    // A fatal assertion returns from this helper only, so the calling test runs on after a failure
    // here.
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    Advertisiment ad(dialog);
    ad.title = "Tea & cake";
    ad.content = "Fresh every morning";
    ad.hasPicture = true;
    ad.show();
    const win::Rect client = win::GetClientRect(dialog);
    // The message is posted, not sent: the layout for the picture happens once events run, and
    // callers have to wait for it before they read a geometry.
    win::PostMessage(dialog, win::Msg::Size, 0, win::MakeLParam(client.Width(), client.Height()));
  }
  // Whether the whole picture lies in the part of the client area that the window shows.
  static bool PictureInView(hpqt::DialogWindow* window) {
    // mapTo() takes the scroll position into account. In a viewport 376 high a picture 60 high
    // with its top at 300 covers rows 300 to 359 and is in view; with its top at 330 it would end
    // at row 389 and is not. The height check refuses a picture that was squeezed to fit.
    const QWidget* picture = window->ControlWidget(ids::kIdcBannerPicture);
    const QWidget* viewport = window->findChild<QScrollArea*>()->viewport();
    const QRect shown(picture->mapTo(viewport, QPoint(0, 0)), picture->size());
    return picture->isVisible() && picture->height() == 60 && viewport->rect().contains(shown);
  }

  // Grows the window by dx, dy and waits until the procedure has laid the controls out.
  void Grow(int dx, int dy) {
    // Measured before the resize, as the wait below compares the new client area with it.
    const win::Rect before = win::GetClientRect(dialog_);
    Window()->resize(Window()->width() + dx, Window()->height() + dy);
    ASSERT_TRUE(WaitWithEvents([&] {
      // The client size alone is not enough: it can change before the widgets have moved. The
      // progress bar's widget agreeing with its model rectangle tells that the layout has reached
      // the view.
      const win::Rect now = win::GetClientRect(dialog_);
      return now.Width() == before.Width() + dx && now.Height() == before.Height() + dy &&
             Window()->ControlWidget(ids::kIdcProgress)->geometry() ==
                 RectOf(dialog_, ids::kIdcProgress);
    }));
  }
};

TEST_F(LayoutTest, GrowingTheWindowWidensTheFieldsAndKeepsTheBannerCentred) {
  // The banner as its thread leaves it: a title and a text placed for the window as it was.
  Advertisiment ad(dialog_);
  // No picture here, so the banner is only its two lines of text.
  ad.title = "Tea & cake";
  ad.content = "Fresh every morning";
  ad.show();
  // Taken at the opening size; its height serves below as the height of one banner line.
  const QRect title = RectOf(dialog_, ids::kIdcBannerTitle);
  ASSERT_TRUE(win::IsDlgItemVisible(dialog_, ids::kIdcBannerTitle));

  struct Before {
    int id;
    QRect rect;
  };
  // Copies of the model rectangles, because Grow changes the ones in the dialog.
  std::vector<Before> before;
  for (int id : {ids::kIdcOwnIp, ids::kIdcRecipientIp, ids::kIdcRequestIp, ids::kIdcSummary,
                 ids::kIdcSelect, ids::kIdcStop, ids::kIdcSend, ids::kIdcStorePath,
                 ids::kIdcStoreBrowse, ids::kIdcStatus, ids::kIdcProgress})
    before.push_back({id, RectOf(dialog_, id)});
  Grow(300, 200);

  // What 300 more pixels of width do to each control. A field that stretches keeps its left edge
  // and gains 300; a button at the right keeps its width and moves 300. Stop and Send share the
  // gain: Stop widens by 150, Send starts 150 further right and widens by 150, so its right edge
  // moves by the full 300.
  const struct {
    int id;
    int dx, dwidth;  // change of left edge and of width
  } rows[] = {
      {ids::kIdcOwnIp, 0, 300},       {ids::kIdcRecipientIp, 0, 300}, {ids::kIdcRequestIp, 300, 0},
      {ids::kIdcSummary, 0, 300},     {ids::kIdcSelect, 300, 0},      {ids::kIdcStorePath, 0, 300},
      {ids::kIdcStoreBrowse, 300, 0}, {ids::kIdcStatus, 0, 300},      {ids::kIdcProgress, 0, 300},
      {ids::kIdcStop, 0, 150},        {ids::kIdcSend, 150, 150},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "control " << row.id);
    // The search result is used without a check for end(), so an id added to rows must be added to
    // the list that fills before as well.
    const QRect was = std::find_if(before.begin(), before.end(), [&](const Before& b) {
                        return b.id == row.id;
                      })->rect;
    // The old place comes from the model and the new one from the widget, so a layout that never
    // reached the view fails here too.
    const QRect now = Window()->ControlWidget(row.id)->geometry();
    EXPECT_EQ(now.left(), was.left() + row.dx);
    EXPECT_EQ(now.width(), was.width() + row.dwidth);
    // The 200 pixels of added height must not touch these controls; they go to what lies below the
    // progress bar.
    EXPECT_EQ(now.top(), was.top());
    EXPECT_EQ(now.height(), was.height());
  }

  // The block of two lines right below the progress bar; the recipients and the run's
  // transfers below it take the rest of the height.
  const win::Rect client = win::GetClientRect(dialog_);
  const int progressBottom = RectOf(dialog_, ids::kIdcProgress).bottom() + 1;
  // Grow waited for the progress bar alone, so the title's widget needs a wait of its own.
  ASSERT_TRUE(WaitWithEvents([&] {
    return Window()->ControlWidget(ids::kIdcBannerTitle)->geometry() ==
           RectOf(dialog_, ids::kIdcBannerTitle);
  }));
  const QRect shownTitle = Window()->ControlWidget(ids::kIdcBannerTitle)->geometry();
  const QRect shownText = Window()->ControlWidget(ids::kIdcBannerText)->geometry();
  EXPECT_EQ(shownTitle.top(), progressBottom);
  // The text starts on the row right after the title's last one, with no gap and no overlap.
  EXPECT_EQ(shownText.top(), shownTitle.bottom() + 1);
  EXPECT_EQ(shownTitle.left(), 0);
  EXPECT_EQ(shownTitle.width(), client.Width());
  EXPECT_EQ(shownText.width(), client.Width());
  EXPECT_GT(RectOf(dialog_, ids::kIdcAlsoToLabel).top(), shownText.bottom());
  // The transfers list takes the height the window gained; its buttons stay at the bottom.
  const QRect transfers = RectOf(dialog_, ids::kIdcTransfers);
  const QRect again = RectOf(dialog_, ids::kIdcTransferAgain);
  // Two line heights come off for the banner's title and text. With a title 20 high the bound is
  // 160 + 200 - 40 - 1 = 319, so the list must be at least 320 high.
  EXPECT_GT(transfers.height(), 80 * 2 + 200 - 2 * title.height() - 1);
  // bottom() is the button's last row, so being less than the client height puts the whole button
  // inside.
  EXPECT_LT(again.bottom(), client.Height());
  EXPECT_EQ(again.right(), RectOf(dialog_, ids::kIdcProgress).right());
}

TEST_F(LayoutTest, AtTheOpeningSizeTheBannerFitsAboveTheRecipientsAndMadeShortTheWindowScrolls) {
  // Kept before the banner appears, to show later that the banner did not make the window taller.
  const int opening = Window()->height();
  ShowPictureBanner(dialog_);
  hpqt::DialogWindow* window = Window();
  QWidget* picture = window->ControlWidget(ids::kIdcBannerPicture);
  ASSERT_TRUE(picture);
  const int progressBottom = RectOf(dialog_, ids::kIdcProgress).bottom() + 1;
  // Two conditions: the picture's widget has taken its model place, and that place is in view
  // without any scrolling by the test.
  ASSERT_TRUE(WaitWithEvents([&] {
    return picture->geometry() == RectOf(dialog_, ids::kIdcBannerPicture) &&
           PictureInView(window);
  }));
  auto* scroll = window->findChild<QScrollArea*>();
  EXPECT_EQ(window->height(), opening);
  EXPECT_EQ(picture->height(), 60);
  EXPECT_EQ(window->ControlWidget(ids::kIdcBannerTitle)->geometry().top(), progressBottom);
  EXPECT_GT(RectOf(dialog_, ids::kIdcAlsoToLabel).top(), picture->geometry().bottom());
  ASSERT_TRUE(window->Bar());
  // The scrolling area ends exactly where the soft key bar begins, so the bar covers no part of
  // the client area.
  EXPECT_EQ(scroll->geometry().bottom() + 1, window->Bar()->geometry().top());

  // Made short by the user, the window stays short and scrolls to the picture.
  window->resize(window->width(), progressBottom);
  // A scroll bar's maximum is 0 while the content fits the viewport; above 0 the client area is
  // taller than the part shown.
  ASSERT_TRUE(WaitWithEvents([&] { return scroll->verticalScrollBar()->maximum() > 0; }));
  // With margins of 0 it scrolls just far enough to bring the picture in, so PictureInView has no
  // row to spare.
  scroll->ensureWidgetVisible(picture, 0, 0);
  EXPECT_TRUE(PictureInView(window));
  window->resize(window->width(), opening);
}

TEST_F(LayoutTest, ARememberedShortWindowKeepsItsSizeAndScrollsToTheBanner) {
  // Kept from a run that ended shorter than the template: the window opens there and scrolls.
  WriteSetting(L"WindowGeometry", L"60,50,400,300,0", 64);
  // The destructor replaces the stored place on the way out, also when a failed ASSERT returns
  // early, so that later tests do not open at 60,50.
  struct Forget {
    ~Forget() { WriteSetting(L"WindowGeometry", L"", 64); }
  } forget;
  // A second main window beside the fixture's, sharing its module and options. It uses
  // MainDialogProc directly, so its messages stay out of DeliveredMessages.
  win::Hwnd next = win::CreateDialogModel(&module_, ids::kMainDialog, nullptr, MainDialogProc,
                                          reinterpret_cast<win::LParam>(&options_));
  // The same order as in the fixture's SetUp: marked open, handed to the view, then initialised,
  // where the stored place takes effect.
  next->SetOpen(true);
  view_.Opened(next);
  win::SendMessage(next, win::Msg::InitDialog, 0, reinterpret_cast<win::LParam>(&options_));
  ASSERT_TRUE(WaitWithEvents([&] {
    return view_.WindowOf(next) && view_.WindowOf(next)->isVisible();
  }));
  hpqt::DialogWindow* window = view_.WindowOf(next);
  // The stored text reads as x, y, width, height and a maximised flag: 60,50,400,300,0 gives a 400
  // x 300 window at 60,50.
  ASSERT_EQ(window->geometry(), QRect(60, 50, 400, 300));
  auto* scroll = window->findChild<QScrollArea*>();
  // The window has to scroll even before the banner is shown, as 300 is less than the layout
  // needs.
  ASSERT_TRUE(WaitWithEvents([&] { return scroll->verticalScrollBar()->maximum() > 0; }));

  ShowPictureBanner(next);
  // The whole banner comes into view above the recipients and the transfers, which scroll.
  // The banner needs less than the template's full height, which the window may be shorter
  // than: it keeps the size it was given and scrolls to the picture.
  ASSERT_TRUE(WaitWithEvents([&] {
    return window->ControlWidget(ids::kIdcBannerPicture)->geometry() ==
           RectOf(next, ids::kIdcBannerPicture);
  }));
  EXPECT_EQ(window->height(), 300);
  scroll->ensureWidgetVisible(window->ControlWidget(ids::kIdcBannerPicture), 0, 0);
  EXPECT_TRUE(PictureInView(window));
  EXPECT_EQ(window->geometry().topLeft(), QPoint(60, 50));
  // The model's placement must agree with the widget, since a wrong height there would be a wrong
  // height to remember.
  EXPECT_EQ(win::GetWindowPlacement(next).height, window->height());
  // The fixture's TearDown closes only dialog_, so the test takes its own window down, in the same
  // order.
  next->SetOpen(false);
  view_.Closed(next);
}

// Whether the whole of the control's widget lies in the part of the client area on screen.
bool InView(hpqt::DialogWindow* window, int id) {
  // isVisible() stays true for a widget that is merely scrolled out of sight, so the rectangle is
  // checked as well. An id without a widget counts as not in view.
  const QWidget* c = window->ControlWidget(id);
  const QWidget* viewport = window->findChild<QScrollArea*>()->viewport();
  return c && c->isVisible() &&
         viewport->rect().contains(QRect(c->mapTo(viewport, QPoint(0, 0)), c->size()));
}

TEST_F(LayoutTest, AtItsLeastSizeTheMainWindowShowsItsControlsAndScrollsOnlyTheBanner) {
  // The least size has to fit 640 x 376, or the window could not be made small enough for that
  // screen.
  EXPECT_LE(Window()->minimumWidth(), kSmallScreen.width());
  EXPECT_LE(Window()->minimumHeight(), kSmallScreen.height());
  Window()->resize(Window()->minimumSize());
  ASSERT_TRUE(WaitWithEvents([&] { return Window()->size() == Window()->minimumSize(); }));
  auto* scroll = Window()->findChild<QScrollArea*>();
  ASSERT_TRUE(scroll);
  ASSERT_TRUE(Window()->Bar());
  // The bar is checked against the window, not the viewport: it stands outside the scrolling area
  // and stays put while the client area scrolls.
  EXPECT_TRUE(Window()->rect().contains(Window()->Bar()->geometry()));
  EXPECT_TRUE(Window()->Bar()->isVisible());
  for (int id : {ids::kIdcOwnIp, ids::kIdcRecipientIp, ids::kIdcRequestIp, ids::kIdcSummary,
                 ids::kIdcSelect, ids::kIdcStop, ids::kIdcSend, ids::kIdcStorePath,
                 ids::kIdcStoreBrowse, ids::kIdcStatus, ids::kIdcProgress})
    EXPECT_TRUE(InView(Window(), id)) << id;
  // The client area keeps the layout the banner needs and scrolls it, downwards only.
  EXPECT_EQ(Window()->Client()->width(), 161 * 2);
  // The client area keeps the full height the banner asks for although the viewport is shorter,
  // which is why only the vertical scroll bar gets a range.
  EXPECT_EQ(Window()->Client()->height(), banner::BannerFitHeight(dialog_));
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
  QWidget* picture = Window()->ControlWidget(ids::kIdcBannerPicture);
  scroll->ensureWidgetVisible(picture, 0, 0);
  // Mapped after the scrolling, as the picture's place in the viewport depends on the scroll
  // position.
  const QRect inViewport(picture->mapTo(scroll->viewport(), QPoint(0, 0)), picture->size());
  EXPECT_TRUE(scroll->viewport()->rect().contains(inViewport));
}

TEST_F(LayoutTest, TheMainWindowsPlaceIsStoredAndComesBack) {
  Window()->setGeometry(QRect(90, 70, 500, 420));
  // The move and resize reach the model through events. Exit must not be sent sooner, or an older
  // place could be stored.
  ASSERT_TRUE(WaitWithEvents([&] {
    const win::WindowPlacement p = win::GetWindowPlacement(dialog_);
    return p.known && p.x == 90 && p.y == 70 && p.width == 500 && p.height == 420;
  }));
  EXPECT_FALSE(win::GetWindowPlacement(dialog_).maximised);
  // Exit, as the user quits.
  win::SendMessage(dialog_, win::Msg::Command, win::MakeWParam(ids::kCmdExit, 0), 0);
  ASSERT_TRUE(dialog_->Ended());
  std::wstring stored;
  ASSERT_TRUE(ReadWindowGeometrySetting(stored));
  // The same numbers as the geometry set above, in the order x, y, width, height; the closing 0
  // goes with maximised being false.
  EXPECT_EQ(stored, L"90,70,500,420,0");

  // The next run's main window opens there.
  win::Hwnd next = win::CreateDialogModel(&module_, ids::kMainDialog, nullptr, MainDialogProc,
                                          reinterpret_cast<win::LParam>(&options_));
  // Nothing here sets a geometry on the new window, so finding it at 90,70 shows that its own
  // set-up read the stored place.
  next->SetOpen(true);
  view_.Opened(next);
  win::SendMessage(next, win::Msg::InitDialog, 0, reinterpret_cast<win::LParam>(&options_));
  ASSERT_TRUE(WaitWithEvents([&] { return view_.WindowOf(next) && view_.WindowOf(next)->isVisible(); }));
  EXPECT_EQ(view_.WindowOf(next)->geometry(), QRect(90, 70, 500, 420));
  next->SetOpen(false);
  view_.Closed(next);
  WriteSetting(L"WindowGeometry", L"", 64);
}

// The secondary dialogs, each opened over the main window by its own procedure.
class DialogSizesTest : public MainViewTest {
 protected:
  // Prepares a folder with five entries, two of them hidden by a leading dot, and a selection of
  // two files and one folder. The dialogs read both from the application state, so this has to be
  // done before one opens.
  void SetUp() override {
    MainViewTest::SetUp();
    ASSERT_TRUE(dir_.ok());
    std::filesystem::create_directories(dir_.path() / "Photos");
    std::filesystem::create_directories(dir_.path() / ".cache");
    std::ofstream(dir_.path() / ".profile") << "x";
    // The size is chosen for its rounded display: 1536 bytes are 1.5 x 1024, shown as 1.5 KB. With
    // the 5 bytes of notes.txt the total is 1541, which still shows as 1.5 KB.
    std::ofstream(dir_.path() / "report.pdf") << std::string(1536, 'r');
    std::ofstream(dir_.path() / "notes.txt") << "hello";
    std::wstring device;
    platform::MultiByteToWide(platform::NativeToDevicePath(dir_.path().string()), device);
    // The state holds the folder as a device path with a closing backslash, not as the native path
    // of the temporary directory.
    app::State().browseDirectory = device + L"\\";
    for (const char* name : {"report.pdf", "notes.txt", "Photos"})
      app::State().selection.push_back(platform::NativeToDevicePath((dir_.path() / name).string()));
    // Set by hand, because the entries are pushed straight into the selection; both counts must
    // match the three names above.
    app::State().selectedFiles = 2;
    app::State().selectedFolders = 1;
  }
  // The secondary dialogs go first, since each was created with the main window as its parent,
  // which the base class then closes.
  void TearDown() override {
    for (const win::Hwnd& d : opened_) {
      d->SetOpen(false);
      view_.Closed(d);
    }
    MainViewTest::TearDown();
  }
  // Opens a dialog as the fixture opens the main window and records it for TearDown. Several may
  // be open at once, as nothing closes them before the test ends.
  hpqt::DialogWindow* OpenOver(int templateId, win::DialogProc proc) {
    win::Hwnd d = win::CreateDialogModel(&module_, templateId, dialog_, proc);
    d->SetOpen(true);
    view_.Opened(d);
    opened_.push_back(d);
    win::SendMessage(d, win::Msg::InitDialog, 0, 0);
    // A size message with the model's own client size follows the initialisation, so that the
    // procedure lays its controls out for the opening size.
    const win::Rect r = d->ClientRect();
    win::SendMessage(d, win::Msg::Size, 0, win::MakeLParam(r.Width(), r.Height()));
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. After a
    // failed wait the result may be null, so callers assert it.
    EXPECT_TRUE(WaitWithEvents([&] { return view_.WindowOf(d) && view_.WindowOf(d)->isVisible(); }));
    return view_.WindowOf(d);
  }
  TempDir dir_;
  std::vector<win::Hwnd> opened_;
};

TEST_F(DialogSizesTest, EveryDialogFitsASmallScreenWithItsSoftKeysInView) {
  const struct {
    int id;
    win::DialogProc proc;
    const char* title;
  } rows[] = {
      {ids::kSelectionDialog, SelectionDialogProc, "Choose files"},
      {ids::kFileBrowserDialog, FileBrowserProc, "Add files"},
      {ids::kSelectDirDialog, SelectDirProc, "Store folder"},
  };
  EXPECT_LE(Window()->minimumWidth(), kSmallScreen.width());
  EXPECT_LE(Window()->minimumHeight(), kSmallScreen.height());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.title);
    hpqt::DialogWindow* w = OpenOver(row.id, row.proc);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromLatin1(row.title));
    EXPECT_LE(w->minimumWidth(), kSmallScreen.width());
    EXPECT_LE(w->minimumHeight(), kSmallScreen.height());
    // Asks for 600 x 336, 40 less each way than the small screen. The client area the wait looks
    // for is lower by the height of the soft key bar.
    w->resize(kSmallScreen.width() - 40, kSmallScreen.height() - 40);
    ASSERT_TRUE(WaitWithEvents([&] {
      const win::Rect c = win::GetClientRect(w->Dialog());
      return c.Height() == kSmallScreen.height() - 40 - hpqt::SoftKeyBar::kHeight;
    }));
    ASSERT_TRUE(w->Bar());
    EXPECT_TRUE(w->rect().contains(w->Bar()->geometry()));
    // Laid out for that size, every control lies within the client area: nothing to scroll.
    ASSERT_TRUE(WaitWithEvents([&] {
      // Ids without a widget and hidden controls are passed over. The whole check is repeated
      // until the widgets have settled, as they may still be moving on the first try.
      for (int id : w->Dialog()->ControlIds()) {
        QWidget* c = w->ControlWidget(id);
        if (c && c->isVisible() && !w->Client()->rect().contains(c->geometry())) return false;
      }
      return true;
    }));
    // Equal sizes mean that the client area was not kept larger than the viewport, so neither
    // direction can scroll.
    EXPECT_EQ(w->Client()->size(), w->findChild<QScrollArea*>()->viewport()->size());
  }
}

TEST_F(DialogSizesTest, AtItsLeastSizeEveryDialogShowsItsButtonsAndTotalsWithoutScrolling) {
  const struct {
    int id;
    win::DialogProc proc;
    const char* title;
    // The controls that must be wholly in view at the least size, chosen for each dialog.
    std::vector<int> shown;
  } rows[] = {
      {ids::kSelectionDialog, SelectionDialogProc, "Choose files",
       {ids::kIdcSelectionView, ids::kIdcSelectionTotal, ids::kIdcDelete, ids::kIdcAdd}},
      {ids::kFileBrowserDialog, FileBrowserProc, "Add files",
       {ids::kIdcUp, ids::kIdcBrowserFolder, ids::kIdcBrowserList}},
      {ids::kSelectDirDialog, SelectDirProc, "Store folder",
       {ids::kIdcFolderTree, ids::kIdcNewFolder}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.title);
    hpqt::DialogWindow* w = OpenOver(row.id, row.proc);
    ASSERT_TRUE(w);
    w->resize(w->minimumSize());
    // Waits for the window and for the model's client height, since the widget can have its new
    // size before the procedure has heard of it.
    ASSERT_TRUE(WaitWithEvents([&] {
      return w->size() == w->minimumSize() &&
             win::GetClientRect(w->Dialog()).Height() ==
                 w->minimumHeight() - hpqt::SoftKeyBar::kHeight;
    }));
    ASSERT_TRUE(WaitWithEvents([&] {
      for (int id : row.shown)
        if (!InView(w, id)) return false;
      return true;
    }));
    auto* scroll = w->findChild<QScrollArea*>();
    // With nothing to scroll, the controls found above are in view together and not just one at a
    // time.
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    ASSERT_TRUE(w->Bar());
    EXPECT_TRUE(w->rect().contains(w->Bar()->geometry()));
  }
}

TEST_F(DialogSizesTest, TheBrowserListsFoldersWithIconsAndTheSelectionShowsItsTotal) {
  hpqt::DialogWindow* selection = OpenOver(ids::kSelectionDialog, SelectionDialogProc);
  ASSERT_TRUE(selection);
  auto* total = qobject_cast<QLabel*>(selection->ControlWidget(ids::kIdcSelectionTotal));
  ASSERT_TRUE(total);
  ASSERT_TRUE(WaitWithEvents([&] { return total->text() == "Total: 1.5 KB and 1 folder"; }));
  auto* rows = qobject_cast<QTreeWidget*>(selection->ControlWidget(ids::kIdcSelectionView));
  ASSERT_TRUE(rows);
  ASSERT_TRUE(WaitWithEvents([&] { return rows->topLevelItemCount() == 3; }));
  // Size and Path show whole; Name takes the rest of the width.
  const QFontMetrics metrics(rows->font());
  // The widest path among the rows, measured in the list's own font; column 2 must be at least
  // that wide for no path to be cut.
  int pathWidth = 0;
  for (int i = 0; i < rows->topLevelItemCount(); ++i)
    pathWidth = std::max(pathWidth, metrics.horizontalAdvance(rows->topLevelItem(i)->text(2)));
  EXPECT_GE(rows->columnWidth(2), pathWidth);
  // The three columns fill the viewport exactly: no empty strip at the right and no sideways
  // scrolling. The same must hold after the window is widened.
  EXPECT_EQ(rows->columnWidth(0) + rows->columnWidth(1) + rows->columnWidth(2),
            rows->viewport()->width());
  selection->resize(selection->width() + 200, selection->height());
  ASSERT_TRUE(WaitWithEvents([&] {
    return rows->columnWidth(0) + rows->columnWidth(1) + rows->columnWidth(2) ==
           rows->viewport()->width();
  }));

  hpqt::DialogWindow* browser = OpenOver(ids::kFileBrowserDialog, FileBrowserProc);
  ASSERT_TRUE(browser);
  auto* list = qobject_cast<QListWidget*>(browser->ControlWidget(ids::kIdcBrowserList));
  ASSERT_TRUE(list);
  // Three of the five entries: .cache and .profile are left out.
  ASSERT_TRUE(WaitWithEvents([&] { return list->count() == 3; }));
  // The folder leads and carries a slash; the files follow by name, although report.pdf was
  // created before notes.txt.
  EXPECT_EQ(list->item(0)->text(), "Photos/");
  EXPECT_EQ(list->item(1)->text(), "notes.txt");
  EXPECT_EQ(list->item(2)->text(), "report.pdf");
  for (int i = 0; i < list->count(); ++i) EXPECT_FALSE(list->item(i)->icon().isNull()) << i;
  // Rows in the dialog's font, a file's size beside its name.
  EXPECT_EQ(QFontInfo(list->font()).pixelSize(), QFontInfo(browser->font()).pixelSize());
  // Only files have a tip with their size; the folder's stays empty.
  EXPECT_EQ(list->item(0)->toolTip(), "");
  // fromUtf8 because the dash between name and size is not a Latin-1 character.
  EXPECT_EQ(list->item(1)->toolTip(), QString::fromUtf8("notes.txt \u2014 5 B"));
  EXPECT_EQ(list->item(2)->toolTip(), QString::fromUtf8("report.pdf \u2014 1.5 KB"));
  const QFontMetrics listMetrics(list->font());
  // The row must be wide enough for name and size side by side, so neither is drawn over the
  // other.
  EXPECT_GE(list->sizeHintForColumn(0),
            listMetrics.horizontalAdvance("report.pdf") + listMetrics.horizontalAdvance("1.5 KB"));
  auto* folder = qobject_cast<QLabel*>(browser->ControlWidget(ids::kIdcBrowserFolder));
  ASSERT_TRUE(folder);
  // The tip gives the native path with a closing slash, though the state was filled with the
  // device form.
  EXPECT_EQ(folder->toolTip(), QString::fromStdString(dir_.path().string()) + "/");
}

}  // namespace
}  // namespace hptest
