// Quorvane's entry point: a command without a window, else the application, its main window
// and the event loop.
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <ostream>
#include <streambuf>

#include "app/application.h"
#include "app/check_in_game_command.h"
#include "app/command_line.h"
#include "app/fMain.h"
#include "settings/settings_file.h"

namespace {

// Writes straight to a C stream. <iostream> would make the standard streams, and with them the
// C++ library's locale, at every start, with a window or without: a third of a megabyte of
// that library touched for the few commands that print.
class StdioBuffer : public std::streambuf {
  public:
    explicit StdioBuffer(std::FILE* file) : file_(file) {}

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        return std::fputc(traits_type::to_char_type(c), file_) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        return static_cast<std::streamsize>(
            std::fwrite(text, 1, static_cast<std::size_t>(count), file_));
    }
    int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

  private:
    std::FILE* file_;
};

struct Printing {
    StdioBuffer outBuffer{stdout};
    StdioBuffer errBuffer{stderr};
    std::ostream out{&outBuffer};
    std::ostream err{&errBuffer};
    // As std::cerr is tied to std::cout: what was printed comes before an error about it.
    Printing() { err.tie(&out); }
};

}  // namespace

int main(int argc, char** argv) {
    // Decided before any Qt object exists: these commands must run where there is no display.
    if (app::WantsNoWindow(app::Arguments(argc, argv))) {
        const app::CommandLine command = app::ParseCommandLine(app::Arguments(argc, argv));
        if (command.action == app::CommandLine::Action::CheckInGame) {
            // The game runs in an event loop.
            QCoreApplication application(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
            Printing printing;
            return app::RunCheckInGameCommand(command.files, settings::SettingsFilePath(),
                                              printing.out, printing.err);
        }
        Printing printing;
        return app::RunWithoutWindow(command, printing.out, printing.err);
    }
    QApplication application(argc, argv);  // takes Qt's own options out of argv
    const app::CommandLine command = app::ParseCommandLine(app::Arguments(argc, argv));
    if (command.action != app::CommandLine::Action::Window) {
        Printing printing;
        return app::RunWithoutWindow(command, printing.out, printing.err);
    }
    app::InitApplication(application);
    app::TbtnSaveTemp btnSaveTemp;
    btnSaveTemp.show();
    if (!command.files.empty()) {
        btnSaveTemp.openFile(QFile::decodeName(QByteArray::fromStdString(command.files[0])));
    }
    return QApplication::exec();
}
