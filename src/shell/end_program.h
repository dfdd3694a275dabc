#pragma once

// Unloads every window and ends the program.
void EndProgram();
