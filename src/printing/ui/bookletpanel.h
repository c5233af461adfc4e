#pragma once

#include "printing/bookletrules.h"
#include "views/richtextarea.h"

#include <QFrame>
#include <QStringList>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quelvarium {

struct CatalogState;
class ContentFiles;
class ErrorReporter;
class MessageBoxes;
class Printers;

// What the booklet panel reads and prints with.
struct BookletPanelContext
{
    CatalogState &state;
    const ContentFiles &files;
    Printers &printers;
    MessageBoxes &messages;
    ErrorReporter &reporter;
};

// The print panel pnlPrint on the main window: what to print (cover, introduction, and per year the
// description and details), the year range, and Print / Clear / Cancel. Hidden until opened.
class BookletPanel : public QFrame
{
    Q_OBJECT

public:
    // years: the rows of both lists; highPerformanceKey: the key of the last row's documents.
    BookletPanel(const BookletPanelContext &context, const QStringList &years, QString highPerformanceKey,
                 const RichTextAreaFactory &makeTextArea, QWidget *mainWindow);
    ~BookletPanel() override;

    // "Print &Booklet": places the panel over the photo, clears the choices and shows it with the focus on
    // Cancel. The caller closes the photo tools window first.
    void open(int photoTop);
    // Clear: nothing ticked, nothing chosen, Print disabled, the captions "Print" and "Cancel".
    void clear();
    // Print or Print Again.
    void printChosen();

    BookletChoice choice() const;

    QCheckBox *coverBox() const { return m_checks[0]; }
    QCheckBox *introductionBox() const { return m_checks[1]; }
    QCheckBox *descriptionBox() const { return m_checks[2]; }
    QCheckBox *detailsBox() const { return m_checks[3]; }
    QListWidget *fromList() const { return m_lists[0]; }
    QListWidget *toList() const { return m_lists[1]; }
    QPushButton *printButton() const { return m_print; }
    QPushButton *clearButton() const { return m_clear; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    // Cancel or Exit hid the panel; the main window takes the focus back.
    void closed();

private:
    QCheckBox *addCheck(QWidget *parent, const QString &name, const QString &caption, QPoint at);
    QListWidget *addList(const QString &name, const QStringList &years, const QRect &place);
    void updatePrintButton();

    BookletPanelContext m_context;
    QString m_highPerformanceKey;
    std::array<QCheckBox *, 4> m_checks{};
    std::array<QListWidget *, 2> m_lists{};
    QLabel *m_picture = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_cancel = nullptr;
    // The hidden rich-text box every text of the booklet is loaded into and printed from.
    std::unique_ptr<RichTextArea> m_text;
};

} // namespace quelvarium
