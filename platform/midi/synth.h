// The synthesiser behind the sequencer: FluidSynth with its own standard MIDI
// file player, timed by the samples it renders (no clock, no thread of its
// own), rendering into the mixer as a mix source at the mixer's rate. The
// main thread drives it through these calls; the output's thread renders it
// and finds the end of each pass.
#pragma once

#include <cstdint>

#include "platform/midi/smf.h"
#include "platform/win_types.h"

namespace platform::midi {

// Main thread. The first call loads the sound font and joins the mixer;
// every later call gives the same answer: nullptr when music can sound,
// else why not, in a few words.
const char* PrepareSynth();

// Main thread, after PrepareSynth succeeded. The piece every later call
// plays; the one before is dropped and silenced.
void LoadPiece(const Song& song);
// A new pass from the start, not yet playing. Notes still sounding are
// released and ring out, so a pass that follows the end of the one before
// keeps its tails.
void RewindPiece();
// Plays the pass on (a fresh one from the start when the last has ended or
// was stopped). With a window,
// the end of the pass posts MM_MCINOTIFY (MCI_NOTIFY_SUCCESSFUL, lParam
// `device`) to it from the thread that rendered the end; a later Rewind, Play,
// Stop or Unload supersedes the notice, which is then never posted.
void PlayPiece(HWND notify, LPARAM device);
// Playback halts; its notes are released and ring out.
void StopPiece();
// Drops the piece and silences and resets the synthesiser for the next one.
void UnloadPiece();
bool PieceIsPlaying();

// Reverb and chorus, on unless turned off (the benchmark weighs their cost).
void UseEffects(bool on);

}  // namespace platform::midi
