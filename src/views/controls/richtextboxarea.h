#pragma once

#include "views/richtextarea.h"

namespace quelvarium {

class RichTextBox;

// The viewers' text area on the platform's rich-text box.
class RichTextBoxArea : public RichTextArea
{
public:
    explicit RichTextBoxArea(QWidget *parent);

    QWidget *widget() override;
    bool load(const QString &path) override;
    void clear() override;
    void setDoubleClickHandler(std::function<void()> handler) override;

    int length() const override;
    int renderRange(QPainter &painter, const QRect &drawRect, const QRect &pageRect, int first,
                    int last = -1) override;
    void releaseRendering() override;

    RichTextBox *box() const { return m_box; }

    // What the windows of the program make their text areas with.
    static RichTextAreaFactory factory();

private:
    RichTextBox *m_box;
};

} // namespace quelvarium
