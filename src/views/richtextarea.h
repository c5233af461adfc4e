#pragma once

#include "views/richtextpages.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace quelvarium {

// The rich-text box of a viewer window: shows an RTF file read-only with a vertical scroll bar, reports its
// plain-text length and renders ranges onto printer pages.
class RichTextArea : public RichTextPages
{
public:
    // The box's widget; it belongs to the window it was created in.
    virtual QWidget *widget() = 0;
    // Replaces the content with the file's document; false when it cannot be opened or read.
    virtual bool load(const QString &path) = 0;
    virtual void clear() = 0;
    virtual void setDoubleClickHandler(std::function<void()> handler) = 0;
};

// Makes the box of a window, its widget a child of parent.
using RichTextAreaFactory = std::function<std::unique_ptr<RichTextArea>(QWidget *parent)>;

} // namespace quelvarium
