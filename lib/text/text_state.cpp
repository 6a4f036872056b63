// The text module's state, with its start-up values.
#include "lib/text/text_state.h"

namespace ymDraw {

TextContextState TextContext = {};
FontListState FontList = {};
platform::RECT TextBoxRect = {};

}  // namespace ymDraw
