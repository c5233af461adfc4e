#pragma once

#include "fixedsysteminfo.h"
#include "pdfprinters.h"
#include "platform/platformservices.h"
#include "recordingdesktop.h"
#include "recordingvideoplayers.h"
#include "recordingwaveaudio.h"
#include "scripteddialogs.h"
#include "scriptedmessageboxes.h"
#include "scriptedspeech.h"
#include "tempsettingsstore.h"

namespace quelvarium {

// One of each scripted service, for a test to hand to the code under test and to inspect afterwards.
struct FakePlatform
{
    ScriptedMessageBoxes messages;
    ScriptedDialogs dialogs;
    PdfPrinters printers;
    RecordingDesktop desktop;
    FixedSystemInfo system;
    TempSettingsStore settings;
    RecordingWaveAudio audio;
    RecordingVideoPlayers videos;
    ScriptedSpeech speech;

    PlatformServices services()
    {
        return {messages, dialogs, printers, desktop, system, settings, audio, videos, speech};
    }
};

} // namespace quelvarium
