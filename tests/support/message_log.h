// Test helper: answers every message box in advance and records what was asked.
#pragma once

#include <deque>
#include <vector>

#include "app/message_box.h"

struct MessageLog {
    MessageLog();

    std::vector<app::MessageRequest> shown;
    std::deque<QMessageBox::StandardButton> answers;  // then Ok for all further boxes

  private:
    QMessageBox::StandardButton answer(const app::MessageRequest& request);

    app::ScopedMessageAnswerer scope_;
};
