/*
 * Stands in for the rich text area in view tests: load reads any openable file as UTF-8 text and
 * optionally logs its path, and renderRange draws ten characters and treats every page as holding
 * kPerPage characters.
 */
#pragma once

#include "views/richtextarea.h"

#include <QFile>
#include <QFrame>
#include <QPainter>
#include <QStringList>

namespace quelvarium {

// A text area that "loads" any readable file as plain text and holds a fixed number of characters per page.
class FakeRichTextArea : public RichTextArea
{
public:
    // loads, if given, belongs to the caller and must outlive this object; the frame is a child of
    // parent.
    explicit FakeRichTextArea(QWidget *parent, QStringList *loads = nullptr)
        : m_widget(new QFrame(parent)), m_loads(loads)
    {
    }

    QWidget *widget() override { return m_widget; }
    bool load(const QString &path) override
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        m_text = QString::fromUtf8(file.readAll());
        if (m_loads)
            m_loads->append(path);
        return true;
    }
    void clear() override { m_text.clear(); }
    void setDoubleClickHandler(std::function<void()> handler) override { m_doubleClick = std::move(handler); }
    void doubleClick()
    {
        if (m_doubleClick)
            m_doubleClick();
    }

    int length() const override { return int(m_text.size()); }
    // The page rectangles and the end are ignored: first 200 returns 300, even past length().
    int renderRange(QPainter &painter, const QRect &, const QRect &, int first, int) override
    {
        painter.drawText(QPointF(50, 50), m_text.mid(first, 10));
        return first + kPerPage;
    }
    void releaseRendering() override {}

    static constexpr int kPerPage = 100;
    QString text() const { return m_text; }

private:
    QFrame *m_widget;
    QStringList *m_loads;
    QString m_text;
    std::function<void()> m_doubleClick;
};

} // namespace quelvarium
