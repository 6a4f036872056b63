// The sound module's state: the device, the 70-slot sound object table and
// the rebuild flags. One instance, read and written directly by the module's
// operations. Each entry says its start-up value and what sets or resets it.
#pragma once

#include <cstdint>

#include "platform/audio/sound_service.h"

namespace ymSound {

inline constexpr int kSoundObjectCount = 70;
inline constexpr int kMaxVoices = 10;
inline constexpr int kNameBytes = 31;  // 30 bytes and the terminator
inline constexpr int kPathBytes = 256;

struct Voice {
    platform::audio::SoundBuffer* Buffer;  // null when absent
    std::int32_t Volume;                   // hundredths of a dB, -10000..0
    std::uint32_t Frequency;               // Hz, 100..100000
    std::int32_t Pan;                      // hundredths of a dB of the other side
    std::uint32_t PausedAt;                // byte offset saved by the pause toggle
};

// Streaming state of a streamed object; DataSize non-zero marks one.
struct StreamState {
    std::uint32_t DataPos;
    std::uint32_t LoopPos;
    std::uint32_t ReadPos;
    std::uint32_t DataSize;
    std::uint32_t ReadBytes;
    std::uint32_t LastChunk;
    std::uint32_t NextWrite;
    std::uint32_t HalfSize;
    std::uint32_t BufferSize;
    std::uint32_t WrapMark;
    std::uint32_t LastPlay;
    std::uint8_t EndCount;
    char PackPath[kPathBytes];
};

struct SoundObject {
    int Used;
    char Name[kNameBytes];
    int MixCount;  // 1..10 voices
    int Cursor;    // the voice the next "next voice" play uses
    std::uint32_t BaseFrequency;
    int FromPack;
    int Looping;
    int EchoState;  // -1 none, 0 idle, n >= 1 running with n the next repeat
    int EchoLooping;
    float EchoTimer;  // milliseconds since the last repeat
    float EchoPan;    // -30..30
    int EchoDirection;
    Voice Voices[kMaxVoices];
    StreamState Stream;
};

// Start-up all 0 (every slot free); ResetObjects (run by Screen) empties
// every slot; LoadObject fills one, ReleaseObject empties one; Init forgets
// the voices' buffers and Release frees them, both keeping the objects.
extern SoundObject SoundObjects[kSoundObjectCount];

// 1 once the device exists; while 0 loads and playback return at once.
// Start-up 0; Init sets 1, or 0 when there is no sound output; Release
// leaves it, so Restore can rebuild.
extern int SoundOn;
// 1 while Restore or SelectFormat rebuilds the objects in place.
// Start-up 0; the rebuild sets it for its duration; Init sets 0.
extern int Reloading;
// The slot a loader fills. Start-up -1; LoadObject picks the lowest free
// slot; the rebuild sets each slot it reloads.
extern int CurrentSlot;
// The device and its primary buffer. Start-up nullptr; Init makes them;
// Release frees them and sets them back to nullptr.
extern platform::audio::SoundDevice* Device;
extern platform::audio::SoundBuffer* PrimaryBuffer;
// Program directory + the name given to SetPack. Start-up empty; the sound
// packs, which set it, are not part of the module yet.
extern char CurrentPackPath[kPathBytes];

// 1 while a MIDI piece is open under the alias "midi". Start-up 0; InitMidi
// (run by Screen) sets 0; PlayMidi sets 1, CloseMidi 0.
extern int MidiOpen;
// At the end of the piece: 1 play it again, 0 close it. Start-up 1; InitMidi
// sets 1; PlayMidi sets it to its loop argument, EndMidiLoop to 0.
extern int MidiLoop;

// True for a slot number inside the table that holds an object.
bool IsUsedSlot(int slot);

}  // namespace ymSound
