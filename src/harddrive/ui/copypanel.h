#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;

namespace quelvarium {

class ColorButton;
class Panel3D;

// The progress panel pnlProgress that lies on the main window: the title, the file being copied, the
// per-file and the overall gauge, and the Copy and Cancel buttons. It only shows; the copy belongs to
// HardDriveCopy.
class CopyPanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kWidth = 481;
    static constexpr int kHeight = 345;

    explicit CopyPanel(QWidget *parent);

    void setTitle(const QString &title);
    void setFileText(const QString &text);
    void setButtonsEnabled(bool enabled);
    // Both gauges to 0.
    void resetGauges();

    QLabel *title() const { return m_title; }
    QLineEdit *fileText() const { return m_file; }
    Panel3D *fileGauge() const { return m_fileGauge; }
    Panel3D *overallGauge() const { return m_overallGauge; }
    ColorButton *copyButton() const { return m_copy; }
    ColorButton *cancelButton() const { return m_cancel; }

private:
    QLabel *m_title;
    QLineEdit *m_file;
    Panel3D *m_fileGauge;
    QLabel *m_picture;
    Panel3D *m_overallGauge;
    ColorButton *m_copy;
    ColorButton *m_cancel;
};

} // namespace quelvarium
