// Quorvane's entry point: the application, its main window, the event loop.
#include <QApplication>

#include "app/application.h"
#include "app/fMain.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::InitApplication(application);
    app::TbtnSaveTemp btnSaveTemp;
    btnSaveTemp.show();
    return QApplication::exec();
}
