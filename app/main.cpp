// Quorvane's entry point: a command without a window, else the application, its main window
// and the event loop.
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <iostream>

#include "app/application.h"
#include "app/check_in_game_command.h"
#include "app/command_line.h"
#include "app/fMain.h"
#include "settings/settings_file.h"

int main(int argc, char** argv) {
    // Decided before any Qt object exists: these commands must run where there is no display.
    if (app::WantsNoWindow(app::Arguments(argc, argv))) {
        const app::CommandLine command = app::ParseCommandLine(app::Arguments(argc, argv));
        if (command.action == app::CommandLine::Action::CheckInGame) {
            // The game runs in an event loop.
            QCoreApplication application(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
            return app::RunCheckInGameCommand(command.files, settings::SettingsFilePath(),
                                              std::cout, std::cerr);
        }
        return app::RunWithoutWindow(command, std::cout, std::cerr);
    }
    QApplication application(argc, argv);  // takes Qt's own options out of argv
    const app::CommandLine command = app::ParseCommandLine(app::Arguments(argc, argv));
    if (command.action != app::CommandLine::Action::Window) {
        return app::RunWithoutWindow(command, std::cout, std::cerr);
    }
    app::InitApplication(application);
    app::TbtnSaveTemp btnSaveTemp;
    btnSaveTemp.show();
    if (!command.files.empty()) {
        btnSaveTemp.openFile(QFile::decodeName(QByteArray::fromStdString(command.files[0])));
    }
    return QApplication::exec();
}
