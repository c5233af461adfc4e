#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>

class QPainter;

namespace quelvarium {

// A panel with a bevelled edge and a caption, the stand-in for the old 3-D panel control. As a gauge it
// fills from the left to a percentage between 0 and 100 and shows that percentage as its caption.
// Screen readers see the caption as the name of a static text (after the accessible name, when one is
// given), or as the value of a progress bar when it is a gauge.
class Panel3D : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(int floodPercent READ floodPercent)

public:
    enum class Bevel
    {
        None,
        Raised,
        Sunken
    };

    explicit Panel3D(QWidget *parent = nullptr);
    explicit Panel3D(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    Bevel bevel() const { return m_bevel; }
    void setBevel(Bevel bevel);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &color);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color);

    bool isGauge() const { return m_gauge; }
    void setGauge(bool gauge);
    // The whole-number part of the percentage, kept within 0 to 100. On a gauge the caption follows it
    // as "N%".
    int floodPercent() const { return m_floodPercent; }
    void setFloodPercent(double percent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void captionChanged(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void captionUpdated();
    // The panel is drawn once into m_drawn and copied from there until something it shows changes: the
    // ones over the photo are painted again at every photo step.
    void redraw();
    void draw(QPainter &painter) const;
    void drawFrame(QPainter &painter) const;

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    Bevel m_bevel = Bevel::Raised;
    QColor m_foreColor{0xf2, 0xf4, 0xf7};
    QColor m_backColor{0x2c, 0x31, 0x3a};
    QColor m_fillColor{0x2f, 0x8c, 0xe0};
    bool m_gauge = false;
    int m_floodPercent = 0;
    QPixmap m_drawn;
    struct FrameLook
    {
        QSize size;
        qreal ratio = 0;
        QColor back;
        QColor fill;
        Bevel bevel = Bevel::None;
        bool gauge = false;
        int flood = 0;
        bool enabled = true;
        bool operator==(const FrameLook &) const = default;
    };
    mutable FrameLook m_frameLook;
    mutable QPixmap m_frame;
    QFont m_drawnFont;
    bool m_drawnEnabled = true;
};

} // namespace quelvarium
