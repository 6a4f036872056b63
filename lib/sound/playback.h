// Playing, stopping and pausing the voices of a sound object, their volume,
// pan and frequency in the module's units, and the echo drivers.
//
// Voice selectors: 0 or more names that voice; -2 is the next voice (the
// object's cursor), and for the plays also starts an echo; any other negative
// value is the next voice for the plays (no echo) and every voice for the
// other operations. Stop and Pause take -2 as every voice too.
#pragma once

namespace ymSound {

inline constexpr int kNextVoiceWithEcho = -2;

// Stop, rewind and play once; returns the slot.
int Play(int slot, int voice);
// Stop, rewind and play looping; returns the slot.
int PlayLoop(int slot, int voice);
// Stop and rewind; a negative selector also ends an echo.
void Stop(int slot, int voice);
// Pauses a playing voice, resumes a stopped one where it was paused.
void Pause(int slot, int voice);

// Volume in decibels: 0 full, down to -100 silent.
void SetVolume(int slot, int decibels, int voice);
void AddVolume(int slot, int decibels, int voice);
void ResetVolume(int slot, int voice);
// Pan in decibels of attenuation of the other side: -100 left only, 100
// right only.
void SetPan(int slot, int pan, int voice);
void AddPan(int slot, int pan, int voice);
void ResetPan(int slot, int voice);
void PanLeft(int slot, int voice);
void PanRight(int slot, int voice);
// Frequency in steps of 100 Hz from the data's own rate (Set) or from the
// current one (Add), within 100..100000 Hz.
void SetFrequency(int slot, int steps, int voice);
void AddFrequency(int slot, int steps, int voice);
void ResetFrequency(int slot, int voice);

// Drive a running echo; call once per frame after the frame time is measured.
// Every `interval` ms the next voice plays again `step` dB quieter than the
// last, `repeats` times.
void Echo(int slot, int interval, int repeats, int step);
// The same with a pan that swings between -30 and 30 dB at `speed`.
void EchoSwing(int slot, int interval, int repeats, int step, int speed);

}  // namespace ymSound
