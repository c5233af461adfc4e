#pragma once

namespace quelvarium {

class MessageBoxes;
class Dialogs;
class Printers;
class Desktop;
class SystemInfo;
class SettingsStore;
class WaveAudio;
class VideoPlayers;
class Speech;

// The outside services, handed to the windows that need them. main() owns the Qt implementations;
// tests own scripted ones (tests/support).
struct PlatformServices
{
    MessageBoxes &messages;
    Dialogs &dialogs;
    Printers &printers;
    Desktop &desktop;
    SystemInfo &system;
    SettingsStore &settings;
    WaveAudio &audio;
    VideoPlayers &videos;
    Speech &speech;
};

} // namespace quelvarium
