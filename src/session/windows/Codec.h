#pragma once
// The one place where the windows turn the core's text and paths into QString and back. Windows
// use nothing else, so every string crosses the boundary with the encoding it is kept in:
// - record text and program texts: Windows-1252 bytes (toQString, fromQString);
// - paths and file names: the file system's bytes, decoded as Qt decodes local file names
//   (pathToQString, pathFromQString, fileNameToQString, fileNameFromQString);
// - the few texts the core keeps in UTF-8, such as rich-text runs and help topics (utf8ToQString,
//   utf8FromQString);
// - what another program printed: the local encoding (processOutputToQString).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "store/Text.h"

namespace tolvane {

inline QString utf8ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string utf8FromQString(const QString& text) {
    return text.toStdString();
}

inline QString toQString(std::string_view bytes) {
    return utf8ToQString(cp1252ToUtf8(bytes));
}
inline std::string fromQString(const QString& text) {
    return utf8ToCp1252(utf8FromQString(text));
}

inline QString fileNameToQString(std::string_view name) {
    return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}
inline std::string fileNameFromQString(const QString& name) {
    return QFile::encodeName(name).toStdString();
}
inline QString pathToQString(const std::filesystem::path& path) {
    return fileNameToQString(path.native());
}
inline std::filesystem::path pathFromQString(const QString& path) {
    return std::filesystem::path(fileNameFromQString(path));
}

// What another program wrote on its error output, in the system's local encoding.
inline QString processOutputToQString(const QByteArray& bytes) {
    return QString::fromLocal8Bit(bytes);
}

} // namespace tolvane
