#pragma once
// One control of a dialog on screen: a widget that shows what the control's model holds and
// turns what the user does to it into messages for the dialog (or writes the model first, where
// the procedure reads the value back, as with typed text and list selections).
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "window/dialog.h"

namespace hpqt {

class ControlMirror : public QObject {
 public:
  ControlMirror(const win::Hwnd& dialog, int id, const QFont& dialogFont);
  ~ControlMirror() override;

  int Id() const { return id_; }
  QWidget* Widget() const { return widget_; }
  // Shows the model's values, touching only what differs from the widget.
  void Update(const win::Control& control);

 protected:
  // The widget, a child of the client area; the mirror keeps it in step with the model.
  void SetWidget(QWidget* widget);
  virtual void UpdateContent(const win::Control& control) = 0;
  const win::Hwnd& Dialog() const { return dialog_; }
  // True while the mirror itself changes the widget: signals then come from the mirror, not
  // from the user.
  bool Updating() const { return updating_; }

 private:
  const win::Hwnd dialog_;
  const int id_;
  const QFont dialogFont_;
  QPointer<QWidget> widget_;
  bool updating_ = false;
};

// The mirror for the control's kind, its widget made inside `client`.
std::unique_ptr<ControlMirror> MakeMirror(const win::Hwnd& dialog, const win::Control& control,
                                          QWidget* client, const QFont& dialogFont);

// `rect` (client coordinates of the window layer, which lays out left to right) as placed in
// `parent`: mirrored there when the layout runs right to left.
QRect Placed(const win::Rect& rect, const QWidget* parent);

// A label of the template that nothing addresses (id 0): its text never changes.
QWidget* MakeFixedLabel(const win::ControlTemplate& tmpl, const win::Rect& rect, QWidget* client);

}  // namespace hpqt
