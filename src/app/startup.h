#pragma once

class SingleInstance;

// Ties the windows of the lower rooms to the start choice: Back from the dictionary.
void connectWindows();

// Refuses a second running copy, runs the update reminder and shows the start choice.
// Returns false when the program is to end at once.
bool startUp(SingleInstance& instance);
