#include "course/exercise_runner.h"

void run_exercise(uint8_t*) {}
