#pragma once
// The one place where record text (Windows-1252 bytes) becomes a QString and back.

#include <QString>
#include <string>
#include <string_view>

#include "store/Text.h"

namespace tolvane {

inline QString toQString(std::string_view bytes) {
    return QString::fromStdString(cp1252ToUtf8(bytes));
}
inline std::string fromQString(const QString& text) {
    return utf8ToCp1252(text.toStdString());
}

} // namespace tolvane
