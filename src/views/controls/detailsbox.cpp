#include "views/controls/detailsbox.h"

#include "platform/contentfiles.h"
#include "views/viewerrules.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>

namespace quelvarium {

DetailsBox::DetailsBox(const RichTextAreaFactory &makeTextArea, const ContentFiles &files, QWidget *parent)
    : QWidget(parent), m_makeTextArea(makeTextArea), m_files(files)
{
    setObjectName(QStringLiteral("rtbDetails"));
    setAccessibleName(QStringLiteral("Details"));
    hide();
}

DetailsBox::~DetailsBox() = default;

RichTextArea &DetailsBox::textArea()
{
    if (!m_area) {
        m_area = m_makeTextArea(this);
        QWidget *text = m_area->widget();
        text->setGeometry(rect());
        text->installEventFilter(this);
        // A scrolling box takes its clicks in the viewport.
        if (auto *scrolling = qobject_cast<QAbstractScrollArea *>(text))
            scrolling->viewport()->installEventFilter(this);
    }
    return *m_area;
}

void DetailsBox::place(int descriptionButtonLeft, int menuButtonBottom)
{
    setGeometry(detailsBoxGeometry(descriptionButtonLeft, menuButtonBottom));
    // A hidden widget hears of its new size only when shown; the text must be laid out for it now.
    textArea().widget()->setGeometry(rect());
    raise();
}

bool DetailsBox::load(const QString &folder, const QString &document)
{
    const QString path = m_files.resolve(folder, document);
    return !path.isEmpty() && textArea().load(path);
}

bool DetailsBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The click may hide the box; let the box finish with the event first.
        QMetaObject::invokeMethod(this, &DetailsBox::clicked, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void DetailsBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_area)
        m_area->widget()->setGeometry(rect());
}

} // namespace quelvarium
