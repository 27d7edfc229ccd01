// Helpers of the window tests that work with files: file dialogs answered in turn from a queue,
// and a file's bytes read back.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <deque>
#include <optional>

namespace quorvane::test {

// The answer for the next file dialog, taken from the queue; a dialog that comes when the queue
// is empty fails the test and is cancelled.
inline std::optional<QString> NextFileAnswer(std::deque<std::optional<QString>>& answers) {
    if (answers.empty()) {
        ADD_FAILURE() << "a file dialog was not expected";
        return std::nullopt;
    }
    std::optional<QString> answer = answers.front();
    answers.pop_front();
    return answer;
}

// The file's bytes, "<unreadable>" when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace quorvane::test
