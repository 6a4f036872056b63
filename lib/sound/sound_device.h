// The sound device and the sound objects: start-up, loading WAVE files into
// objects, changing the output format, releasing and rebuilding.
#pragma once

#include <cstdint>

namespace ymSound {

// Makes the device; 1 on success, 0 (silently, the module stays off) when
// there is no sound output.
int Init();
// Releases every voice's buffer, the primary buffer and the device; the
// table and SoundOn stay so Restore can rebuild.
void Release();
// Empties all 70 slots.
void ResetObjects();
// Loads a WAVE file from the program's directory into the lowest free slot
// with |mix| voices (1..10; mix 2 or more allows echo, a negative mix
// doesn't). Returns the slot, or -1 after a report.
int LoadObject(const char* name, int mix);
// Changes the output format (rate codes 8, 11, 22, 44 or hertz) and rebuilds
// every object. 1, or the error reporter's result when refused.
int SelectFormat(int channels, int rate, int bits);
// Makes a new device and rebuilds every object in its slot.
void Restore();
// Frees a slot and its voices; returns the slot.
int ReleaseObject(int slot);
// Plays a WAVE file (path as given) synchronously, with the device released
// meanwhile.
void PlaySystemSound(const char* file);
// Play cursor of voice 0 of the slot in bytes; 0 when it has no buffer.
std::uint32_t GetPosition(int slot);

}  // namespace ymSound
