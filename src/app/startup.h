#pragma once

class SingleInstance;

// Refuses a second running copy, runs the update reminder and shows the start choice.
// Returns false when the program is to end at once.
bool startUp(SingleInstance& instance);
