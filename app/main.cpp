// The window program's entry point: the application, its main window and the event loop. It
// also runs the commands without a window, as `quorvane` does, when started with them.
#include <QApplication>

#include "app/application.h"
#include "app/fMain.h"
#include "app/game_words.h"
#include "cli/command_line.h"
#include "cli/interface_language.h"
#include "cli/programs.h"
#include "grfbuild/path_text.h"
#include "settings/settings_file.h"

int main(int argc, char** argv) {
    // The window's commands show running out of memory in their error box; this says it for
    // the commands without a window and for what happens outside the window's commands.
    return cli::RunMain([&] {
        // Decided before any Qt object exists: a command, or a wrong command line, needs no
        // display.
        const cli::CommandLine command = cli::ParseCommandLine(cli::Arguments(argc, argv));
        if (command.action != cli::CommandLine::Action::Window) {
            return cli::RunWithoutWindow(command, argc, argv);
        }
        QApplication application(argc, argv);  // takes Qt's own options out of argv
        const std::string settingsPath = settings::SettingsFilePath(cli::MainProgramPath());
        const QString language =
            cli::InstallInterfaceLanguage(command.interfaceLanguage, settingsPath);
        // The game's own words (vehicle names, climates, classes) in that language.
        app::UseGameWordsFor(
            language, settings::SettingsFile(settingsPath).ReadTextSetting(settings::kGamePath));
        app::InitApplication(application);
        app::TbtnSaveTemp btnSaveTemp(settingsPath);
        btnSaveTemp.show();
        if (!command.files.empty()) {
            btnSaveTemp.openFile(grfbuild::PathToQString(command.files[0]));
        }
        return QApplication::exec();
    });
}
