#include "buttonbar.h"

#include "shelllook.h"

#include "platform/controls/colorbutton.h"

#include <QFontMetrics>

#include <numeric>
#include <utility>

namespace quelvarium {

ButtonBar::ButtonBar(QWidget *window) : QObject(window)
{
    for (int i = 0; i < Count; ++i) {
        auto *button = new ColorButton(caption(i), window);
        button->setObjectName(QStringLiteral("mnuButton%1").arg(i));
        button->setFocusPolicy(Qt::NoFocus);
        ShellLook::styleBarButton(button);
        // Only the hidden one is told: showing a button before it has a place sizes it to its caption first,
        // which costs a font and a text layout per button for a size that layOut() replaces.
        if (i == 9)
            button->hide();
        connect(button, &ColorButton::clicked, this, [this, i] { emit pressed(i); });
        m_buttons << button;
    }
}

const QList<int> &ButtonBar::shownOrder()
{
    static const QList<int> order{0, 1, 2, 3, 4, 5, 10, 6, 7, 8};
    return order;
}

QString ButtonBar::caption(int index)
{
    static const char *const captions[Count]{"File",
                                             "Videos",
                                             "Literature",
                                             "Miscellaneous",
                                             "Specialty",
                                             "Quelvane Website",
                                             "Copy Photo",
                                             "Slide Show",
                                             "Help",
                                             "Hide StatusBar",
                                             "Orlemby Software Website"};
    return QString::fromLatin1(captions[index]);
}

void ButtonBar::layOut(int left, int top, int width, int height)
{
    m_row = QRect(left, top, width, height);
    m_captionsFitted = false;
    place(QList<int>(shownOrder().size(), 1));
}

void ButtonBar::fitCaptions()
{
    if (std::exchange(m_captionsFitted, true))
        return;
    QList<int> natural;
    for (int index : shownOrder()) {
        const QAbstractButton *button = m_buttons.at(index);
        natural << QFontMetrics(button->font()).horizontalAdvance(button->text()) + 28;
    }
    place(natural);
}

void ButtonBar::place(const QList<int> &widths)
{
    const QList<int> &order = shownOrder();
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    // The overlaps give back one pixel per joint.
    const int available = m_row.width() + int(order.size()) - 1;
    int x = m_row.left();
    int used = 0;
    for (int k = 0; k < order.size(); ++k) {
        const bool last = k == order.size() - 1;
        const int w = last ? available - used : widths.at(k) * available / total;
        m_buttons.at(order.at(k))->setGeometry(x, m_row.top(), w, m_row.height());
        x += w - 1;
        used += w;
    }
    // The hidden button is one pixel taller than the others in the design; the reduced column counts
    // its place from that height.
    m_buttons.at(9)->setGeometry(m_row.left(), m_row.top(), 0, m_row.height() + 1);
}

} // namespace quelvarium
