// The start-up benchmark's yardstick: the empty program's widget with one line of text on it,
// which is what showing any text at all costs (the font database and its fonts).
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(729, 516);
    auto* label = new QLabel(QStringLiteral("Vehicle Name"), &window);
    label->move(8, 8);
    window.show();
    return QApplication::exec();
}
