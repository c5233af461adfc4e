#include "colorbuttonfaces.h"

#include <QHash>

namespace quelvarium {

namespace {

// A copy of font that shares nothing with it. Qt keeps the engines a font has loaded per thread and
// swaps them when another thread uses the same font; the worker's own copies leave the window's fonts as
// they are.
QFont unsharedCopy(const QFont &font)
{
    QFont copy = font;
    copy.setKerning(!font.kerning()); // a changed value gives the copy its own data
    copy.setKerning(font.kerning());
    copy.setResolveMask(font.resolveMask());
    return copy;
}

} // namespace

std::shared_ptr<ColorButtonFaces> ColorButtonFaces::drawAhead(const QList<ColorButton *> &buttons)
{
    QList<ColorButton::Look> looks;
    looks.reserve(buttons.size());
    for (const ColorButton *button : buttons)
        looks.append(button->currentLook());
    auto faces = std::make_shared<ColorButtonFaces>(looks);
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setFaceAhead(faces, i);
    return faces;
}

ColorButtonFaces::ColorButtonFaces(const QList<ColorButton::Look> &looks)
{
    m_faces.reserve(size_t(looks.size()));
    for (const ColorButton::Look &look : looks) {
        Face face{look};
        face.look.font = unsharedCopy(look.font);
        m_faces.push_back(std::move(face));
    }
    m_worker = std::thread([this] { run(); });
}

ColorButtonFaces::~ColorButtonFaces()
{
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
}

QImage ColorButtonFaces::take(int index, const ColorButton::Look &look)
{
    if (index < 0 || size_t(index) >= m_faces.size())
        return {};
    std::unique_lock lock(m_mutex);
    Face &face = m_faces[size_t(index)];
    m_changed.wait(lock, [&] { return face.state != State::Drawing; });
    const bool drawn = face.state == State::Drawn && face.look == look;
    face.state = State::Taken;
    return drawn ? std::exchange(face.image, {}) : QImage();
}

void ColorButtonFaces::waitForDone()
{
    if (m_worker.joinable())
        m_worker.join();
}

void ColorButtonFaces::run()
{
    QHash<QString, QImage> frames;
    for (size_t i = m_faces.size(); i-- > 0 && !m_stop;) {
        ColorButton::Look look;
        {
            std::lock_guard lock(m_mutex);
            if (m_faces[i].state != State::Waiting)
                continue;
            m_faces[i].state = State::Drawing;
            look = m_faces[i].look;
        }
        QImage image = ColorButton::faceImage(look, frames);
        {
            std::lock_guard lock(m_mutex);
            m_faces[i].state = State::Drawn;
            m_faces[i].image = std::move(image);
        }
        m_changed.notify_all();
    }
}

} // namespace quelvarium
