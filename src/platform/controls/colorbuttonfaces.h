#pragma once

#include "colorbutton.h"

#include <QImage>
#include <QList>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quelvarium {

// The faces of many buttons drawn at once on a second core while the main thread paints the window: the
// first screen's hundred captions are the largest part of its first paint. The worker draws the buttons
// last first; each button takes its own face when it first paints, and one the worker has not begun it
// draws itself, so the two threads meet in the middle. A face whose look changed since is not used.
class ColorButtonFaces
{
public:
    // Gives each button its face to come; the worker starts at once.
    static std::shared_ptr<ColorButtonFaces> drawAhead(const QList<ColorButton *> &buttons);

    explicit ColorButtonFaces(const QList<ColorButton::Look> &looks);
    // Stops the worker after the face in hand.
    ~ColorButtonFaces();
    ColorButtonFaces(const ColorButtonFaces &) = delete;
    ColorButtonFaces &operator=(const ColorButtonFaces &) = delete;

    // The face of button index when it was drawn for this look, waiting while it is being drawn; a null
    // image otherwise, and the worker will not draw it. Once for each index.
    QImage take(int index, const ColorButton::Look &look);
    // Waits until the worker has drawn or given up every face (for tests).
    void waitForDone();

private:
    enum class State
    {
        Waiting,
        Drawing,
        Drawn,
        Taken
    };
    struct Face
    {
        ColorButton::Look look;
        State state = State::Waiting;
        QImage image;
    };
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Face> m_faces;
    std::atomic<bool> m_stop{false};
    std::thread m_worker;
};

} // namespace quelvarium
