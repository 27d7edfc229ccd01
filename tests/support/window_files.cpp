// Helpers of the window tests that work with files: file dialogs answered in turn from a queue,
// and a file's bytes read and written.
#include "tests/support/window_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIODevice>

namespace quorvane::test {

std::optional<QString> NextFileAnswer(std::deque<std::optional<QString>>& answers) {
    if (answers.empty()) {
        ADD_FAILURE() << "a file dialog was not expected";
        return std::nullopt;
    }
    // Taken apart rather than copied: GCC 12 takes a copied optional QString for uninitialised.
    const bool chosen = answers.front().has_value();
    const QString path = answers.front().value_or(QString());
    answers.pop_front();
    if (!chosen) {
        return std::nullopt;
    }
    return path;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

}  // namespace quorvane::test
