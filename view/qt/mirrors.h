/*
 * Gives every kind of control a factory with the same signature, so that code choosing by kind can
 * hold the result as a plain ControlMirror, owned through the returned pointer, without knowing
 * the concrete class.
 */
#pragma once
// The mirrors of each kind of control; MakeMirror picks one.
#include <memory>

#include "view/qt/control_mirror.h"

namespace hpqt {

std::unique_ptr<ControlMirror> MakeStaticMirror(const win::Hwnd& dialog, const win::Control& c,
                                                QWidget* client, const QFont& font);
std::unique_ptr<ControlMirror> MakeEditMirror(const win::Hwnd& dialog, const win::Control& c,
                                              QWidget* client, const QFont& font);
std::unique_ptr<ControlMirror> MakeButtonMirror(const win::Hwnd& dialog, const win::Control& c,
                                                QWidget* client, const QFont& font);
std::unique_ptr<ControlMirror> MakePictureMirror(const win::Hwnd& dialog, const win::Control& c,
                                                 QWidget* client, const QFont& font);
// The class behind this one sits in an unnamed namespace of its source file, so this factory is
// the only way to make it from elsewhere. The widget is created as a child of `client` and filled
// from `c` at once, without waiting for a first update.
std::unique_ptr<ControlMirror> MakeProgressMirror(const win::Hwnd& dialog, const win::Control& c,
                                                  QWidget* client, const QFont& font);
std::unique_ptr<ControlMirror> MakeListBoxMirror(const win::Hwnd& dialog, const win::Control& c,
                                                 QWidget* client, const QFont& font);
std::unique_ptr<ControlMirror> MakeListViewMirror(const win::Hwnd& dialog, const win::Control& c,
                                                  QWidget* client, const QFont& font);
std::unique_ptr<ControlMirror> MakeTreeViewMirror(const win::Hwnd& dialog, const win::Control& c,
                                                  QWidget* client, const QFont& font);

}  // namespace hpqt
