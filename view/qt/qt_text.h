#pragma once
// Wide texts of the window layer and Qt's strings.
#include <QString>
#include <string>

namespace hpqt {

inline QString ToQt(const std::wstring& text) { return QString::fromStdWString(text); }
inline std::wstring ToWide(const QString& text) { return text.toStdWString(); }

}  // namespace hpqt
