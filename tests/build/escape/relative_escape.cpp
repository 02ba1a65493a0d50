// A relative include that climbs out of its folder: it would compile, reaching the game from anywhere, so the
// build's include check refuses it (tests/build/CMakeLists.txt runs the check on this folder).
#include "../../../src/data/game_data.h"
