// Edit fields. What the user types goes into the model before EN_CHANGE is posted, so that the
// procedure reads it back with GetDlgItemText; the mirror then finds the widget already showing
// the model's text and leaves it alone. A text set by anyone but the mirror counts as typed: a
// screen reader or other assistive tool sets it through the accessibility interface, which
// types nothing. A field with a drop-down is an editable combo box whose
// line edit is the field; choosing an entry puts the entry's value in as if it had been typed.
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include "view/qt/mirrors.h"
#include "view/qt/qt_text.h"
#include "window/window.h"

namespace hpqt {
namespace {

class EditMirror : public ControlMirror {
 public:
  EditMirror(const win::Hwnd& dialog, const win::Control& c, QWidget* client, const QFont& font)
      : ControlMirror(dialog, c.tmpl.id, font) {
    if (c.tmpl.style & win::kDropDown) {
      combo_ = new QComboBox(client);
      combo_->setEditable(true);
      // Return belongs to the dialog (it sends); what is typed never becomes an entry.
      combo_->setInsertPolicy(QComboBox::NoInsert);
      combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      edit_ = combo_->lineEdit();
      SetWidget(combo_);
      connect(combo_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        const QString value = combo_->itemData(index).toString();
        Show(value);
        Typed(value);
      });
    } else {
      edit_ = new QLineEdit(client);
      SetWidget(edit_);
    }
    edit_->setFrame((c.tmpl.style & win::kBorder) != 0);
    if (c.tmpl.style & win::kReadOnly) {
      edit_->setReadOnly(true);
      // A read-only field sits on the dialog's own background, as the desktop shows them.
      QPalette palette = edit_->palette();
      palette.setColor(QPalette::Base, palette.color(QPalette::Window));
      edit_->setPalette(palette);
    }
    if (!(c.tmpl.style & win::kTabStop)) Widget()->setFocusPolicy(Qt::ClickFocus);
    connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
      if (!showing_) Typed(text);
    });
    // The focus comes to the combo box, whose line edit is its proxy: its events are the field's.
    focusTarget_ = Widget();
    focusTarget_->installEventFilter(this);
  }

 private:
  // The model's own text, which is no change of the user's.
  void Show(const QString& text) {
    showing_ = true;
    edit_->setText(text);
    showing_ = false;
  }

  void Typed(const QString& text) {
    Dialog()->Change(Id(), [&](win::Control& control) { control.text = ToWide(text); });
    win::PostCommand(Dialog(), Id(), win::EN_CHANGE);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == focusTarget_ && event->type() == QEvent::FocusIn)
      win::PostCommand(Dialog(), Id(), win::EN_SETFOCUS);
    if (watched == focusTarget_ && event->type() == QEvent::FocusOut)
      win::PostCommand(Dialog(), Id(), win::EN_KILLFOCUS);
    return false;
  }

  void UpdateContent(const win::Control& c) override {
    const int limit = c.textLimit > 0 ? static_cast<int>(c.textLimit) : 32767;
    if (edit_->maxLength() != limit) edit_->setMaxLength(limit);
    if (combo_) UpdateChoices(c.choices);
    const QString text = ToQt(c.text);
    if (edit_->text() != text) Show(text);
  }

  void UpdateChoices(const std::vector<win::EditChoice>& choices) {
    bool same = combo_->count() == static_cast<int>(choices.size());
    for (int i = 0; same && i < combo_->count(); ++i)
      same = combo_->itemData(i).toString() == ToQt(choices[i].value) &&
             combo_->itemText(i) == ToQt(choices[i].label);
    if (same) return;
    // Refilling the list must not touch what the field holds.
    const QString text = edit_->text();
    showing_ = true;
    combo_->clear();
    for (const win::EditChoice& choice : choices)
      combo_->addItem(ToQt(choice.label), ToQt(choice.value));
    combo_->setCurrentIndex(-1);
    edit_->setText(text);
    showing_ = false;
  }

  QComboBox* combo_ = nullptr;
  QLineEdit* edit_ = nullptr;
  QWidget* focusTarget_ = nullptr;
  bool showing_ = false;
};

}  // namespace

std::unique_ptr<ControlMirror> MakeEditMirror(const win::Hwnd& dialog, const win::Control& c,
                                              QWidget* client, const QFont& font) {
  return std::make_unique<EditMirror>(dialog, c, client, font);
}

}  // namespace hpqt
