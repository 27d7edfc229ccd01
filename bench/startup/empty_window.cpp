// Measured beside the start-up benchmark's yardstick: a Qt Widgets program that shows one empty
// widget of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(729, 516);
    window.show();
    return QApplication::exec();
}
