#pragma once

#include "Platform/Audio/OutputDevices.h"
#include "RavoMusicCore/Engine/AudioDACDevice.h"
#include "RavoMusicCore/Engine/MusicDoctorReport.h"
#include "RavoMusicCore/Services/MusicLibraryStore.h"

/// A health check of the music set-up. Every problem becomes a check's result; nothing is written. Blocks; any thread.
namespace ravo::MusicAudioDoctorEngine {

/// The devices, the library, the parsers and, if given, one audio file or CUE sheet.
MusicDoctorReport run(const MusicLibraryStore& store, const std::optional<FilePath>& targetFileURL);

/// `server` tells a server without outputs from one without the session manager that would make them, or none at all.
MusicDoctorCheck evaluateDACs(
    const std::vector<AudioDACDevice>& devices, SoundServerState server = SoundServerState::ready);
MusicDoctorCheck evaluateLibrary(const MusicLibrarySnapshot& snapshot, const FilePath& storeURL);
MusicDoctorCheck checkCueAndLyricsEngines();
MusicDoctorCheck checkTargetFile(const FilePath& url);

/// A report of `checks` with its status, score and summary filled in.
MusicDoctorReport summarize(std::vector<MusicDoctorCheck> checks);

} // namespace ravo::MusicAudioDoctorEngine
