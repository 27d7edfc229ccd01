// Test helper: answers every message box in advance and records what was asked.
#pragma once

#include <deque>
#include <vector>

#include "app/message_box.h"

struct MessageLog {
    std::vector<app::MessageRequest> shown;
    std::deque<QMessageBox::StandardButton> answers;  // then Ok for all further boxes

    app::ScopedMessageAnswerer scope{[this](const app::MessageRequest& request) {
        shown.push_back(request);
        if (answers.empty()) {
            return QMessageBox::Ok;
        }
        const QMessageBox::StandardButton answer = answers.front();
        answers.pop_front();
        return answer;
    }};
};
