#pragma once

#include "catalog/browserstate.h"
#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "fakeplatform.h"
#include "platform/contentfiles.h"
#include "recordingreporter.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace quelvarium {

// A content folder with a few photos and the opening picture, and an empty hard-drive folder.
struct SaverFixture
{
    QTemporaryDir dir;
    CatalogState state;

    SaverFixture()
    {
        const QString content = dir.filePath(QStringLiteral("content"));
        state.paths.StartFolder = content;
        state.paths.ProgramFolder = content;
        state.paths.ContentRoot = content;
        state.paths.UserFolder = dir.filePath(QStringLiteral("user"));
        QDir().mkpath(content + QStringLiteral("/quelvanes"));
        QDir().mkpath(content + QStringLiteral("/graphics"));
        QDir().mkpath(state.paths.UserFolder);
        for (const char *name : {"57001.jpg", "57002.jpg", "65001.jpg"})
            write(content + QStringLiteral("/quelvanes/") + QLatin1String(name), QByteArray(1500, 'p'));
        write(content + QStringLiteral("/graphics/Opening.bmp"), QByteArray(2100, 'o'));
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    // Shows a photo of the content in the main window's state, as the browser would.
    void showPhoto(const QString &title, const QString &name)
    {
        state.browser.Title = title;
        state.browser.CurrentPhotoPath = state.paths.ContentRoot + QStringLiteral("/quelvanes/") + name;
    }

    QString selected(const QString &name = {}) const
    {
        return state.paths.UserFolder + QStringLiteral("/ssbrints/") + name;
    }
};

// The fixture with what a window over it is handed: the scripted platform, a reporter on the fixture's
// browser state and the content file resolver.
struct SaverWindowFixture
{
    SaverFixture fixture;
    FakePlatform platform;
    RecordingReporter reporter{fixture.state.browser};
    ContentFiles files;
};

} // namespace quelvarium
