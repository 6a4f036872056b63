// Firefly catcher: a whole game on the ym library, to read top to bottom.
// A title screen; then a meadow at dusk where a firefly wanders, the net
// follows the mouse and every click swings it with a sound; ten catches
// lead to the end screen. ESC quits from anywhere.
//
// The shell runs it: main() describes the program (title, size, loader,
// scenes) and the shell opens the window and calls the current scene's
// function once a frame. Pictures and sounds are loaded from the program's
// own directory, so ex_*.bmp and ex_catch.wav sit beside the executable.
#include <cmath>
#include <cstdlib>

#include <ym/ym.h>

namespace {

enum SceneNumber { kTitle = 1, kPlay = 2, kEnd = 3 };  // values of the global Scene
constexpr int kSize = 400;                             // the window and the screen
constexpr int kCatchesToWin = 10;
constexpr int kNetReach = 16;  // pixels from the hoop's centre that still catch

// Image objects and sound objects are slots of the library's tables.
int meadow, net, firefly, catchSound;
float flyX, flyY, flyHeading;  // position, and direction in radians
int catches;

void Load() {
    ymDraw::Screen(kSize, kSize, 1);  // the screen; it starts sound, text and input too
    ymDraw::SetKeyColor(0);           // black pixels of the pictures are transparent
    meadow = ymDraw::LoadObject("ex_meadow.bmp", 1);
    net = ymDraw::LoadObject("ex_net.bmp", 1);
    firefly = ymDraw::LoadObject("ex_firefly.bmp", 1);
    catchSound = ymSound::LoadObject("ex_catch.wav", 3);  // 3 voices: quick clicks overlap
    Scene = kTitle;
}

void TitleScene() {
    ymDraw::DrawOpaque(0, 0, meadow, 0, 0, kSize, kSize);
    ymDraw::Tint(0, 0, kSize, kSize, 0);  // half as bright, for a title card
    ymDraw::PrintText(150, 170, "Firefly catcher");
    ymDraw::PrintText(110, 200, "Click to start, ESC to quit");
    // WaitKey answers once the listed key or button (1: the left button)
    // has been pressed and released.
    if (ymSystem::WaitKey(1, 0) == 1) {
        catches = 0;
        flyX = kSize / 2;
        flyY = kSize / 2;
        flyHeading = 0;
        Scene = kPlay;
    }
    ymDraw::Present();  // waits for the display and shows the frame
}

// The firefly turns a little at random, flies at 90 pixels a second and
// turns back from the edges.
void MoveFirefly() {
    flyHeading += static_cast<float>(std::rand() % 21 - 10) * 0.03f;
    flyX += std::cos(flyHeading) * 90 * ymSystem::FrameTime;
    flyY += std::sin(flyHeading) * 90 * ymSystem::FrameTime;
    if (flyX < 20 || flyX > kSize - 20 || flyY < 40 || flyY > kSize - 20) {
        flyX = std::fmin(std::fmax(flyX, 20.0f), kSize - 20.0f);
        flyY = std::fmin(std::fmax(flyY, 40.0f), kSize - 20.0f);
        flyHeading += 3.14159f;
    }
}

void PlayScene() {
    MoveFirefly();
    const ymSystem::InputState& in = ymSystem::Input;  // written by the shell
    if (in.leftClick != 0) {
        ymSound::Play(catchSound, -1);  // -1: the next free voice
        if (std::hypot(in.mouseX - flyX, in.mouseY - flyY) < kNetReach) {
            ++catches;
            flyX = static_cast<float>(40 + std::rand() % (kSize - 80));
            flyY = static_cast<float>(60 + std::rand() % (kSize - 100));
        }
    }
    ymDraw::DrawOpaque(0, 0, meadow, 0, 0, kSize, kSize);
    ymDraw::Draw(static_cast<int>(flyX) - 10, static_cast<int>(flyY) - 10, firefly, 0, 0, 20, 20);
    ymDraw::Draw(in.mouseX - 18, in.mouseY - 18, net, 0, 0, 40, 40);  // the hoop's centre
    ymDraw::PrintTextF(8, 8, "Caught %d of %d", catches, kCatchesToWin);
    if (catches >= kCatchesToWin) Scene = kEnd;
    ymDraw::Present();
}

void EndScene() {
    ymDraw::DrawOpaque(0, 0, meadow, 0, 0, kSize, kSize);
    ymDraw::PrintText(120, 180, "All ten caught. Well done!");
    ymDraw::PrintText(130, 210, "Enter: back to the title");
    if (ymSystem::WaitKey(platform::VK_RETURN, 0) != 0) Scene = kTitle;
    ymDraw::Present();
}

// By scene number; 0 is "no scene".
constexpr SceneFunction kScenes[] = {nullptr, TitleScene, PlayScene, EndScene};

}  // namespace

int main(int argc, char** argv) {
    const ProgramDescription game = {
        .title = "Firefly catcher",
        .clientWidth = kSize,
        .clientHeight = kSize,
        .init = Load,
        .scenes = kScenes,
        .sceneCount = 4,
    };
    return RunProgram(game, argc, argv);
}
