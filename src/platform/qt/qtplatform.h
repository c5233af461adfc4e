#pragma once

#include "platform/platformservices.h"

#include <QString>
#include <memory>

namespace quelvarium {

class QtMessageBoxes;
class QtDialogs;
class LazyPrinters;
class QtDesktop;
class QtSystemInfo;
class QtSettingsStore;
class LazyWaveAudio;
class LazyVideoPlayers;
class LazySpeech;

// The real platform services, owned together for the program's life. Printing, sound, film and speech come
// from the device module, loaded when first used.
class QtPlatform
{
public:
    // applicationTitle: the title of message boxes that name none. settingsFolder: where the settings
    // files live; empty for the user's configuration folder.
    explicit QtPlatform(const QString &applicationTitle, const QString &settingsFolder = {});
    ~QtPlatform();
    QtPlatform(const QtPlatform &) = delete;
    QtPlatform &operator=(const QtPlatform &) = delete;

    PlatformServices services();

private:
    std::unique_ptr<QtMessageBoxes> m_messages;
    std::unique_ptr<QtDialogs> m_dialogs;
    std::unique_ptr<LazyPrinters> m_printers;
    std::unique_ptr<QtDesktop> m_desktop;
    std::unique_ptr<QtSystemInfo> m_system;
    std::unique_ptr<QtSettingsStore> m_settings;
    std::unique_ptr<LazyWaveAudio> m_audio;
    std::unique_ptr<LazyVideoPlayers> m_videos;
    std::unique_ptr<LazySpeech> m_speech;
};

} // namespace quelvarium
