#include "qtplatform.h"

#include "lazydevices.h"
#include "platform/qtsettingsstore.h"
#include "qtdesktop.h"
#include "qtdialogs.h"
#include "qtmessageboxes.h"
#include "qtsysteminfo.h"

namespace quelvarium {

QtPlatform::QtPlatform(const QString &applicationTitle, const QString &settingsFolder)
    : m_messages(std::make_unique<QtMessageBoxes>(applicationTitle)),
      m_dialogs(std::make_unique<QtDialogs>()), m_printers(std::make_unique<LazyPrinters>()),
      m_desktop(std::make_unique<QtDesktop>()), m_system(std::make_unique<QtSystemInfo>()),
      m_settings(std::make_unique<QtSettingsStore>(settingsFolder.isEmpty() ? QtSettingsStore::defaultFolder()
                                                                            : settingsFolder)),
      m_audio(std::make_unique<LazyWaveAudio>()), m_videos(std::make_unique<LazyVideoPlayers>()),
      m_speech(std::make_unique<LazySpeech>())
{
}

QtPlatform::~QtPlatform() = default;

PlatformServices QtPlatform::services()
{
    return {*m_messages, *m_dialogs, *m_printers, *m_desktop, *m_system,
            *m_settings, *m_audio,   *m_videos,   *m_speech};
}

} // namespace quelvarium
