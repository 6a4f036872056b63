// The game's executable: the shell runs the game's description.
#include "game/scenes.h"

int main(int argc, char** argv) {
    return RunProgram(kQuorvelProgram, argc, argv);
}
