#pragma once

#include "overview/overviewlist.h"
#include "overview/thumbnailstore.h"

#include <QDialog>
#include <functional>

class QLabel;

namespace quelvarium {

class OverviewGrid;
class OverviewModel;

// The "Photo Overview" window: every photo of the year or collection in panYear as a thumbnail, in
// catalogue order, the photo on show selected and in view. It opens at once with empty tiles that fill
// in as the workers deliver. Choosing a photo closes the window and hands its catalogue index to
// `choose`; Escape closes it with nothing chosen.
class PhotoOverview : public QDialog
{
    Q_OBJECT

public:
    PhotoOverview(OverviewList list, bool showFileNames, const ThumbnailStore &store,
                  std::function<void(int catalogIndex)> choose, QWidget *parent = nullptr);
    ~PhotoOverview() override;

    OverviewGrid *grid() const { return m_grid; }
    OverviewModel *model() const { return m_model; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choose(const QModelIndex &index);
    void bringCurrentIntoView();

    OverviewModel *m_model = nullptr;
    OverviewGrid *m_grid = nullptr;
    QLabel *m_heading = nullptr;
    std::function<void(int)> m_choose;
    bool m_placed = false;
};

} // namespace quelvarium
