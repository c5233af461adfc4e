#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include <memory>

namespace quelvarium {

class ColorButtonFaces;

// An owner-drawn push button with a caption colour, a font size and a style value, the stand-in for the
// old bought button. Style value 2 draws it raised and lit (a marked button), 4 flat (a normal one);
// other values draw like 4. The caption colour is read back by callers that keep state in it.
class ColorButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize)
    Q_PROPERTY(int styleValue READ styleValue WRITE setStyleValue)

public:
    static constexpr int RaisedStyle = 2;
    static constexpr int FlatStyle = 4;

    explicit ColorButton(QWidget *parent = nullptr);
    explicit ColorButton(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &color);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);
    // In points.
    int fontSize() const { return font().pointSize(); }
    void setFontSize(int points);
    int styleValue() const { return m_styleValue; }
    void setStyleValue(int value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Everything the drawing depends on: a button is drawn once for each look it takes and copied from
    // there, since the ones over the photo are painted again at every photo step.
    struct Look
    {
        QSize size;
        qreal ratio = 0;
        QString text;
        QFont font;
        QColor fore;
        QColor back;
        int style = 0;
        bool down = false;
        bool hover = false;
        bool enabled = false;
        bool focus = false;
        bool operator==(const Look &) const = default;
    };
    Look currentLook() const;
    // The face of a look, as the button paints it (main thread only: frames are shared through Qt's
    // pixmap cache).
    static QPixmap facePixmap(const Look &look);
    // The same face drawn on an image, for a worker thread; frames holds the frames drawn so far.
    static QImage faceImage(const Look &look, QHash<QString, QImage> &frames);

    // The face for the first paint, drawn ahead by faces (see ColorButtonFaces).
    void setFaceAhead(std::shared_ptr<ColorButtonFaces> faces, int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QString frameKey(const Look &look);
    static QPixmap frameOf(const Look &look);
    static void paintFrame(QPainter &painter, const Look &look);
    static void paintCaption(QPainter &painter, const Look &look);

    QColor m_foreColor{0xf2, 0xf4, 0xf7};
    QColor m_backColor{0x32, 0x37, 0x40};
    int m_styleValue = FlatStyle;
    Look m_drawnLook;
    QPixmap m_drawn;
    std::shared_ptr<ColorButtonFaces> m_faceAhead;
    int m_faceAheadIndex = -1;
};

} // namespace quelvarium
