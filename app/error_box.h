// The error box, and the one guard through which every command's failure reaches it.
#pragma once

#include <QString>
#include <functional>

#include "cli/message_text.h"

class QWidget;

namespace app {

// The box's text: its final "." and the message's bytes as text.
using cli::ErrorBoxText;
using cli::MessageFromBytes;
using cli::OutOfMemoryText;

void ShowErrorBox(QWidget* parent, const QString& message);

// Runs a command; a failure is shown in the error box and never travels on into Qt's event
// dispatch, running out of memory included. The window stays as the command left it.
void RunGuarded(QWidget* parent, const std::function<void()>& command);

}  // namespace app
