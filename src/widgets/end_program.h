#pragma once

#include <functional>

// Unloads every window and ends the program.
void EndProgram();

// How the run ends once the windows are gone: main() leaves the event loop here, so
// that tests can watch the windows go without ending their own loop.
std::function<void()>& programEndAction();
