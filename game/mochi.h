// The mochi-pounding game's two state machines, for the scene and for tests.
#pragma once

void UpdatePartner();
void UpdatePounder();

// Frames per state at each level (index level − 1).
inline constexpr int kPartnerTurnTimer[3] = {25, 30, 42};
inline constexpr int kPounderRaisedTimer[3] = {30, 25, 18};
inline constexpr int kPounderStrikingTimer[3] = {12, 8, 5};
inline constexpr int kPounderIdleRetryTimer = 24;
inline constexpr int kPounderDownTimer = 30;
