// Quorvane's entry point: the application, its main window, the event loop.
#include <QApplication>
#include <QCoreApplication>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/check_in_game_command.h"
#include "app/fMain.h"
#include "settings/settings_file.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], app::kCheckInGameOption) == 0) {
        // No window: runs without a display.
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
        return app::RunCheckInGameCommand(std::vector<std::string>(argv + 2, argv + argc),
                                          settings::SettingsFilePath(), std::cout, std::cerr);
    }
    QApplication application(argc, argv);
    app::InitApplication(application);
    app::TbtnSaveTemp btnSaveTemp;
    btnSaveTemp.show();
    return QApplication::exec();
}
