// The error box, and the one guard through which every command's failure reaches it.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

class QWidget;

namespace app {

// Adds "." unless the message is empty or ends in a character whose code is at most that of ".".
QString ErrorBoxText(const QString& message);

// Failure messages hold paths in the file system's encoding (UTF-8) and bytes read from
// files; whatever is not valid UTF-8 is shown as Latin-1.
QString MessageFromBytes(std::string_view bytes);

void ShowErrorBox(QWidget* parent, const QString& message);

// Runs a command; a failure is shown in the error box and never travels on into Qt's event
// dispatch. The window stays as the command left it.
void RunGuarded(QWidget* parent, const std::function<void()>& command);

}  // namespace app
