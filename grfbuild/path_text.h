// Paths between our strings and Qt's: in the file system's encoding on Linux (as QFile takes
// them), in UTF-8 on Windows, where QFile's would be the ANSI code page, which cannot hold every
// name, and the wide-character calls take UTF-8 from us.
#pragma once

#include <QByteArray>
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
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

}  // namespace grfbuild
