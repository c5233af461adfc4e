// The floor of bench_exec: the least a Qt program does to show one photo in a window, and no more. Like
// the real program under QUELVARIUM_EXIT_AFTER_FIRST_PHOTO it says when its window is first exposed, and
// once the window has been painted it says so and exits.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <utility>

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
    // Once the photo has been painted, as the real program does.
    struct AfterFirstPaint : QObject
    {
        QApplication *app = nullptr;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && app) {
                QTimer::singleShot(0, watched, [application = std::exchange(app, nullptr)] {
                    std::printf("Photo shown\n");
                    std::fflush(stdout);
                    application->exit(0);
                });
            }
            return false;
        }
    } watch;
    watch.app = &app;
    photo.installEventFilter(&watch);
    // And when its window is first exposed (mapped, under X11), before that paint.
    struct AfterFirstExpose : QObject
    {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
                std::printf("Window exposed\n");
                std::fflush(stdout);
                watched->removeEventFilter(this);
            }
            return false;
        }
    } exposed;
    photo.windowHandle()->installEventFilter(&exposed);
    return app.exec();
}
