// The window procedure: window messages into the input state.
#pragma once

#include "platform/win_types.h"

platform::LRESULT WindowProc(platform::HWND window, std::uint32_t message, platform::WPARAM wParam,
                             platform::LPARAM lParam);
