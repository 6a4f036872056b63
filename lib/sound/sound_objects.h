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

// Streaming state of a streamed object; DataSize non-zero marks one. Offsets
// are bytes in the pack file, positions bytes in the object's buffer.
struct StreamState {
    std::uint32_t DataPos;     // offset of the member's first sample byte
    std::uint32_t LoopPos;     // offset reading resumes at after the last sample byte
    std::uint32_t ReadPos;     // offset of the next byte to read
    std::uint32_t DataSize;    // the member's sample bytes
    std::uint32_t ReadBytes;   // sample bytes consumed: where in the data the next read starts
    std::uint32_t LastChunk;   // position of the chunk written last
    std::uint32_t NextWrite;   // position of the next chunk
    std::uint32_t HalfSize;    // chunk length: two seconds
    std::uint32_t BufferSize;  // ring length: four seconds
    std::uint32_t WrapMark;    // 0xFFFFFFFF, or the play cursor when a chunk went below the last
    std::uint32_t LastPlay;    // play cursor at the latest refill
    std::uint8_t EndCount;     // 2, 1, 0 after a one-shot stream read its last data
    char PackPath[kPathBytes];
    // The format's sample frame, which every chunk keeps to, and the byte
    // value of its silence (0x80 for 8-bit samples, 0 for 16-bit).
    std::uint16_t BlockAlign;
    std::uint8_t SilenceByte;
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
// Program directory + the name given to SetPack, the pack LoadPack and
// LoadStream read. Start-up empty; SetPack sets it; the rebuild of a stream
// points it at the stream's own pack for that load only.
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
