#include "lib/draw/screen.h"

namespace ymDraw {

int screenWidth = 0;
int screenHeight = 0;

}  // namespace ymDraw
