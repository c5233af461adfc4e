#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("The Quelvarium"));
    window.setWindowTitle(QStringLiteral("The Quelvarium  2014"));
    window.resize(1232, 875);
    window.show();
    return app.exec();
}
