// The error box and the command guard.
#include "app/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <exception>
#include <new>

#include "app/message_box.h"
#include "nfo/error.h"

namespace app {

void ShowErrorBox(QWidget* parent, const QString& message) {
    ShowMessage(parent, QMessageBox::Critical, ErrorBoxText(message));
}

void RunGuarded(QWidget* parent, const std::function<void()>& command) {
    try {
        command();
    } catch (const nfo::Error& e) {
        ShowErrorBox(parent, cli::MessageText(e.message()));
    } catch (const std::bad_alloc&) {
        // What failed to be made is gone by now, so there is room for the box.
        ShowErrorBox(parent, OutOfMemoryText());
    } catch (const std::exception& e) {
        ShowErrorBox(parent, MessageFromBytes(e.what()));
    } catch (...) {
        ShowErrorBox(parent,
                     QCoreApplication::translate("ErrorBox", "An unexpected error occurred"));
    }
}

}  // namespace app
