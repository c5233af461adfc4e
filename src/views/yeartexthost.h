#pragma once

#include <QString>

namespace quelvarium {

// What the year text views ask of the main window. MainWindow implements it (the details box is a DetailsBox
// it hosts); tests record the calls.
class YearTextHost
{
public:
    virtual ~YearTextHost() = default;

    // The photo tools window, closed before any view opens; nothing when it is not open.
    virtual void closePhotoTools() = 0;
    virtual void focusYearButton(int index) = 0;
    virtual void ReturnToMainWindow() = 0;

    // The details box rtbDetails.
    virtual bool isDetailsBoxVisible() const = 0;
    virtual void hideDetailsBox() = 0;
    // Brings the box to the front at its place below the menu buttons (detailsBoxGeometry), still hidden.
    virtual void placeDetailsBox() = 0;
    // Loads folder/document (matched without regard to case) into the box; false when it cannot be loaded.
    virtual bool loadDetailsBox(const QString &folder, const QString &document) = 0;
    virtual void showDetailsBox() = 0;
};

} // namespace quelvarium
