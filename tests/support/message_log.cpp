// Test helper: answers every message box in advance and records what was asked.
#include "tests/support/message_log.h"

MessageLog::MessageLog()
    : scope_([this](const app::MessageRequest& request) { return answer(request); }) {}

QMessageBox::StandardButton MessageLog::answer(const app::MessageRequest& request) {
    shown.push_back(request);
    if (answers.empty()) {
        return QMessageBox::Ok;
    }
    const QMessageBox::StandardButton next = answers.front();
    answers.pop_front();
    return next;
}
