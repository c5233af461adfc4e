// The floor of bench_exec: the least a Qt program does to show one photo in a window, and no more. Like
// the real program under QUELVARIUM_EXIT_AFTER_FIRST_PHOTO it says when its window is first exposed, and
// once the window has been painted it says so and exits.
#include "app/firstscreenwatch.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QLabel photo;
    photo.setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    if (photo.pixmap().isNull())
        return 1;
    photo.show();
    // Like the real program: when its window is first exposed, and once the photo has been painted.
    quelvarium::reportFirstExpose(photo.windowHandle());
    new quelvarium::AfterFirstPaint(&photo, 10000, [&app] {
        std::printf("Photo shown\n");
        std::fflush(stdout);
        app.exit(0);
    });
    return app.exec();
}
