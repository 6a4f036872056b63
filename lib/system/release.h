// The ordered shutdown: releases every platform resource once and starts
// closing the window.
#pragma once

namespace ymSystem {

// Runs at most once; returns 1 every time.
int Release();

}  // namespace ymSystem
