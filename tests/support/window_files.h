// Helpers of the window tests that work with files: file dialogs answered in turn from a queue,
// and a file's bytes read and written.
#pragma once

#include <QByteArray>
#include <QString>

#include <deque>
#include <optional>

namespace quorvane::test {

// The answer for the next file dialog, taken from the queue; a dialog that comes when the queue
// is empty fails the test and is cancelled.
std::optional<QString> NextFileAnswer(std::deque<std::optional<QString>>& answers);

// The file's bytes, "<unreadable>" when it cannot be read.
QByteArray ReadAll(const QString& path);

// Replaces the file's bytes; a file that cannot be written fails the test.
void WriteAll(const QString& path, const QByteArray& bytes);

}  // namespace quorvane::test
