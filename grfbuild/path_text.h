// Paths between our strings and Qt's: in the file system's encoding on Linux (as QFile takes
// them); on Windows in UTF-8 (QFile's would be the ANSI code page, which cannot hold every
// name) and with the system's own separator, "\", where Qt writes "/".
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <string>

namespace grfbuild {

inline QString PathToQString(const std::string& path) {
#ifdef _WIN32
    return QString::fromStdString(path);
#else
    return QFile::decodeName(QByteArray::fromStdString(path));
#endif
}

inline std::string PathFromQString(const QString& path) {
#ifdef _WIN32
    return QDir::toNativeSeparators(path).toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

}  // namespace grfbuild
